#pragma once
// A bus drawn as a ribbon of parallel lines, one per bit, offset from the
// path so that the lines keep their distances and order around the corners.
#include <array>
#include <span>

#include "drawing/data_path_geometry.h"

namespace zk::display {

inline constexpr int MaxPathPoints = 8;

// A polyline of at most MaxPathPoints points.
struct Polyline {
    std::array<Point, MaxPathPoints> p{};
    int count = 0;
    void add(Point q) { p[count++] = q; }
    std::span<const Point> points() const { return {p.data(), static_cast<std::size_t>(count)}; }
    bool operator==(const Polyline& o) const {
        if (count != o.count) return false;
        for (int i = 0; i < count; ++i)
            if (!(p[i] == o.p[i])) return false;
        return true;
    }
};

// The offset direction d[i] of every point of a path of horizontal and
// vertical segments (at least two points): perpendicular to the first segment
// at the start, diagonal at the corners, perpendicular to the last at the end.
Polyline RibbonDirections(std::span<const Point> path);

// Offset of line j of a ribbon of `lines` lines: 7, 5, .., -7 for eight lines,
// 0 for one.
constexpr int RibbonOffset(int lines, int j) { return (lines - 1) - 2 * j; }

// The polyline of line j: every point moved by k x d[i].
Polyline RibbonLine(std::span<const Point> path, const Polyline& directions, int k);

}  // namespace zk::display
