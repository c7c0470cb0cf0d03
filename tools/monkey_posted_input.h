#pragma once
// The monkey's input posted straight to the controls: fast, on any platform
// (also offscreen), but it never meets the window system's focus routing.
#include "tools/monkey_input.h"

class PostedInput : public MonkeyInput {
public:
    void prepare(QWidget* mainWindow) override;
    void click(QWidget* control, QPoint at, Qt::MouseButton button, bool twice) override;
    void key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods) override;
    void keyTo(QWidget* control, Qt::Key key) override { PostedInput::key(control, key, Qt::NoModifier); }
};
