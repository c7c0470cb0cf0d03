/*
 * Turns a gate number into the coloured polylines that a painter has to draw. GatePathStrokes
 * looks up the gate's anchor ids, resolves them to panel coordinates, lets BusRibbonStrokes fan
 * the path out into one line per bit, and appends the arrowheads. GatePathValue stands apart from
 * that chain: it picks the number whose bits a caller can pass in as value. Nothing here keeps
 * state, so a result depends on the arguments alone.
 */
#include "drawing/data_path_drawing.h"

namespace zk::display {

namespace {

// The ids are stored without a bounds check, so a list may hold at most the seven that
// GatePath::ids has room for; gate A uses all seven.
GatePath Path(std::initializer_list<PointId> ids, bool single = false) {
    GatePath p;
    for (PointId id : ids) p.ids[p.count++] = id;
    p.singleLine = single;
    return p;
}

}  // namespace

GatePath GatePathOf(int gate) {
    switch (gate) {
        case 0x0: return Path({PtAX, PtAXRes, PtResultL, PtResult, PtAluOut});
        case 0x1: return Path({PtAX, PtAXFeed, PtAluA});
        case 0x2: return Path({PtBX, PtBXRes, PtResultL, PtResult, PtAluOut});
        case 0x3: return Path({PtBX, PtBXFeed, PtAluA});
        case 0x4: return Path({PtIP, PtIPRes, PtResultL, PtResult, PtAluOut});
        case 0x5: return Path({PtIP, PtIPFeed, PtAluA});
        case 0x6: return Path({PtOP, PtOPRes, PtResultL, PtResult, PtAluOut});
        case 0x7: return Path({PtAluB, PtPlus1Feed, PtPlus1});
        case 0x8: return Path({PtAR, PtARRes, PtResultR, PtResult, PtAluOut});
        case 0x9: return Path({PtDR, PtDrJoinL, PtTor9, PtTor9Feed, PtAluB});
        case 0xA: return Path({PtDR, PtDrJoinL, PtTorA, PtTorARes, PtResultR, PtResult, PtAluOut});
        case 0xB: return Path({PtDR, PtDrJoinR, PtTorB, PtRamB});
        case 0xC: return Path({PtDR, PtDrJoinR, PtTorC, PtRamC});
        case 0xD: return Path({PtSubtr, PtSubtrAlu}, true);
        case 0xE: return Path({PtAX, PtSF, PtSFRiser, PtSFTop}, true);
        case 0xF: return Path({PtOP, PtOPFeed, PtOPTop});
        // An unknown gate gives a path of count 0, from which no ribbon and so no arrowheads
        // arise.
        default: return {};
    }
}

int GatePathValue(int gate, const std::array<std::int32_t, 7>& regs) {
    enum { AX, BX, IP, OP, AR, DR, AL };
    switch (gate) {
        case 0x1: return regs[AX];
        case 0x3: return regs[BX];
        case 0x5: return regs[IP];
        case 0x7: case 0xD: return 1;
        case 0x8: return regs[AR];
        case 0x9: case 0xB: case 0xC: return regs[DR];
        case 0xE: return regs[AX] > 127 ? 1 : 0;  // the sign flag
        case 0xF: return regs[OP];
        default: return regs[AL];  // 0, 2, 4, 6, A: the ALU result
    }
}

// The second point is the tip. Since y grows downwards, Down at (100, 50) runs (90, 45), (100,
// 55), (110, 45).
Polyline ArrowStrokes(int x, int y, ArrowKind kind) {
    Polyline s;
    switch (kind) {
        case ArrowKind::Down: s.add({x - 10, y - 5}); s.add({x, y + 5}); s.add({x + 10, y - 5}); break;
        case ArrowKind::Up: s.add({x - 10, y + 5}); s.add({x, y - 5}); s.add({x + 10, y + 5}); break;
        case ArrowKind::Right: s.add({x - 5, y - 10}); s.add({x + 5, y}); s.add({x - 5, y + 10}); break;
    }
    return s;
}

std::array<ArrowPlace, 8> ArrowPlaces(const DataPathPoints& p) {
    const int riserY = p[PtAluB].y - 16;
    return {{{ArrowKind::Down, {p[PtAluOut].x, p[PtAluOut].y + 10}},
             {ArrowKind::Down, {p[PtAluB].x, riserY}},
             {ArrowKind::Down, {p[PtAXFeed].x, riserY}},
             {ArrowKind::Up, {p[PtARRes].x, riserY}},
             {ArrowKind::Up, {p[PtResultL].x, riserY}},
             {ArrowKind::Up, {p[PtARRes].x, p[PtAluOut].y - 4}},
             {ArrowKind::Up, {p[PtResultL].x, p[PtAluOut].y - 4}},
             {ArrowKind::Right, {p[PtARRes].x + 40, p[PtAR].y}}}};
}

std::vector<Stroke> BusRibbonStrokes(bool active, int lines, int value, std::span<const Point> points) {
    std::vector<Stroke> out;
    const Polyline d = RibbonDirections(points);
    if (d.count == 0) return out;
    const int width = lines == 1 ? 3 : 1;
    for (int j = 0; j < lines; ++j) {
        Rgb colour = IdleColour;
        if (active) colour = ((value >> j) & 1) ? OneBitColour : ZeroBitColour;
        out.push_back({colour, width, RibbonLine(points, d, RibbonOffset(lines, j))});
    }
    return out;
}

std::vector<Stroke> GatePathStrokes(int gate, bool active, int value, int busLines, bool arrows,
                                    const DataPathPoints& pts) {
    const GatePath path = GatePathOf(gate);
    std::array<Point, 7> points{};
    for (int i = 0; i < path.count; ++i) points[i] = pts[path.ids[i]];
    // A single line shows bit 0 alone; for gates D and E GatePathValue gives just 0 or 1.
    const int lines = path.singleLine ? 1 : busLines;
    std::vector<Stroke> out = BusRibbonStrokes(
        active, lines, value, std::span<const Point>(points.data(), path.count));
    if (arrows && !out.empty()) {
        const Rgb pen = out.back().colour;
        for (const ArrowPlace& a : ArrowPlaces(pts))
            out.push_back({pen, 1, ArrowStrokes(a.at.x, a.at.y, a.kind)});
    }
    return out;
}

}  // namespace zk::display
