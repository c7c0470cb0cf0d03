/*
 * Cuts an embedded picture into its left half for the enabled and its right half for the disabled
 * button, anew on each call.
 */
#include "display/gate_glyphs.h"

#include <QBitmap>
#include <QImage>

#include "resources/tor_closed_left.xpm"
#include "resources/tor_closed_right.xpm"
#include "resources/tor_open_left.xpm"
#include "resources/tor_open_right.xpm"

namespace {

GateGlyph Split(const char* const* xpm) {
    QImage image(xpm);
    // Read before the cut, so one key colour masks both halves.
    const QRgb transparent = image.pixel(0, image.height() - 1);
    QPixmap whole = QPixmap::fromImage(image);
    whole.setMask(QBitmap::fromImage(image.createMaskFromColor(transparent, Qt::MaskInColor)));
    // An odd width would lose its last column: 33 gives two halves of 16.
    const int half = image.width() / 2;
    return {whole.copy(0, 0, half, image.height()), whole.copy(half, 0, half, image.height())};
}

}  // namespace

GateGlyph GateGlyphFor(bool open, bool leftPointing) {
    if (open) return Split(leftPointing ? tor_open_left_xpm : tor_open_right_xpm);
    return Split(leftPointing ? tor_closed_left_xpm : tor_closed_right_xpm);
}
