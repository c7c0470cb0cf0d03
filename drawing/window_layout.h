#pragma once
// Where the window's regions stand: the one-time sizing of the two grids and
// the data-path panel, and how they follow a resize. Plain numbers: the window
// measures its widgets (frames, scroll bars) and hands the sizes in.
#include <span>

#include "drawing/data_path_geometry.h"

namespace zk::display {

// The three regions the layout moves, in window client coordinates.
struct Regions {
    Bounds grMps{0, 0, 509, 109};
    Bounds grRam{520, 76, 189, 417};
    Bounds paMain{2, 116, 519, 376};
    bool operator==(const Regions&) const = default;
};

// Client sizes the first layout gives the grids.
constexpr int MpsClientHeight(int rowHeight, int lineWidth) { return 6 * (rowHeight + lineWidth); }
constexpr int RamClientHeight(int rowHeight, int lineWidth) { return 18 * (rowHeight + lineWidth); }
// Every column in full: the sum of column width + grid-line width.
int GridClientWidth(std::span<const int> colWidths, int lineWidth);

// A scroll area's outer extent for a client extent: its frame on both sides
// and the scroll bar across it when one is shown.
constexpr int OuterExtent(int client, int frameWidth, bool crossBarShown, int scrollBarExtent) {
    return client + 2 * frameWidth + (crossBarShown ? scrollBarExtent : 0);
}

// Outer sizes of the grids, measured by the window for the first layout:
// the store grid's height, the RAM grid's width and height (assembler view).
struct GridSizes {
    int mpsHeight = 0;
    int ramWidth = 0;
    int ramHeight = 0;
};

// First-time sizing: fixes the panel's size and the RAM grid's height for the
// life of the window. cw, ch: the client size at the time of the call.
Regions CalcMinimalGridSize(Regions r, int cw, int ch, const GridSizes& sizes);

// Every resize: the panel sits on the bottom edge, the store grid fills the
// height above it, the RAM grid takes all width right of the panel.
Regions Relayout(Regions r, int cw, int ch);

// The layout state the window keeps: regions, whether the first layout was
// done, and the anchor points of the bus drawing.
struct WindowLayout {
    bool LayoutDone = false;
    Regions regions;
    DataPathPoints points{};

    // FormResize: sizes is asked for only on the first call.
    template <class MeasureGrids>
    void FormResize(int cw, int ch, MeasureGrids&& measure) {
        if (!LayoutDone) regions = CalcMinimalGridSize(regions, cw, ch, measure());
        LayoutDone = true;
        regions = Relayout(regions, cw, ch);
        points = ComputeDataPathPoints(regions.grRam.left);
    }
};

}  // namespace zk::display
