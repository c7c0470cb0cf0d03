#pragma once
// The designed bounds of the data-path panel's controls and the 39 anchor
// points of the bus drawing, in the panel's client coordinates. Plain numbers,
// no toolkit: the window places its widgets from these bounds.
#include <array>

namespace zk::display {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    bool operator==(const Bounds&) const = default;
};

// The centre of a control in its parent's coordinates; halves round down.
constexpr Point ControlCentre(const Bounds& b) {
    return {b.left + b.width / 2, b.top + b.height / 2};
}

// Designed bounds of the panel's controls. They never move or change size.
namespace panel {
inline constexpr Bounds EdOP{92, 38, 27, 21};
inline constexpr Bounds EdIP{92, 90, 27, 21};
inline constexpr Bounds EdBX{92, 142, 27, 21};
inline constexpr Bounds EdAX{92, 194, 27, 21};
inline constexpr Bounds EdDR{420, 162, 27, 21};
inline constexpr Bounds EdAR{420, 262, 27, 21};
inline constexpr Bounds PaALU{174, 248, 131, 57};
inline constexpr Bounds ShMinu{60, 12, 12, 4};  // inside PaALU
inline constexpr Bounds ShPlus{64, 8, 4, 12};   // inside PaALU
inline constexpr Bounds EdAL{52, 28, 27, 21};   // inside PaALU
inline constexpr Bounds PaSignF{93, 246, 25, 21};
inline constexpr Bounds PaSubtr{93, 282, 25, 21};
inline constexpr Bounds PaPlus1{212, 170, 25, 21};
inline constexpr Bounds RaTor{224, 10, 161, 51};
inline constexpr Bounds RaTakt{224, 66, 161, 51};
inline constexpr Bounds RaRam{416, 10, 97, 51};
inline constexpr Bounds BuTakt{176, 346, 129, 25};
inline constexpr Bounds BuStopp{64, 346, 97, 25};
inline constexpr Bounds TrZeit{336, 342, 185, 37};

inline constexpr int GateButtonSize = 23;
inline constexpr int GateLabelWidth = 23;
inline constexpr int GateLabelHeight = 16;
// Top-left corners of the gate buttons Tor_0 .. Tor_F and their number labels.
inline constexpr std::array<Point, 16> TorPos = {{{54, 193}, {136, 193}, {54, 141}, {136, 141},
                                                  {54, 89}, {136, 89}, {54, 37}, {250, 169},
                                                  {382, 261}, {354, 141}, {354, 181}, {488, 141},
                                                  {488, 181}, {136, 282}, {54, 245}, {136, 37}}};
inline constexpr std::array<Point, 16> LaTorPos = {{{54, 177}, {136, 177}, {54, 125}, {136, 125},
                                                    {54, 73}, {136, 73}, {54, 21}, {250, 153},
                                                    {382, 245}, {354, 125}, {354, 203}, {488, 125},
                                                    {488, 203}, {136, 266}, {54, 229}, {136, 21}}};

constexpr Bounds Tor(int gate) {
    return {TorPos[gate].x, TorPos[gate].y, GateButtonSize, GateButtonSize};
}
constexpr Bounds LaTor(int gate) {
    return {LaTorPos[gate].x, LaTorPos[gate].y, GateLabelWidth, GateLabelHeight};
}
}  // namespace panel

// The anchor points, in the order they are computed (later ones use earlier).
enum PointId : int {
    PtOP, PtIP, PtBX, PtAX, PtDR, PtAR, PtPlus1, PtSubtr, PtSubtrAlu, PtSF,
    PtAluA, PtAluB, PtAluOut, PtResult, PtResultL, PtResultR, PtDrJoinL, PtTor9, PtTorA,
    PtDrJoinR, PtTorB, PtTorC, PtRamB, PtRamC, PtSFTop, PtOPTop, PtAXRes, PtBXRes,
    PtIPRes, PtOPRes, PtAXFeed, PtBXFeed, PtIPFeed, PtOPFeed, PtPlus1Feed, PtARRes,
    PtTor9Feed, PtTorARes, PtSFRiser,
    PointCount
};

using DataPathPoints = std::array<Point, PointCount>;

// The points for the designed control bounds; ramGridLeft is the RAM grid's
// left edge, which is the panel's width because the panel starts at x = 0.
DataPathPoints ComputeDataPathPoints(int ramGridLeft);

}  // namespace zk::display
