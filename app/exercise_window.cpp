/*
 * Shows an exercise check that the core runs: the window registers as the listener of core_.check
 * and draws that object's state, keeping no copy of the results. The core's notifications show the
 * window, start a zero-interval timer and redraw the widgets. Each timeout lets the core test for
 * one slice, and the timer stops once RunFor returns false. The buttons and the step-back shortcut
 * only pass commands to the core, with errors reported in a message box.
 */
#include "app/exercise_window.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>

#include "app/application.h"
#include "app/window_placement.h"
#include "display/ui_text.h"
#include "shell/simulator.h"

namespace {

// The window's own texts (translated in the context "Window").
constexpr char TableName[] = "Testergebnisse";
// The order is fixed by refresh(), which addresses the columns by number: 0 name, 1 result, 2
// failed cell, 3 cycles. The constructor creates the table with the same count of 4.
constexpr const char* Columns[] = {"Test", "Ergebnis", "Erster Fehler", "Takte"};
// The literal is split because a hex escape takes in every hex digit that follows: without the
// break, the "fe" of "fen" would become part of \xBC. The other split literals here need it for
// the same reason.
constexpr char RecheckCaption[] = "&Erneut pr\xC3\xBC" "fen";
constexpr char LoadCaption[] = "Test &laden";
constexpr char LoadHint[] =
    "RAM und Register des Tests laden (Doppelklick, Eingabe); Schritt zur\xC3\xBC" "ck macht es r\xC3\xBC" "ckg\xC3\xA4" "ngig";
constexpr char CloseCaption[] = "S&chlie\xC3\x9F" "en";
constexpr char ErrorsName[] = "Fehler der Testreihe";
constexpr char OpenTitle[] = "Testreihe \xC3\xB6" "ffnen";
constexpr char SuiteFilter[] = "Testreihe (*.txt)";
constexpr char AllFilter[] = "Alle Dateien (*)";

// How long one slice of the tests runs before the window's events come.
constexpr std::chrono::milliseconds Slice{15};

// For the suite's own strings, such as test names and error lines, which are read as UTF-8. They
// are shown as they are, while the core's messages go through CoreText.
QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

// The Qt::Window flag makes this a separate top-level window although it has a parent. The order
// at the end matters: retranslate() also runs refresh(), which touches every widget, so all of
// them must exist by then. The listener is registered last, so that a notification never meets a
// half-built window.
ExerciseWindow::ExerciseWindow(zk::Simulator& core, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), core_(core), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("ExerciseCheck"));
    resize(640, 420);
    Status = new QLabel(this);
    Status->setObjectName(QStringLiteral("LaCheckState"));
    Status->setWordWrap(true);
    Table = new QTableWidget(0, 4, this);
    Table->setObjectName(QStringLiteral("GrCheck"));
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->verticalHeader()->hide();
    Table->horizontalHeader()->setStretchLastSection(false);
    // The failed-cell column takes the width left over; refresh() fits the other three to their
    // contents.
    Table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // Tab then leaves the table for the next control in the tab order set below, instead of moving
    // from cell to cell.
    Table->setTabKeyNavigation(false);
    Errors = new QPlainTextEdit(this);
    Errors->setObjectName(QStringLiteral("MoCheckErrors"));
    Errors->setReadOnly(true);
    Errors->hide();
    BuRecheck = new QPushButton(this);
    BuRecheck->setObjectName(QStringLiteral("BuRecheck"));
    BuLoad = new QPushButton(this);
    BuLoad->setObjectName(QStringLiteral("BuLoadTest"));
    BuClose = new QPushButton(this);
    BuClose->setObjectName(QStringLiteral("BuCloseCheck"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BuRecheck);
    buttons->addWidget(BuLoad);
    buttons->addStretch();
    buttons->addWidget(BuClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Status);
    layout->addWidget(Table, 1);
    layout->addWidget(Errors, 1);
    layout->addLayout(buttons);
    setTabOrder(Table, Errors);
    setTabOrder(Errors, BuRecheck);
    setTabOrder(BuRecheck, BuLoad);
    setTabOrder(BuLoad, BuClose);
    connect(BuRecheck, &QPushButton::clicked, this, &ExerciseWindow::BuRecheckClick);
    connect(BuLoad, &QPushButton::clicked, this, &ExerciseWindow::BuLoadClick);
    connect(BuClose, &QPushButton::clicked, this, &QWidget::close);
    // A double click, or Enter on the current row.
    connect(Table, &QAbstractItemView::activated, this, [this] { BuLoadClick(); });
    connect(Table, &QTableWidget::currentCellChanged, this, [this] { BuLoad->setEnabled(Table->currentRow() >= 0); });
    // A test loaded from here is stepped back from here too, as from the
    // main window.
    auto* stepBack = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this);
    stepBack->setContext(Qt::WindowShortcut);
    connect(stepBack, &QShortcut::activated, this, [this] { RunReportingErrors(this, [this] { core_.run.MeZurueckClick(); }); });
    timer_ = new QTimer(this);
    // With interval 0 the timer fires again as soon as the event loop has handled what is pending,
    // so input and painting get their turn between two slices.
    timer_->setInterval(0);
    connect(timer_, &QTimer::timeout, this, &ExerciseWindow::runSlice);
    retranslate();
    core_.check.SetListener(this);
}

// Detaches from the core, which would otherwise keep a pointer to a destroyed listener.
ExerciseWindow::~ExerciseWindow() { core_.check.SetListener(nullptr); }

