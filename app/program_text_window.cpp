/*
 * Draws the core's program text in an editor and sends typing and button presses back to the core.
 * Typing goes to the core at once through forwardText; a notification of a changed text posts a
 * refresh, which writes the editor only if its text differs from the core's. The opener is the
 * core's listener first, and the window registers itself when it is built. Error places are text
 * cursors, so they move with later editing until errors are placed anew.
 */
#include "app/program_text_window.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>

#include "app/application.h"
#include "app/window_placement.h"
#include "display/ui_text.h"
#include "machine/cp1252.h"
#include "machine/text_template.h"
#include "shell/simulator.h"

namespace {

// The window's own texts (translated in the context "Window").
constexpr char ApplyCaption[] = "\xC3\x9C" "&bernehmen";
// The literal is split after the escape because the b that follows is a hex digit and would be
// read as part of it.
constexpr char ApplyHint[] = "Den Text mit den Befehlen des MPS ins RAM \xC3\xBC" "bersetzen (Strg+Enter)";
constexpr char FromRamCaption[] = "Aus &RAM";
constexpr char FromRamHint[] = "Das RAM als Text zeigen";
constexpr char OpenCaption[] = "\xC3\x96&ffnen...";
constexpr char SaveCaption[] = "&Speichern...";
constexpr char EditorName[] = "Programmtext";
constexpr char ErrorListName[] = "Fehler";
constexpr char StatusName[] = "Zustand";
constexpr char ErrorPlace[] = "Zeile %1, Spalte %2: %3";
constexpr char OpenTitle[] = "Programmtext \xC3\xB6" "ffnen";
constexpr char SaveTitle[] = "Programmtext speichern";

// Marks: an error's line and the character it names, the line at IP.
const QColor ErrorLineColour(255, 215, 215);
const QColor ErrorColour(220, 0, 0);
const QColor IpLineColour(255, 240, 150);

// A cursor on the character of a line and column (from 1), or the line's end.
QTextCursor Place(QTextDocument* document, int line, int column) {
    QTextCursor cursor(document);
    // Blocks are numbered from 0, lines from 1. A line the document does not have gives the end of
    // the text.
    const QTextBlock block = document->findBlockByNumber(line - 1);
    if (!block.isValid()) {
        cursor.movePosition(QTextCursor::End);
        return cursor;
    }
    // Columns count characters; the document counts UTF-16 units.
    const QString text = block.text();
    int position = 0;
    // A character outside the basic plane takes two units: if the line starts with one, column 3
    // is position 2 + 1 = 3. A column past the line's end stops at the end.
    for (int c = 1; c < column && position < text.size(); ++c)
        position += text[position].isHighSurrogate() && position + 1 < text.size() ? 2 : 1;
    cursor.setPosition(block.position() + position);
    return cursor;
}

// Colours the line that holds the cursor over the editor's full width; the mark needs just a
// place, so the selection is cleared from its copy of the cursor.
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
    : QWidget(mainWindow, Qt::Window),
      core_(core),
      mainWindow_(mainWindow),
      dialogs_(this, "Program", OpenTitle, SaveTitle) {
    setObjectName(QStringLiteral("ProgramText"));
    resize(460, 560);
    Editor = new QPlainTextEdit(this);
    Editor->setObjectName(QStringLiteral("EdProgram"));
    Editor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The distance is in pixels, so eight columns are measured after the fixed font is set.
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

    // The core gets the text first, because the marks and the caption are then read back from it:
    // the line at IP and the star for a modified text.
    connect(Editor, &QPlainTextEdit::textChanged, this, [this] {
        forwardText();
        showMarks();
        showCaption();
    });
    connect(BuApply, &QPushButton::clicked, this, [this] {
        // Brings the core up to the text on the screen before it is applied.
        forwardText();
        const bool applied = core_.programText.Apply();
        errorsApplied_ = true;  // placed anew, wherever the old marks moved
        refresh();
        // Comes after refresh, which fills errorPlaces_; with no error listed it does nothing.
        if (!applied) goToError(0);
    });
    connect(BuFromRam, &QPushButton::clicked, this, [this] {
        core_.programText.FromRam();
        refresh();
    });
    connect(BuOpen, &QPushButton::clicked, this, [this] {
        // The core is handed this window for its dialogs, which are answered by OpenText and
        // SaveText below.
        RunReportingErrors(this, [this] { core_.programText.Open(*this); });
        refresh();
    });
    connect(BuSave, &QPushButton::clicked, this, [this] {
        forwardText();
        RunReportingErrors(this, [this] { core_.programText.Save(*this); });
        refresh();
    });
    connect(ErrorList, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { goToError(ErrorList->row(item)); });
    // A single click goes to the error too. Where one click also activates the item, goToError
    // runs twice with the same result.
    connect(ErrorList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { goToError(ErrorList->row(item)); });
    // Ctrl+Enter from every control of the window; the editor would take
    // it as a line break, so it is taken there first.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* apply = new QShortcut(QKeySequence(Qt::CTRL | key), this);
        apply->setContext(Qt::WindowShortcut);
        connect(apply, &QShortcut::activated, BuApply, &QPushButton::click);
    }
    Editor->installEventFilter(this);

