#pragma once
// The monkey's input as a user's: the pointer moved and clicked and the keys
// typed through the X server with xdotool, so that they meet the window
// system's focus routing, grabs and modality. There is no window manager:
// the window gets the input focus before every action, and clicks are placed
// relative to the window's position. One xdotool process reads the actions
// as they come and answers each with a line; the monkey waits for it.
#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QStringList>

#include "tools/monkey_input.h"

class XInput : public QObject, public MonkeyInput {
public:
    XInput();
    ~XInput() override;
    bool ready() override;
    void click(QWidget* control, QPoint at, Qt::MouseButton button, bool twice) override;
    void key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods) override;
    void keyTo(QWidget* control, Qt::Key key) override;
    bool real() const override { return true; }
    QString troubles() const override;

    // The xdotool keysym of a key with its modifiers ("ctrl+a", "Prior").
    static QString KeySym(Qt::Key key, Qt::KeyboardModifiers mods);

private:
    // xdotool's commands that give the window of control the input focus.
    static QStringList focus(QWidget* control);
    static QStringList pointAt(QWidget* control, QPoint at);
    void run(const QStringList& commands);
    void stop();

    QProcess xdotool_;
    QElapsedTimer running_;  // since the last action was sent
    long sent_ = 0;          // actions sent to this xdotool and answered
    long answered_ = 0;
    int ended_ = 0;   // xdotool ended by itself (an action failed)
    int killed_ = 0;  // took longer than a few seconds for an action and was ended
};
