#include "app/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHideEvent>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <stdexcept>

#include "app/application.h"
#include "app/data_path_panel.h"
#include "app/program_text_window.h"
#include "app/menu_commands.h"
#include "app/store_text_window.h"
#include "display/cell_grid_view.h"
#include "display/data_path_view.h"
#include "display/fonts.h"
#include "display/neumann_panel.h"
#include "display/picture_style.h"
#include "display/ui_text.h"
#include "machine/texts.h"

TFoSim::TFoSim(const zk::StartCommandLine& commandLine, Language language, QWidget* parent)
    : QMainWindow(parent) {
    // The translation comes first: start-up already shows texts and messages.
    installTranslation(language);
    InstallFontSubstitutions();
    InstallPictureStyle();
    setFont(DesignFont("System", 13, true));
    const QString sep = QLocale().decimalPoint();
    if (sep.size() == 1 && sep[0].unicode() < 0x80) core_.run.DecimalSeparator = sep[0].toLatin1();
    resize(728, 552);
    setMinimumSize(728, 552);
    setMaximumSize(920, 900);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // The core keeps the timer's state; this QTimer only delivers its ticks.
    connect(&timer_, &QTimer::timeout, this, [this] { core_.run.TimerTimer(); });
    buildRegions();
    setTabOrder();
    // The key hook and the menu come first: start-up sets the menu's checks.
    commands_ = std::make_unique<MenuCommands>(*this, *PaMain, *GrMps, core_, language_);
    connect(commands_->Menu().EnglishItem(), &QAction::triggered, this, &TFoSim::MeEnglishClick);
    commands_->Menu().ShowLanguage(language_ == Language::English);
    storeTextWindow_ = new StoreTextWindow(core_, this);
    programText_ = std::make_unique<ProgramTextOpener>(core_, this);
    core_.StartUp(commandLine);
    commands_->Started();
    showAll();
}

TFoSim::~TFoSim() {
    // The text windows follow the core: they go before it does, not with
    // the window's other children after every member is gone.
    if (programText_) delete programText_->Window();
    delete storeTextWindow_;
}

ProgramTextWindow* TFoSim::programTextWindow() { return programText_->Window(); }

void TFoSim::installTranslation(Language language) {
    QCoreApplication::removeTranslator(&translator_);
    QCoreApplication::removeTranslator(&toolkitTranslator_);
    // Without the system's translations the toolkit's buttons and dialogs
    // stay in its English; the window's own texts do not depend on them.
    if (language == Language::German &&
        (!toolkitTranslator_.isEmpty() || LoadToolkitTranslation(toolkitTranslator_, language)))
        QCoreApplication::installTranslator(&toolkitTranslator_);
    if (language != Language::German) {
        if (translator_.isEmpty() && !LoadTranslation(translator_, language))
            throw std::runtime_error("The program holds no translation into " + std::string(LanguageCode(language)));
        QCoreApplication::installTranslator(&translator_);
    }
    language_ = language;
}

void TFoSim::setLanguage(Language language) {
    if (language == language_) return;
    installTranslation(language);
    // The change reaches this window and, from it, every widget and window
    // of its own at once; each shows its own texts anew (retranslate). The
    // toolkit posts the same change to the top-level windows while the
    // event loop runs, which shows the same texts once more.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(this, &change);
}

void TFoSim::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QMainWindow::changeEvent(event);
}

void TFoSim::retranslate() {
    showOwnTexts();
    commands_->Retranslate();
    commands_->Menu().ShowLanguage(language_ == Language::English);
    captionChanged();
}

void TFoSim::MeEnglishClick(bool checked) {
    const Language chosen = checked ? Language::English : Language::German;
    RunReportingErrors(this, [&] { setLanguage(chosen); });
    commands_->Menu().ShowLanguage(language_ == Language::English);
    if (LanguageChosen && language_ == chosen) LanguageChosen(chosen);
}

void TFoSim::checkExercise(const std::string& suitePath) {
    commands_->Exercise();  // hears the core from here on
    core_.check.Open(suitePath);
}

void TFoSim::showOwnTexts() {
    ImNeum->setAccessibleName(WindowText("von Neumann-Rechner"));
    ImNeum->setToolTip(WindowText("Ein Rechner nach dem von Neumann-Prinzip"));
    MoNeum->setAccessibleName(WindowText("Das von Neumann-Prinzip"));
    ImNeum->setPixmap(QPixmap::fromImage(NeumannPicture()));
    MoNeum->setPlainText(NeumannText());
}

