#pragma once
// A gate button: 23 x 23, no caption, the gate's glyph on its right side, the
// disabled image while disabled, the hint as tool tip and description.
#include <QPushButton>

#include "display/gate_glyphs.h"
#include "machine/controls.h"

class GateButton : public QPushButton {
    Q_OBJECT
public:
    // closed and opened: the glyphs of the button's direction.
    GateButton(int gate, const GateGlyph& closed, const GateGlyph& opened, QWidget* parent);
    int gate() const { return gate_; }
    bool showsOpen() const { return open_; }
    // Glyph, hint and enabled flag as the core holds them.
    void showState(const zk::GateButtonState& state);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    int gate_;
    bool open_ = false;
    GateGlyph closed_;
    GateGlyph opened_;
};
