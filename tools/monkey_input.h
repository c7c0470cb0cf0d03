#pragma once
// How the monkey's clicks and keys reach the window: posted straight to the
// controls, or sent as real input through the X server. The monkey chooses
// what to do; an input only delivers it.
#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

class MonkeyInput {
public:
    virtual ~MonkeyInput() = default;
    // False while the last action is still being delivered: the monkey waits.
    virtual bool ready() { return true; }
    // Before each action, with the main window.
    virtual void prepare(QWidget* /*mainWindow*/) {}
    // A press and release at a point of a control (twice: a double click).
    virtual void click(QWidget* control, QPoint at, Qt::MouseButton button, bool twice) = 0;
    // A key, with modifiers, to the control that has the focus in target's
    // window (target itself when it holds the focus).
    virtual void key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods) = 0;
    // A key meant for one control: it is given the focus first, if it needs it.
    virtual void keyTo(QWidget* control, Qt::Key key) = 0;
    // Real input arrives as window-system events, posted input does not.
    virtual bool real() const { return false; }
    // A line on the driver's own troubles, for the summary; empty if none.
    virtual QString troubles() const { return {}; }
};
