/*
 * Carries microprogram text between the editor and core_.storeText, which holds the text, its
 * errors, the marked line and the state. Typing goes to the core through textEdited; the core's
 * own text comes back through refresh, which replaces the editor's content only where the two
 * differ. Both paths end in showErrorsAndMark, which draws highlights, error list and state label
 * anew from the core. The flag showing_ stops a replacement from being taken for typing, and
 * refreshPosted_ folds a burst of notifications into one refresh.
 */
#include "app/store_text_window.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>

#include "app/application.h"
#include "display/ui_text.h"
#include "shell/simulator.h"

namespace {

// The editor's text as the core reads it: lines ended by LF, every character
// kept (a non-breaking space of a comment too).
std::string EditorText(const QPlainTextEdit& edit) {
    // toPlainText would turn non-breaking spaces into ordinary ones. The raw text keeps them but
    // parts blocks by U+2029 and soft breaks by U+2028, so both become LF here.
    QString raw = edit.document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    raw.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return raw.toStdString();
}

const QColor ErrorLine(255, 220, 220);
const QColor ErrorMark(200, 0, 0);
const QColor CurrentLine(255, 240, 160);

}  // namespace

// The null titles leave the file dialogs with the platform's own captions.
StoreTextWindow::StoreTextWindow(zk::Simulator& core, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), core_(core), dialogs_(this, "Mpt", nullptr, nullptr) {
    setObjectName(QStringLiteral("MpsText"));
    resize(640, 560);
    Text = new QPlainTextEdit(this);
    Text->setObjectName(QStringLiteral("MpsTextEdit"));
    Text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Text->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on to the next control, so the keyboard can leave the editor; it types no tab
    // character.
    Text->setTabChangesFocus(true);
    ErrorList = new QListWidget(this);
    ErrorList->setObjectName(QStringLiteral("MpsTextErrors"));
    ErrorList->setMaximumHeight(96);
    ErrorList->hide();
    LaState = new QLabel(this);
    BuApply = new QPushButton(this);
    BuOpen = new QPushButton(this);
    BuSave = new QPushButton(this);
    BuClose = new QPushButton(this);
    BuApply->setDefault(false);
    BuApply->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BuApply);
    buttons->addWidget(LaState, 1);
    buttons->addWidget(BuOpen);
    buttons->addWidget(BuSave);
    buttons->addWidget(BuClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text, 1);
    layout->addWidget(ErrorList);
    layout->addLayout(buttons);

    connect(Text, &QPlainTextEdit::textChanged, this, [this] { textEdited(); });
    connect(BuApply, &QPushButton::clicked, this, [this] {
        core_.storeText.Apply();
        refresh();
    });
    // Return and the keypad's Enter are different keys to Qt. Both go through the button's click,
    // so they share its path and do nothing while it is disabled.
    for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, BuApply, &QPushButton::click);
    }
    connect(BuOpen, &QPushButton::clicked, this, [this] {
        // The window passes itself as the dialogs, so the core asks for the path through OpenText.
        RunReportingErrors(this, [this] { core_.storeText.Open(*this); });
        refresh();
    });
    connect(BuSave, &QPushButton::clicked, this, [this] {
        RunReportingErrors(this, [this] { core_.storeText.Save(*this); });
        refresh();
    });
    connect(BuClose, &QPushButton::clicked, this, &QWidget::close);
    connect(ErrorList, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { goToError(ErrorList->row(item)); });
    // Touches every control, so it has to follow their creation; the listener is set last, when a
    // notification finds the window complete.
    retranslate();
    core_.storeText.SetListener(this);
}

// The core must not keep a pointer to a destroyed window.
StoreTextWindow::~StoreTextWindow() { core_.storeText.SetListener(nullptr); }

void StoreTextWindow::retranslate() {
    setWindowTitle(CoreText(zk::text::StoreTextCaption));
    Text->setAccessibleName(CoreText(zk::text::StoreTextCaption));
    ErrorList->setAccessibleName(WindowText("Fehler im Text"));
    BuApply->setText(WindowText("\xC3\x9C" "&bernehmen"));
    BuApply->setToolTip(WindowText("Den Text in den MPS \xC3\xBC" "bernehmen (Strg+Enter)"));
    BuOpen->setText(WindowText("\xC3\x96" "&ffnen..."));
    BuSave->setText(WindowText("&Speichern..."));
    BuClose->setText(WindowText("Schl&ie\xC3\x9F" "en"));
    // The names come from the captions just set, without the mnemonic sign: "&Speichern..." is
    // read as "Speichern...".
    for (QPushButton* b : {BuApply, BuOpen, BuSave, BuClose}) b->setAccessibleName(b->text().remove(QLatin1Char('&')));
    dialogs_.Retranslate();
    // Error lines and the state are translated as they are written, so they are written again.
    showErrorsAndMark();
}

void StoreTextWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

void StoreTextWindow::closeEvent(QCloseEvent* event) {
    core_.storeText.Closed();
    QWidget::closeEvent(event);
}

void StoreTextWindow::textShown() {
    // Text and marks are brought up to date before the window appears, which also makes up for
    // marks skipped by markMoved while it was hidden.
    refresh();
    show();
    raise();
    activateWindow();
    Text->setFocus();
}

void StoreTextWindow::textChanged() {
    // A load tells of every row: the text is read once, when the events are done.
    if (refreshPosted_) return;
    refreshPosted_ = true;
    // Runs once control is back in the event loop: 100 notifications in one load give one refresh.
    // With this as context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] { refresh(); });
}

