#pragma once
// The gate buttons' glyphs: closed or open, pointing right or left (gates 9,
// C, E), each with its image for the enabled and for the disabled button.
#include <QPixmap>

struct GateGlyph {
    QPixmap enabled;
    QPixmap disabled;
};

// The glyph for a button's state; the dark green of the bottom-left pixel is
// transparent.
GateGlyph GateGlyphFor(bool open, bool leftPointing);