    // Needs the finished controls, whose captions it fills. The listener is set after that, so a
    // notification finds a complete window.
    retranslate();
    core_.programText.SetListener(this);
}

// Leaves the core without a pointer to a destroyed window; the core therefore has to outlive the
// window.
ProgramTextWindow::~ProgramTextWindow() { core_.programText.SetListener(nullptr); }

bool ProgramTextWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Editor && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & Qt::ControlModifier)) {
            // Accepting the ShortcutOverride keeps the shortcut from firing, and Qt then sends the
            // same keys as a KeyPress. The click belongs to the KeyPress alone, so one stroke
            // applies once.
            if (event->type() == QEvent::KeyPress) BuApply->click();
            event->accept();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ProgramTextWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

// Closing hides the window without destroying it, so its text, its error marks and its position
// are still there when it is shown again.
void ProgramTextWindow::closeEvent(QCloseEvent* event) {
    core_.programText.Closed();
    QWidget::closeEvent(event);
}

// Places the window the first time and leaves it later where the user put it. The refresh comes
// before show, so the window appears with the current text.
void ProgramTextWindow::textShown() {
    if (!placed_) {
        placed_ = true;
        PlaceBeside(*this, *mainWindow_);
    }
    refresh();
    show();
    raise();
    activateWindow();
    Editor->setFocus(Qt::OtherFocusReason);
}

void ProgramTextWindow::textChanged() {
    // A command may tell more than once: the state is read once, when the events are done.
    if (refreshPosted_) return;
    refreshPosted_ = true;
    // The flag is cleared by refresh itself. If a button refreshes first, the posted call still
    // runs and finds the text already equal. With this as its context, the call is dropped when
    // the window is destroyed.
    QTimer::singleShot(0, this, [this] { refresh(); });
}

void ProgramTextWindow::markMoved() {
    // A hidden window can skip this, since textShown refreshes the marks before showing it.
    if (isVisible()) showMarks();
}

// Hands the text over as UTF-8, the form in which refresh reads it back.
void ProgramTextWindow::forwardText() { core_.programText.Edit(Editor->toPlainText().toStdString()); }

// Sets the texts that depend on the language. It also runs in every refresh, because the status,
// the caption and the error messages depend on the core's state as well.
void ProgramTextWindow::retranslate() {
    const auto button = [](QPushButton* b, const char* caption, const char* hint) {
        b->setText(WindowText(caption));
        // Without the mnemonic mark, which would otherwise be part of the name given to assistive
        // tools.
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
    dialogs_.Retranslate();
    showCaption();
    Status->setText(CoreText(core_.programText.State()));
    Status->setAccessibleDescription(Status->text());
    showErrorTexts();
}

void ProgramTextWindow::showCaption() {
    const zk::ProgramText& program = core_.programText;
    QString caption = CoreText(zk::text::ProgramTextCaption);
    // A modified text from /a/b.txt adds " - b.txt*" to the caption; a text without a path adds
    // just the star.
    if (!program.Path().empty())
        caption += QStringLiteral(" - ") + QFileInfo(QFile::decodeName(program.Path().c_str())).fileName();
    if (program.Modified()) caption += QLatin1Char('*');
    setWindowTitle(caption);
}

void ProgramTextWindow::refresh() {
    refreshPosted_ = false;
    const QString text = QString::fromStdString(core_.programText.Text());
    // An equal text is left alone, which keeps the cursor and the error places. For a different
    // one the signals are blocked, or the textChanged handler would send the text straight back to
    // the core.
    if (Editor->toPlainText() != text) {
        // One step of the editor's own undo, which the core hears of when taken.
        const QSignalBlocker block(Editor);
        QTextCursor all(Editor->document());
        all.select(QTextCursor::Document);
        // Inserting over a full selection keeps the undo history, which setPlainText would clear.
        all.insertText(text);
        Editor->moveCursor(QTextCursor::Start);
    }
    // The order matters: showErrors makes the rows that retranslate fills with text, and collects
    // the marks that showMarks draws.
    showErrors();
    retranslate();
    showMarks();
}

void ProgramTextWindow::showErrors() {
    const auto& errors = core_.programText.Errors();
    // The marks of errors shown already stay where editing moved them.
    if (errors == shownErrors_ && !errorsApplied_) return;
    // An apply gets here even with the same errors as before, since the text may have changed and
    // the old cursors may have moved away from the reported places.
    errorsApplied_ = false;
    shownErrors_ = errors;
    errorMarks_.clear();
    errorPlaces_.clear();
    ErrorList->clear();
    for (const zk::AsmError& error : errors) {
        const QTextCursor at = Place(Editor->document(), error.line, error.column);
        // Document cursors follow edits: with a line inserted above, the error's place moves down
        // with its text.
        errorPlaces_.push_back(at);
        errorMarks_.push_back(LineMark(at, ErrorLineColour));
        QTextEdit::ExtraSelection character;
        character.cursor = at;
        // At the end of the text there is no next character; the selection stays empty and the
        // line's colour alone shows the error.
        character.cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        character.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        character.format.setUnderlineColor(ErrorColour);
        character.format.setForeground(ErrorColour);
        errorMarks_.push_back(character);
        // The row starts empty and gets its text in showErrorTexts, so a change of language
        // rewrites the messages without placing the errors again.
        ErrorList->addItem(QString());
    }
    ErrorList->setVisible(!errorPlaces_.empty());
}

void ProgramTextWindow::showErrorTexts() {
    for (int i = 0; i < ErrorList->count() && i < int(shownErrors_.size()); ++i) {
        const zk::AsmError& e = shownErrors_[i];
        // The message goes in last, so a "%1" inside it is not taken for a placeholder.
        ErrorList->item(i)->setText(WindowText(ErrorPlace).arg(e.line).arg(e.column).arg(CoreText(e.message)));
    }
}

void ProgramTextWindow::showMarks() {
    QList<QTextEdit::ExtraSelection> marks(errorMarks_.begin(), errorMarks_.end());
    if (const int line = core_.programText.IpLine(); line > 0) {
        const QTextBlock block = Editor->document()->findBlockByNumber(line - 1);
        // Put in front of the error marks, so that on a shared line the error's colour is laid
        // over this one.
        if (block.isValid()) marks.prepend(LineMark(QTextCursor(block), IpLineColour));
    }
    // This replaces the editor's whole list of marks, so the IP line and the errors have to be
    // handed over together.
    Editor->setExtraSelections(marks);
}

void ProgramTextWindow::goToError(int index) {
    // Also covers row -1, which the list gives for no item, and an apply that failed without
    // listing errors.
    if (index < 0 || index >= int(errorPlaces_.size())) return;
    Editor->setTextCursor(errorPlaces_[index]);
    Editor->setFocus(Qt::OtherFocusReason);
}

std::optional<std::string> ProgramTextWindow::OpenText(const zk::TextFileKind& kind) {
    return dialogs_.Open(kind, core_.FileDialogDirs().ram);
}

std::optional<std::string> ProgramTextWindow::SaveText(const zk::TextFileKind& kind) {
    return dialogs_.Save(kind, core_.FileDialogDirs().ram, core_.programText.Path());
}

ProgramTextOpener::ProgramTextOpener(zk::Simulator& core, QWidget* mainWindow) : core_(core), mainWindow_(mainWindow) {
    core_.programText.SetListener(this);
}

void ProgramTextOpener::textShown() {
    // The window listens to the core itself once built.
    if (!window_) window_ = new ProgramTextWindow(core_, mainWindow_);
    // The window's constructor has made it the listener, but this first call reached the opener,
    // so it is passed on here.
    window_->textShown();
}
