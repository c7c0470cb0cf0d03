/*
 * Computes the window's region bounds by plain arithmetic: CalcMinimalGridSize sets the starting
 * sizes, and Relayout then moves and stretches the grids around a panel whose size it keeps.
 */
#include "drawing/window_layout.h"

namespace zk::display {

int GridClientWidth(std::span<const int> colWidths, int lineWidth) {
    int width = 0;
    for (int w : colWidths) width += w + lineWidth;
    return width;
}

Regions CalcMinimalGridSize(Regions r, int cw, int ch, const GridSizes& sizes) {
    r.grMps.height = sizes.mpsHeight;
    r.grMps.left = 4;
    r.grRam.width = sizes.ramWidth;
    r.grRam.height = sizes.ramHeight;
    r.grRam.left = cw - r.grRam.width;
    r.grRam.top = ch - r.grRam.height;
    r.paMain = {0, r.grMps.height, cw - r.grRam.width, ch - r.grMps.height};
    return r;
}

Regions Relayout(Regions r, int cw, int ch) {
    // The top comes first because the store grid's height is read from it: ch 600 and a panel
    // height of 400 give 200 for both.
    r.paMain.top = ch - r.paMain.height;
    r.grMps.height = r.paMain.top;
    r.grRam.left = r.paMain.width;
    r.grRam.top = ch - r.grRam.height;
    r.grRam.width = cw - r.paMain.width;
    return r;
}

}  // namespace zk::display
