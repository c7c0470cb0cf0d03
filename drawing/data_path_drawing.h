#pragma once
// What the data path looks like: the path of every gate, the value it shows,
// the arrowheads, and the strokes one gate's drawing consists of. Plain
// numbers; the window only paints the strokes.
#include <array>
#include <cstdint>
#include <vector>

#include "drawing/data_path_geometry.h"
#include "drawing/ribbon.h"

namespace zk::display {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
inline constexpr Rgb IdleColour{0, 0, 0};
inline constexpr Rgb OneBitColour{255, 255, 0};
inline constexpr Rgb ZeroBitColour{255, 0, 0};

enum class ArrowKind : int { Down = 0, Right = 1, Up = 2 };

// The anchor points a gate's transfer runs through, and whether it is always
// one thick line (gates D and E) instead of BusLines lines.
struct GatePath {
    std::array<PointId, 7> ids{};
    int count = 0;
    bool singleLine = false;
};
GatePath GatePathOf(int gate);

// What an active drawing of the gate shows, read from the registers (AX, BX,
// IP, OP, AR, DR, AL) at the moment of drawing.
int GatePathValue(int gate, const std::array<std::int32_t, 7>& regs);

// An arrowhead: two joined strokes through the tip; none for an unknown kind.
Polyline ArrowStrokes(int x, int y, ArrowKind kind);

struct ArrowPlace {
    ArrowKind kind;
    Point at;
};
// The eight arrowheads, in drawing order.
std::array<ArrowPlace, 8> ArrowPlaces(const DataPathPoints& pts);

struct Stroke {
    Rgb colour;
    int width = 1;
    Polyline line;
};

// The ribbon: `lines` polylines of width 3 (one line) or 1, bit j of value in
// yellow or red when active, black when idle.
std::vector<Stroke> BusRibbonStrokes(bool active, int lines, int value, std::span<const Point> points);

// One gate's drawing in order: its ribbon, then (unless arrows are off) the
// eight arrowheads, 1 pixel wide, in the colour of the ribbon's last line.
std::vector<Stroke> GatePathStrokes(int gate, bool active, int value, int busLines, bool arrows,
                                    const DataPathPoints& pts);

}  // namespace zk::display
