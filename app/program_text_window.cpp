#include "app/program_text_window.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QVBoxLayout>

#include "app/application.h"
#include "display/ui_text.h"
#include "machine/cp1252.h"
#include "machine/text_template.h"
#include "shell/simulator.h"

namespace {

// The window's own texts (translated in the context "Window").
constexpr char Caption[] = "Programm als Text";
constexpr char ApplyCaption[] = "\xC3\x9C" "&bernehmen";
constexpr char ApplyHint[] = "Den Text mit den Befehlen des MPS ins RAM \xC3\xBC" "bersetzen (Strg+Eingabe)";
constexpr char FromRamCaption[] = "Aus &RAM";
constexpr char FromRamHint[] = "Das RAM als Text zeigen";
constexpr char OpenCaption[] = "\xC3\x96&ffnen...";
constexpr char SaveCaption[] = "&Speichern...";
constexpr char EditorName[] = "Programmtext";
constexpr char ErrorListName[] = "Fehler";
constexpr char StatusName[] = "Zustand";
constexpr char ErrorPlace[] = "Zeile %1, Spalte %2: %3";
constexpr char AppliedText[] = "Ins RAM \xC3\xBC" "bernommen.";
constexpr char FailedText[] = "Nichts \xC3\xBC" "bernommen: das Programm hat Fehler.";
constexpr char FromRamText[] = "Aus dem RAM gelesen.";
constexpr char FileFilter[] = "Programmtext (*.asm)";
constexpr char OpenTitle[] = "Programmtext \xC3\xB6" "ffnen";
constexpr char SaveTitle[] = "Programmtext speichern";

// Marks: an error's line and the character it names, the line at IP.
const QColor ErrorLineColour(255, 215, 215);
const QColor ErrorColour(220, 0, 0);
const QColor IpLineColour(255, 240, 150);

QString ErrorText(const zk::AsmError& error) {
    std::vector<std::string> pieces;
    for (const std::string& piece : error.pieces) pieces.push_back(zk::Cp1252ToUtf8(piece));
    // The template's "%n" are ASCII, so its UTF-8 translation is filled alike.
    return QString::fromStdString(zk::FillText(CoreText(error.templ).toStdString(), pieces));
}

// A cursor on the character of a line and column (from 1), or the line's end.
QTextCursor Place(QTextDocument* document, int line, int column) {
    QTextCursor cursor(document);
    const QTextBlock block = document->findBlockByNumber(line - 1);
    if (!block.isValid()) {
        cursor.movePosition(QTextCursor::End);
        return cursor;
    }
    // Columns count characters; the document counts UTF-16 units.
    const QString text = block.text();
    int position = 0;
    for (int c = 1; c < column && position < text.size(); ++c)
        position += text[position].isHighSurrogate() && position + 1 < text.size() ? 2 : 1;
    cursor.setPosition(block.position() + position);
    return cursor;
}

QTextEdit::ExtraSelection LineMark(const QTextCursor& at, const QColor& colour) {
    QTextEdit::ExtraSelection mark;
    mark.cursor = at;
    mark.cursor.clearSelection();
    mark.format.setBackground(colour);
    mark.format.setProperty(QTextFormat::FullWidthSelection, true);
    return mark;
}

}  // namespace

