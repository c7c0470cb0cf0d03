#include "display/register_field.h"

#include <QFocusEvent>
#include <QSignalBlocker>
#include <QTimer>

#include "display/text_codec.h"
#include "machine/cp1252.h"
#include "machine/register_fields.h"

RegisterField::RegisterField(zk::RegisterFields& fields, int reg, QWidget* parent)
    : QLineEdit(parent), fields_(fields), reg_(reg) {
    const zk::EditFieldState& f = fields_.RegFields[reg];
    setMaxLength(f.maxLength);
    setReadOnly(f.readOnly);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextMargins(0, 0, 0, 0);
    // No text menu: its Ctrl+Z and Ctrl+A would mean something else here.
    setContextMenuPolicy(Qt::PreventContextMenu);
    showText();
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        std::string bytes;
        zk::Utf8ToCp1252(text.toStdString(), bytes, '?');  // '?' is refused as bad input
        fields_.EdRegTyped(reg_, bytes);
        showText();  // the core may have kept an older text (read-only field)
    });
}

void RegisterField::showText() {
    const QString text = FromCp1252(fields_.RegFields[reg_].text);
    if (this->text() == text) return;
    const QSignalBlocker block(this);
    const int caret = cursorPosition();
    setText(text);
    setCursorPosition(std::min(caret, static_cast<int>(text.size())));
}

void RegisterField::requestSelection() {
    QTimer::singleShot(0, this, [this] { applySelection(); });
}

void RegisterField::applySelection() {
    const zk::EditFieldState& f = fields_.RegFields[reg_];
    const QSignalBlocker block(this);
    if (f.selLength > 0)
        setSelection(f.selStart, f.selLength);
    else
        setCursorPosition(f.selStart);
}

// Only a change of focus inside the window enters or leaves a field; a message
// box or another window taking the focus does not.
static bool MovesInsideWindow(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

void RegisterField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (MovesInsideWindow(event->reason())) fields_.EdRegEnter(reg_);
}

void RegisterField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (MovesInsideWindow(event->reason())) fields_.EdRegExit(reg_);
}
