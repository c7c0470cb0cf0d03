/*
 * Computes for each point of a path the direction in which a parallel line is shifted, then
 * applies it scaled by the line's offset.
 */
#include "drawing/ribbon.h"

namespace zk::display {

namespace {

int Sign(int a, int b) { return a == b ? 0 : (a > b ? 1 : -1); }
int Differs(int a, int b) { return a != b ? 1 : 0; }

}  // namespace

Polyline RibbonDirections(std::span<const Point> p) {
    Polyline d;
    const int h = static_cast<int>(p.size()) - 1;
    // The count stays 0 here, which BusRibbonStrokes takes as nothing to draw.
    if (h < 1 || h >= MaxPathPoints) return d;
    d.count = h + 1;
    d.p[0] = {Differs(p[0].y, p[1].y), Differs(p[0].x, p[1].x)};
    // For right then down, (0,0) (10,0) (10,10), the directions are (0,1) (-1,1) (-1,0), so k = 7
    // gives the line (0,7) (3,7) (3,10).
    for (int i = 1; i < h; ++i) {
        d.p[i] = d.p[i - 1];
        if (p[i].x != p[i - 1].x)  // arriving horizontally
            d.p[i].x = Sign(p[i].y, p[i + 1].y) * d.p[i - 1].y * Sign(p[i].x, p[i - 1].x);
        else
            d.p[i].y = Sign(p[i].x, p[i + 1].x) * d.p[i - 1].x * Sign(p[i].y, p[i - 1].y);
    }
    d.p[h] = {d.p[h - 1].x * Differs(p[h].y, p[h - 1].y), d.p[h - 1].y * Differs(p[h].x, p[h - 1].x)};
    return d;
}

Polyline RibbonLine(std::span<const Point> path, const Polyline& d, int k) {
    Polyline line;
    for (int i = 0; i < d.count; ++i) line.add({path[i].x + k * d.p[i].x, path[i].y + k * d.p[i].y});
    return line;
}

}  // namespace zk::display