ProgramTextWindow::ProgramTextWindow(zk::Simulator& core, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), core_(core), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("ProgramText"));
    resize(460, 560);
    Editor = new QPlainTextEdit(this);
    Editor->setObjectName(QStringLiteral("EdProgram"));
    Editor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    Editor->setTabStopDistance(8 * Editor->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    Status = new QLabel(this);
    Status->setObjectName(QStringLiteral("LaProgramStatus"));
    ErrorList = new QListWidget(this);
    ErrorList->setObjectName(QStringLiteral("LbProgramErrors"));
    ErrorList->setMaximumHeight(120);
    ErrorList->hide();
    BuApply = new QPushButton(this);
    BuApply->setObjectName(QStringLiteral("BuApply"));
    BuFromRam = new QPushButton(this);
    BuFromRam->setObjectName(QStringLiteral("BuFromRam"));
    BuOpen = new QPushButton(this);
    BuOpen->setObjectName(QStringLiteral("BuOpenProgram"));
    BuSave = new QPushButton(this);
    BuSave->setObjectName(QStringLiteral("BuSaveProgram"));

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {BuApply, BuFromRam, BuOpen, BuSave}) buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Editor, 1);
    layout->addWidget(Status);
    layout->addWidget(ErrorList);
    layout->addLayout(buttons);
    setTabOrder(Editor, BuApply);
    setTabOrder(BuApply, BuFromRam);
    setTabOrder(BuFromRam, BuOpen);
    setTabOrder(BuOpen, BuSave);
    setTabOrder(BuSave, ErrorList);

    connect(Editor, &QPlainTextEdit::textChanged, this, [this] {
        core_.program.SetText(Editor->toPlainText().toStdString());
        ShowIpLine();
        ShowCaption();
    });
    connect(BuApply, &QPushButton::clicked, this, &ProgramTextWindow::BuApplyClick);
    connect(BuFromRam, &QPushButton::clicked, this, &ProgramTextWindow::BuFromRamClick);
    connect(BuOpen, &QPushButton::clicked, this, &ProgramTextWindow::BuOpenClick);
    connect(BuSave, &QPushButton::clicked, this, &ProgramTextWindow::BuSaveClick);
    connect(ErrorList, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { GoToError(ErrorList->row(item)); });
    connect(ErrorList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { GoToError(ErrorList->row(item)); });
    // Ctrl+Enter from every control of the window; the editor would take
    // it as a line break, so it is taken there first.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* apply = new QShortcut(QKeySequence(Qt::CTRL | key), this);
        apply->setContext(Qt::WindowShortcut);
        connect(apply, &QShortcut::activated, this, &ProgramTextWindow::BuApplyClick);
    }
    Editor->installEventFilter(this);

    {
        const QSignalBlocker block(Editor);
        Editor->setPlainText(QString::fromStdString(core_.program.Text()));
    }
    Retranslate();
}