void TFoSim::message(const zk::ShownText& text) {
    QMessageBox box(QMessageBox::NoIcon, CoreText(zk::text::WindowCaption), CoreText(text), QMessageBox::Ok,
                    this);
    box.exec();
}

void TFoSim::errorReport(const zk::ShownText& text) { ReportError(CoreText(text), this); }

bool TFoSim::ask(const zk::ShownText& text) {
    QMessageBox box(QMessageBox::NoIcon, CoreText(zk::text::WindowCaption), CoreText(text),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void TFoSim::processPendingMessages() {
    // Where the gates and transfers are shown this comes after every step, so
    // every step is painted; at the fastest speeds under automatic control the
    // core's batched run calls it every few milliseconds.
    QCoreApplication::processEvents();
}

void TFoSim::timerChanged() {
    timer_.setInterval(core_.run.Timer.interval);
    if (core_.run.Timer.enabled && !timer_.isActive())
        timer_.start();
    else if (!core_.run.Timer.enabled)
        timer_.stop();
}

void TFoSim::captionChanged() { setWindowTitle(CoreText(core_.files.Caption)); }

void TFoSim::gateButtonChanged(int gate) { PaMain->showGate(gate); }

void TFoSim::aluSignChanged() { PaMain->showAluSign(); }

void TFoSim::controlsChanged() {
    if (commands_) commands_->ControlsChanged();
    PaMain->showControls();
}

void TFoSim::registerFieldChanged(int reg) { PaMain->showRegister(reg); }

void TFoSim::fieldSelectionRequested(int reg) { PaMain->requestSelection(reg); }

void TFoSim::signPanelChanged() { PaMain->showSign(); }

CellGridView* TFoSim::gridView(zk::GridId grid) const {
    if (grid == zk::GridId::Mps) return GrMps;
    return GrRam;
}

void TFoSim::cellChanged(zk::GridId grid, int col, int row) { gridView(grid)->cellChanged(col, row); }
void TFoSim::gridChanged(zk::GridId grid) { gridView(grid)->gridChanged(); }
void TFoSim::currentCellChanged(zk::GridId grid) { gridView(grid)->currentCellChanged(); }
void TFoSim::editorChanged(zk::GridId grid) { gridView(grid)->editorChanged(); }

void TFoSim::drawEvenTransfers(bool active) { PaMain->picture().DrawEvenTransfers(active); }
void TFoSim::drawOddTransfers(bool active) { PaMain->picture().DrawOddTransfers(active); }
void TFoSim::repaintDataPath() { PaMain->picture().BxPaint(); }

void TFoSim::ImNeumClick() {
    ImNeum->hide();
    MoNeum->show();
}

void TFoSim::MoNeumClick() {
    MoNeum->hide();
    ImNeum->show();
}

bool TFoSim::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize) FormResize();
    return QMainWindow::eventFilter(watched, event);
}

void TFoSim::hideEvent(QHideEvent* event) {
    // A closed window ends a run that loops without timer; otherwise the loop
    // would go on after the window has gone.
    if (!event->spontaneous()) core_.run.BuStoppClick();
    QMainWindow::hideEvent(event);
}

void TFoSim::closeEvent(QCloseEvent* event) {
    // A run without timer loops inside the press that started it, with this
    // window's handlers below it on the stack: a window deleted on close would
    // be freed under them. The window closes now (the hide stops the run) and
    // is deleted once the loop has returned to the event loop.
    if (core_.run.InUntimedLoop() && testAttribute(Qt::WA_DeleteOnClose)) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        deleteAfterRun();
    }
    QMainWindow::closeEvent(event);
}

void TFoSim::deleteAfterRun() {
    if (core_.run.InUntimedLoop())
        QTimer::singleShot(0, this, &TFoSim::deleteAfterRun);
    else
        deleteLater();
}

void TFoSim::showAll() {
    for (int g = 0; g < zk::GateCount; ++g) gateButtonChanged(g);
    aluSignChanged();
    controlsChanged();
    for (int r = 0; r < zk::RegCount; ++r) registerFieldChanged(r);
    signPanelChanged();
    captionChanged();
}
