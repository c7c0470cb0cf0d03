#include "tools/monkey_posted_input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

QString KeyText(Qt::Key key, Qt::KeyboardModifiers mods) {
    if (mods & (Qt::AltModifier | Qt::ControlModifier)) return {};
    if (key == Qt::Key_Space) return QStringLiteral(" ");
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return QString(QChar('0' + (key - Qt::Key_0)));
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return QString(QChar('a' + (key - Qt::Key_A)));
    if (key == Qt::Key_Plus) return QStringLiteral("+");
    if (key == Qt::Key_Minus) return QStringLiteral("-");
    if (key == Qt::Key_Colon) return QStringLiteral(":");
    return {};
}

// Posted, never sent: a click that starts a run without timer then runs
// inside the window's own loop, and the next events arrive there, as a
// user's would.
void Post(QWidget* target, QEvent* event) { QCoreApplication::postEvent(target, event); }

}  // namespace

void PostedInput::prepare(QWidget* mainWindow) {
    // The offscreen platform activates no window by itself: without an
    // active window no control would have the keyboard focus.
    if (!QApplication::activeWindow()) QApplication::setActiveWindow(mainWindow);
}

void PostedInput::click(QWidget* w, QPoint at, Qt::MouseButton button, bool twice) {
    const QPointF p(at);
    const QPointF global(w->mapToGlobal(at));
    Post(w, new QMouseEvent(QEvent::MouseButtonPress, p, global, button, button, Qt::NoModifier));
    Post(w, new QMouseEvent(QEvent::MouseButtonRelease, p, global, button, Qt::NoButton, Qt::NoModifier));
    if (!twice) return;
    Post(w, new QMouseEvent(QEvent::MouseButtonDblClick, p, global, button, button, Qt::NoModifier));
    Post(w, new QMouseEvent(QEvent::MouseButtonRelease, p, global, button, Qt::NoButton, Qt::NoModifier));
}

void PostedInput::key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods) {
    const QString text = KeyText(key, mods);
    Post(target, new QKeyEvent(QEvent::KeyPress, key, mods, text));
    Post(target, new QKeyEvent(QEvent::KeyRelease, key, mods, text));
}
