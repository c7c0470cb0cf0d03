#include "tools/monkey_x_input.h"

#include <QWidget>

namespace {

// An xdotool run that takes longer than this has hung (it waits for a focus
// that does not come): it is ended and the monkey goes on.
constexpr int StuckMs = 5000;

}  // namespace

XInput::XInput() {
    // Its X errors (a window that went meanwhile) are counted, not shown.
    xdotool_.setStandardErrorFile(QProcess::nullDevice());
    connect(&xdotool_, &QProcess::readyReadStandardOutput, this, [this] {
        while (xdotool_.canReadLine())
            if (xdotool_.readLine().startsWith("x:")) ++answered_;
    });
}

XInput::~XInput() { stop(); }

void XInput::stop() {
    if (xdotool_.state() != QProcess::NotRunning) {
        xdotool_.kill();
        xdotool_.waitForFinished(1000);
    }
    sent_ = answered_ = 0;
}

bool XInput::ready() {
    if (answered_ >= sent_) return true;
    if (xdotool_.state() == QProcess::NotRunning) {
        ++ended_;  // an X error ends xdotool, for one a window that has gone meanwhile
    } else if (running_.elapsed() >= StuckMs) {
        ++killed_;
    } else {
        return false;
    }
    stop();
    return true;
}

QString XInput::troubles() const {
    if (ended_ == 0 && killed_ == 0) return {};
    return QStringLiteral("xdotool: ended by an error %1 times, hung and ended %2 times").arg(ended_).arg(killed_);
}

void XInput::run(const QStringList& commands) {
    if (!ready()) return;
    if (xdotool_.state() == QProcess::NotRunning) {
        // Line-buffered, so that each answer comes when its action is done.
        xdotool_.start(QStringLiteral("stdbuf"), {"-oL", "xdotool", "-"});
        if (!xdotool_.waitForStarted(5000)) {
            ++ended_;
            return;
        }
    }
    // The position of the pointer is the answer that the action is done.
    xdotool_.write((commands.join(' ') + "\ngetmouselocation\n").toUtf8());
    ++sent_;
    running_.start();
}

QStringList XInput::focus(QWidget* control) {
    QWidget* window = control->window();
    // A popup holds the keyboard and pointer grab already; other windows need
    // the focus given, as there is no window manager to give it on a click.
    if (window->windowType() == Qt::Popup) return {};
    return {"windowfocus", "--sync", QString::number(window->effectiveWinId())};
}

QStringList XInput::pointAt(QWidget* control, QPoint at) {
    QWidget* window = control->window();
    const QPoint p = control->mapTo(window, at);
    return {"mousemove", "--window", QString::number(window->effectiveWinId()), QString::number(p.x()),
            QString::number(p.y())};
}

void XInput::click(QWidget* control, QPoint at, Qt::MouseButton button, bool twice) {
    QStringList c = focus(control) + pointAt(control, at);
    // xdotool waits 100 ms after a click unless told otherwise.
    c << "click";
    if (twice)
        c << "--repeat" << "2" << "--delay" << "60";
    else
        c << "--delay" << "20";
    c << (button == Qt::RightButton ? "3" : "1");
    run(c);
}

void XInput::key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods) {
    run(focus(target) + QStringList{"key", "--delay", "4", KeySym(key, mods)});
}

void XInput::keyTo(QWidget* control, Qt::Key key) {
    // A click on it gives it the focus, as a user would do.
    QStringList c = focus(control) + pointAt(control, control->rect().center());
    c << "click" << "--delay" << "20" << "1" << "key" << "--delay" << "4" << KeySym(key, Qt::NoModifier);
    run(c);
}

QString XInput::KeySym(Qt::Key key, Qt::KeyboardModifiers mods) {
    QString name;
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        name = QChar('0' + (key - Qt::Key_0));
    else if (key >= Qt::Key_A && key <= Qt::Key_Z)
        name = QChar('a' + (key - Qt::Key_A));
    else if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        name = QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
    else {
        switch (key) {
            case Qt::Key_Space: name = "space"; break;
            case Qt::Key_Return: name = "Return"; break;
            case Qt::Key_Escape: name = "Escape"; break;
            case Qt::Key_Tab: name = "Tab"; break;
            case Qt::Key_Backtab: name = "shift+Tab"; break;
            case Qt::Key_Up: name = "Up"; break;
            case Qt::Key_Down: name = "Down"; break;
            case Qt::Key_Left: name = "Left"; break;
            case Qt::Key_Right: name = "Right"; break;
            case Qt::Key_PageUp: name = "Prior"; break;
            case Qt::Key_PageDown: name = "Next"; break;
            case Qt::Key_Home: name = "Home"; break;
            case Qt::Key_End: name = "End"; break;
            case Qt::Key_Insert: name = "Insert"; break;
            case Qt::Key_Delete: name = "Delete"; break;
            case Qt::Key_Backspace: name = "BackSpace"; break;
            case Qt::Key_Plus: name = "plus"; break;
            case Qt::Key_Minus: name = "minus"; break;
            case Qt::Key_Colon: name = "colon"; break;
            default: name = "space"; break;
        }
    }
    if (mods & Qt::AltModifier) name.prepend("alt+");
    if (mods & Qt::ControlModifier) name.prepend("ctrl+");
    if (mods & Qt::ShiftModifier) name.prepend("shift+");
    return name;
}