// The dialog belongs to this window when it is visible, otherwise to the main window, since the
// first suite is chosen before this window has been shown. Cancelling leaves the current suite as
// it is.
void ExerciseWindow::ChooseSuite() {
    QFileDialog dialog(this->isVisible() ? static_cast<QWidget*>(this) : mainWindow_, WindowText(OpenTitle),
                       QString(), WindowText(SuiteFilter) + QStringLiteral(";;") + WindowText(AllFilter));
    dialog.setObjectName(QStringLiteral("OpDlgSuite"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    core_.check.Open(dialog.selectedFiles().front().toStdString());
}

// The window is placed beside the main window only the first time, so a position the user gives it
// later is kept when it is shown again.
void ExerciseWindow::checkShown() {
    if (!placed_) {
        placed_ = true;
        PlaceBeside(*this, *mainWindow_);
    }
    show();
    raise();
    activateWindow();
    Table->setFocus(Qt::OtherFocusReason);
}

void ExerciseWindow::checkStarted() { timer_->start(); }

void ExerciseWindow::checkChanged() { refresh(); }

// A true result means that tests remain and the timer keeps running; after false, only
// checkStarted() sets it going again.
void ExerciseWindow::runSlice() {
    if (!core_.check.RunFor(Slice)) timer_->stop();
}

// Brings all widgets in line with the core's state. It runs on each change during a check, so
// texts are compared first and existing table items are reused.
void ExerciseWindow::refresh() {
    const zk::ExerciseCheck& check = core_.check;
    const QString state = CoreText(check.StateText());
    Status->setText(state);
    Status->setAccessibleDescription(state);
    const auto& rows = check.Rows();
    const int current = Table->currentRow();
    if (Table->rowCount() != static_cast<int>(rows.size())) Table->setRowCount(static_cast<int>(rows.size()));
    // Creates a cell's item on first use and hands it to the table, which owns it from then on.
    // Only the cycles column is aligned right.
    const auto set = [this](int row, int col, const QString& text) {
        QTableWidgetItem* item = Table->item(row, col);
        if (!item) {
            item = new QTableWidgetItem;
            if (col == 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Table->setItem(row, col, item);
        }
        if (item->text() != text) item->setText(text);
    };
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const zk::CheckRow& row = rows[static_cast<std::size_t>(r)];
        set(r, 0, Utf8(row.name));
        set(r, 1, CoreText(zk::ExerciseCheck::StateWord(row.state)));
        set(r, 2, row.state == zk::CheckState::Failed ? Utf8(row.cell) : QString());
        set(r, 3, row.state == zk::CheckState::Waiting ? QString() : QString::number(row.cycles));
        // A waiting test falls back to the palette's text colour, which also resets a row that was
        // red or green before a recheck. The item exists by now because set() has just filled
        // column 1.
        const QColor color = row.state == zk::CheckState::Failed   ? QColor(0xB0, 0x00, 0x00)
                             : row.state == zk::CheckState::Passed ? QColor(0x00, 0x70, 0x00)
                                                                   : palette().color(QPalette::Text);
        Table->item(r, 1)->setForeground(color);
    }
    // Uses the row read before the table was resized: with no selection, the first test becomes
    // current, while a selection made by the user is left alone.
    if (current < 0 && !rows.empty()) Table->setCurrentCell(0, 0);
    Table->resizeColumnToContents(0);
    Table->resizeColumnToContents(1);
    Table->resizeColumnToContents(3);
    QString errors;
    for (const std::string& e : check.Errors()) errors += Utf8(e) + QLatin1Char('\n');
    // Setting the text again would lose the scroll position and the selection, so it is replaced
    // only when it differs. The errors and the table then take turns in the same space: any error
    // text hides the table.
    if (Errors->toPlainText() != errors) Errors->setPlainText(errors);
    Errors->setVisible(!errors.isEmpty());
    Table->setVisible(errors.isEmpty());
    BuRecheck->setEnabled(check.HasSuite());
    BuLoad->setEnabled(Table->currentRow() >= 0 && !rows.empty());
}

void ExerciseWindow::BuRecheckClick() { RunReportingErrors(this, [this] { core_.check.Recheck(); }); }

// Table rows are in the order of check.Rows(), so the row number is passed on as the test's index.
// The check for -1 is needed because activation can reach this without going through the button.
void ExerciseWindow::BuLoadClick() {
    const int row = Table->currentRow();
    if (row < 0) return;
    RunReportingErrors(this, [&] { core_.LoadCheckedTest(row); });
}

// Ends with refresh() because the state line and the result words are also translated texts, which
// would otherwise stay in the old language until the next change.
void ExerciseWindow::retranslate() {
    setWindowTitle(CoreText(zk::text::CheckCaption));
    QStringList headers;
    for (const char* c : Columns) headers << WindowText(c);
    Table->setHorizontalHeaderLabels(headers);
    Table->setAccessibleName(WindowText(TableName));
    Errors->setAccessibleName(WindowText(ErrorsName));
    Status->setAccessibleName(CoreText(zk::text::CheckCaption));
    const auto button = [](QPushButton* b, const char* caption, const char* hint) {
        b->setText(WindowText(caption));
        // Removes the access key marker for screen readers: "&Erneut prüfen" is announced as
        // "Erneut prüfen".
        b->setAccessibleName(WindowText(caption).remove(QLatin1Char('&')));
        b->setToolTip(hint ? WindowText(hint) : QString());
    };
    button(BuRecheck, RecheckCaption, nullptr);
    button(BuLoad, LoadCaption, LoadHint);
    button(BuClose, CloseCaption, nullptr);
    refresh();
}

// Tells the core before the window is hidden. Closing does not destroy the window, so checkShown()
// can bring the same one back.
void ExerciseWindow::closeEvent(QCloseEvent* event) {
    core_.check.Closed();
    QWidget::closeEvent(event);
}

void ExerciseWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}
