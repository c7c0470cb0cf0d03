#include "app/key_hook_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QToolTip>
#include <QWidget>

#include "shell/simulator.h"

int VirtualKey(const QKeyEvent& event) {
    const int key = event.key();
    const bool keypad = (event.modifiers() & Qt::KeypadModifier) != 0;
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return (keypad ? zk::vk::Numpad0 : zk::vk::Digit0) + key - Qt::Key_0;
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return zk::vk::LetterA + key - Qt::Key_A;
    switch (key) {
        case Qt::Key_Control: return zk::vk::Control;
        case Qt::Key_Alt:
        case Qt::Key_AltGr: return zk::vk::Alt;
        case Qt::Key_Space: return keypad ? zk::vk::Other : zk::vk::Space;
        case Qt::Key_Insert: return keypad ? zk::vk::Other : zk::vk::Insert;
        case Qt::Key_Delete: return keypad ? zk::vk::Other : zk::vk::Delete;
        default: return zk::vk::Other;
    }
}

namespace {

// The focus is on grid or a control inside it (its cell editor).
bool FocusIn(const QWidget* grid, const QWidget* focus) {
    for (const QWidget* w = focus; w; w = w->parentWidget())
        if (w == grid) return true;
    return false;
}

bool IsStrictAncestor(const QObject* ancestor, const QObject* of) {
    for (const QObject* o = of ? of->parent() : nullptr; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

zk::KeyMessage Message(const QKeyEvent& key, zk::KeyEventKind kind, const QWidget* storeGrid) {
    zk::KeyMessage message;
    message.kind = kind;
    message.key = VirtualKey(key);
    // The Alt state when the key came; AltGr counts as Control with Alt.
    message.altHeld = (key.modifiers() & (Qt::AltModifier | Qt::GroupSwitchModifier)) != 0;
    message.ctrlHeld = (key.modifiers() & Qt::ControlModifier) != 0;
    message.mpsGridHasFocus = FocusIn(storeGrid, QApplication::focusWidget());
    return message;
}

}  // namespace

KeyHookFilter::KeyHookFilter(zk::Simulator& core, QWidget* mainWindow, const QWidget* storeGrid)
    : QObject(mainWindow), core_(core), mainWindow_(mainWindow), storeGrid_(storeGrid) {}

bool KeyHookFilter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::ToolTip && !core_.HintsShown()) {
        QToolTip::hideText();
        return true;
    }
    if (type == QEvent::ShortcutOverride) {
        // A key the hook takes is not a shortcut of the focused control (the
        // undo of a text field) nor of the menu: it comes to the hook as a
        // key press.
        if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != mainWindow_) return false;
        const zk::KeyMessage message = Message(static_cast<const QKeyEvent&>(*event), zk::KeyEventKind::Down, storeGrid_);
        if (!zk::KeyHook::IsWindowKey(message)) return false;
        event->accept();
        return true;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    // Keys reach a window first and then its focused control: the hook takes
    // them at the control.
    if (!watched->isWidgetType()) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (event == lastEvent_ && type == lastType_ && key.key() == lastKey_ &&
        IsStrictAncestor(watched, lastTarget_))
        return false;
    lastEvent_ = event;
    lastType_ = type;
    lastKey_ = key.key();
    lastTarget_ = watched;

    const zk::KeyMessage message =
        Message(key, type == QEvent::KeyPress ? zk::KeyEventKind::Down : zk::KeyEventKind::Up, storeGrid_);
    if (static_cast<QWidget*>(watched)->window() != mainWindow_ && message.kind == zk::KeyEventKind::Down)
        return false;
    return core_.keys.OnAppMessage(message);
}