bool ProgramTextWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Editor && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & Qt::ControlModifier)) {
            if (event->type() == QEvent::KeyPress) BuApplyClick();
            event->accept();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ProgramTextWindow::Open() {
    if (!placed_) {
        placed_ = true;
        // Beside the main window, so that both can be seen.
        QPoint at = mainWindow_->frameGeometry().topRight() + QPoint(8, 0);
        if (const QScreen* screen = mainWindow_->screen()) {
            const QRect room = screen->availableGeometry();
            at.setX(std::max(room.left(), std::min(at.x(), room.right() - width())));
            at.setY(std::max(room.top(), std::min(at.y(), room.bottom() - height())));
        }
        move(at);
    }
    show();
    raise();
    activateWindow();
    Editor->setFocus(Qt::OtherFocusReason);
    ShowIpLine();
}

void ProgramTextWindow::Retranslate() {
    ShowCaption();
    const auto button = [](QPushButton* b, const char* caption, const char* hint) {
        b->setText(WindowText(caption));
        b->setAccessibleName(WindowText(caption).remove(QLatin1Char('&')));
        b->setToolTip(hint ? WindowText(hint) : QString());
    };
    button(BuApply, ApplyCaption, ApplyHint);
    button(BuFromRam, FromRamCaption, FromRamHint);
    button(BuOpen, OpenCaption, nullptr);
    button(BuSave, SaveCaption, nullptr);
    Editor->setAccessibleName(WindowText(EditorName));
    ErrorList->setAccessibleName(WindowText(ErrorListName));
    Status->setAccessibleName(WindowText(StatusName));
    switch (outcome_) {
        case Outcome::None: Status->clear(); break;
        case Outcome::Applied: Status->setText(WindowText(AppliedText)); break;
        case Outcome::Failed: Status->setText(WindowText(FailedText)); break;
        case Outcome::FromRam: Status->setText(WindowText(FromRamText)); break;
    }
    Status->setAccessibleDescription(Status->text());
    if (outcome_ == Outcome::Failed) {
        // The list's words, the marks stay where the text has moved them.
        const auto& errors = core_.program.Errors();
        for (int i = 0; i < ErrorList->count() && i < int(errors.size()); ++i)
            ErrorList->item(i)->setText(WindowText(ErrorPlace)
                                            .arg(errors[i].line)
                                            .arg(errors[i].column)
                                            .arg(ErrorText(errors[i])));
    }
}

void ProgramTextWindow::ShowCaption() {
    QString caption = WindowText(Caption);
    if (!core_.program.Path().empty())
        caption += QStringLiteral(" - ") + QFileInfo(QString::fromStdString(core_.program.Path())).fileName();
    if (core_.program.Modified()) caption += QLatin1Char('*');
    setWindowTitle(caption);
}

void ProgramTextWindow::ShowText() {
    const QSignalBlocker block(Editor);
    QTextCursor all(Editor->document());
    all.select(QTextCursor::Document);
    all.insertText(QString::fromStdString(core_.program.Text()));
    Editor->moveCursor(QTextCursor::Start);
}

void ProgramTextWindow::ShowErrors() {
    errorMarks_.clear();
    errorPlaces_.clear();
    ErrorList->clear();
    for (const zk::AsmError& error : core_.program.Errors()) {
        const QTextCursor at = Place(Editor->document(), error.line, error.column);
        errorPlaces_.push_back(at);
        errorMarks_.push_back(LineMark(at, ErrorLineColour));
        QTextEdit::ExtraSelection character;
        character.cursor = at;
        character.cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        character.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        character.format.setUnderlineColor(ErrorColour);
        character.format.setForeground(ErrorColour);
        errorMarks_.push_back(character);
        ErrorList->addItem(QString());
    }
    ErrorList->setVisible(!errorPlaces_.empty());
    Retranslate();
    ShowMarks();
}

void ProgramTextWindow::ShowMarks() {
    QList<QTextEdit::ExtraSelection> marks(errorMarks_.begin(), errorMarks_.end());
    if (const int line = core_.program.IpLine(); line > 0) {
        const QTextBlock block = Editor->document()->findBlockByNumber(line - 1);
        if (block.isValid()) marks.prepend(LineMark(QTextCursor(block), IpLineColour));
    }
    Editor->setExtraSelections(marks);
}

void ProgramTextWindow::ShowIpLine() { ShowMarks(); }

void ProgramTextWindow::GoToError(int index) {
    if (index < 0 || index >= int(errorPlaces_.size())) return;
    Editor->setTextCursor(errorPlaces_[index]);
    Editor->setFocus(Qt::OtherFocusReason);
}

void ProgramTextWindow::BuApplyClick() {
    // The text as shown, whatever the editor has not reported yet.
    core_.program.SetText(Editor->toPlainText().toStdString());
    outcome_ = core_.program.Apply() ? Outcome::Applied : Outcome::Failed;
    ShowErrors();
    if (outcome_ == Outcome::Failed) GoToError(0);
}

void ProgramTextWindow::BuFromRamClick() {
    core_.program.FromRam();
    outcome_ = Outcome::FromRam;
    ShowText();
    ShowErrors();
    ShowCaption();
}

void ProgramTextWindow::BuOpenClick() {
    QFileDialog dialog(this, WindowText(OpenTitle), QString(), WindowText(FileFilter));
    dialog.setObjectName(QStringLiteral("OpDlgProgram"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const std::string path = dialog.selectedFiles().front().toStdString();
    RunReportingErrors(this, [&] {
        core_.program.Open(path);
        outcome_ = Outcome::None;
        ShowText();
        ShowErrors();
        ShowCaption();
    });
}

void ProgramTextWindow::BuSaveClick() {
    QFileDialog dialog(this, WindowText(SaveTitle), QString(), WindowText(FileFilter));
    dialog.setObjectName(QStringLiteral("SvDlgProgram"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The core asks before an existing file is replaced.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(QStringLiteral("asm"));
    if (!core_.program.Path().empty()) dialog.selectFile(QString::fromStdString(core_.program.Path()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const std::string path = dialog.selectedFiles().front().toStdString();
    RunReportingErrors(this, [&] {
        core_.program.SaveAs(path);
        ShowCaption();
    });
}