void StoreTextWindow::markMoved() {
    if (isVisible()) showErrorsAndMark();
}

void StoreTextWindow::refresh() {
    // Cleared first, so that a notification arriving from here on posts a new refresh.
    refreshPosted_ = false;
    const QString text = QString::fromUtf8(core_.storeText.Text());
    // Equal text is left alone, since setPlainText would throw away the undo history and reset the
    // caret.
    if (QString::fromStdString(EditorText(*Text)) != text) {
        // The caret and the view stay where they were, as far as the text goes.
        const int position = Text->textCursor().position();
        const int scroll = Text->verticalScrollBar()->value();
        // setPlainText emits textChanged before it returns; the flag keeps textEdited from sending
        // the core its own text as an edit.
        showing_ = true;
        Text->setPlainText(text);
        showing_ = false;
        QTextCursor cursor = Text->textCursor();
        // characterCount includes the closing separator, so the last valid position is one less.
        // "ab" and "cd" on two lines count 6: a caret at 9 moves to 5, and an empty text gives 0.
        cursor.setPosition(std::min(position, static_cast<int>(Text->document()->characterCount()) - 1));
        Text->setTextCursor(cursor);
        // Set after the caret, because placing the caret can scroll the view.
        Text->verticalScrollBar()->setValue(scroll);
    }
    showErrorsAndMark();
}

void StoreTextWindow::textEdited() {
    if (showing_) return;
    // The editor already holds this text, so only the errors, the mark and the state need drawing.
    core_.storeText.Edit(EditorText(*Text));
    showErrorsAndMark();
}

void StoreTextWindow::showErrorsAndMark() {
    const auto& errors = core_.storeText.Errors();
    QList<QTextEdit::ExtraSelection> marks;
    const int marked = core_.storeText.MarkedLine();
    // A negative number means no marked line; others count from 0, as the editor's blocks do.
    if (marked >= 0) {
        const QTextBlock block = Text->document()->findBlockByNumber(marked);
        if (block.isValid()) {
            QTextEdit::ExtraSelection line;
            line.format.setBackground(CurrentLine);
            line.format.setProperty(QTextFormat::FullWidthSelection, true);
            line.cursor = QTextCursor(block);
            marks << line;
            // A run shows its row: the line comes into view.
            const int first = Text->verticalScrollBar()->value();
            // Without wrapping, the scroll bar counts lines, so its value compares directly with a
            // block number. Both lower bounds of 1 avoid a division by zero and an empty view.
            const int shown = std::max(1, Text->viewport()->height() / std::max(1, Text->fontMetrics().height()));
            if (marked < first || marked >= first + shown - 1)
                Text->verticalScrollBar()->setValue(std::max(0, marked - shown / 2));
        }
    }
    // Rebuilt in the order of the errors, one row for each, so that a row number is also the index
    // goToError uses.
    ErrorList->clear();
    for (const zk::MptError& e : errors) {
        // Error lines and columns count from 1, blocks and positions from 0.
        const QTextBlock block = Text->document()->findBlockByNumber(e.line - 1);
        if (block.isValid()) {
            QTextEdit::ExtraSelection line;
            line.format.setBackground(ErrorLine);
            line.format.setProperty(QTextFormat::FullWidthSelection, true);
            line.cursor = QTextCursor(block);
            marks << line;
            QTextEdit::ExtraSelection at;
            at.format.setBackground(ErrorMark);
            at.format.setForeground(Qt::white);
            at.cursor = QTextCursor(block);
            // The block's length includes its separator, so length - 2 is the last real character.
            // For "MOV", length 4, column 9 is held to offset 2 and marks the "V".
            at.cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor,
                                   std::min(e.column - 1, std::max(0, block.length() - 2)));
            at.cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor);
            marks << at;
        }
        ErrorList->addItem(WindowText("Zeile %1, Spalte %2: %3").arg(e.line).arg(e.column).arg(CoreText(e.message)));
    }
    ErrorList->setVisible(!errors.empty());
    // This call replaces the whole earlier set, which is why the current line and the errors are
    // gathered in one list.
    Text->setExtraSelections(marks);
    LaState->setText(CoreText(core_.storeText.State()));
}

void StoreTextWindow::goToError(int index) {
    const auto& errors = core_.storeText.Errors();
    // Rejects a row of -1 and one past the errors the core has now.
    if (index < 0 || index >= static_cast<int>(errors.size())) return;
    const QTextBlock block = Text->document()->findBlockByNumber(errors[index].line - 1);
    if (!block.isValid()) return;
    QTextCursor cursor(block);
    // A caret, unlike a mark, may stand behind the last character, hence length - 1: in "MOV",
    // column 9 puts it at offset 3.
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor,
                        std::min(errors[index].column - 1, std::max(0, block.length() - 1)));
    Text->setTextCursor(cursor);
    Text->setFocus();
}

std::optional<std::string> StoreTextWindow::OpenText(const zk::TextFileKind& kind) {
    return dialogs_.Open(kind, core_.FileDialogDirs().mps);
}

std::optional<std::string> StoreTextWindow::SaveText(const zk::TextFileKind& kind) {
    // The empty last argument means that no file name is proposed.
    return dialogs_.Save(kind, core_.FileDialogDirs().mps, {});
}
