/*
 * Derives the anchor points of the bus drawing from the fixed control bounds and the one variable
 * input, the RAM grid's left edge. Points on a common vertical or horizontal take that coordinate
 * from each other, which keeps the segments of the gate paths parallel to the axes, as
 * RibbonDirections requires.
 */
#include "drawing/data_path_geometry.h"

namespace zk::display {

DataPathPoints ComputeDataPathPoints(int ramGridLeft) {
    using namespace panel;
    DataPathPoints p{};
    auto C = ControlCentre;
    p[PtOP] = C(EdOP);
    p[PtIP] = C(EdIP);
    p[PtBX] = C(EdBX);
    p[PtAX] = C(EdAX);
    p[PtDR] = C(EdDR);
    // Only this point, PtRamB and PtRamC follow ramGridLeft; the others stay put when the window
    // is resized.
    p[PtAR] = {ramGridLeft, C(EdAR).y};
    p[PtPlus1] = C(PaPlus1);
    p[PtSubtr] = C(PaSubtr);
    p[PtSubtrAlu] = {PaALU.left, p[PtSubtr].y};
    p[PtSF] = C(PaSignF);
    p[PtAluA] = {PaALU.left + 10, PaALU.top};
    p[PtAluB] = {PaALU.right() - 10, PaALU.top};
    p[PtAluOut] = {PaALU.left + PaALU.width / 2, PaALU.bottom()};
    p[PtResult] = {p[PtAluOut].x, p[PtAluOut].y + 24};
    p[PtResultL] = {28, p[PtResult].y};
    p[PtResultR] = {PaALU.right() + 24, p[PtResult].y};
    // The middle of the gap between button and field: (377 + 420) / 2 = 398.
    p[PtDrJoinL] = {(Tor(9).right() + EdDR.left) / 2, p[PtDR].y};
    p[PtTor9] = {p[PtDrJoinL].x, C(Tor(9)).y};
    p[PtTorA] = {p[PtDrJoinL].x, C(Tor(10)).y};
    p[PtDrJoinR] = {(EdDR.right() + Tor(11).left) / 2, p[PtDR].y};
    p[PtTorB] = {p[PtDrJoinR].x, C(Tor(11)).y};
    p[PtTorC] = {p[PtDrJoinR].x, C(Tor(12)).y};
    p[PtRamB] = {ramGridLeft, C(Tor(11)).y};
    p[PtRamC] = {ramGridLeft, C(Tor(12)).y};
    p[PtSFTop] = {8, 0};
    p[PtOPTop] = {p[PtAluA].x, 0};
    // A corner takes its x from the vertical it lies on and its y from the control it serves, so
    // both points must be set before it.
    p[PtAXRes] = {p[PtResultL].x, p[PtAX].y};
    p[PtBXRes] = {p[PtResultL].x, p[PtBX].y};
    p[PtIPRes] = {p[PtResultL].x, p[PtIP].y};
    p[PtOPRes] = {p[PtResultL].x, p[PtOP].y};
    p[PtAXFeed] = {p[PtAluA].x, p[PtAX].y};
    p[PtBXFeed] = {p[PtAluA].x, p[PtBX].y};
    p[PtIPFeed] = {p[PtAluA].x, p[PtIP].y};
    p[PtOPFeed] = {p[PtAluA].x, p[PtOP].y};
    p[PtPlus1Feed] = {p[PtAluB].x, p[PtPlus1].y};
    p[PtARRes] = {p[PtResultR].x, p[PtAR].y};
    p[PtTor9Feed] = {p[PtAluB].x, p[PtTor9].y};
    p[PtTorARes] = {p[PtResultR].x, p[PtTorA].y};
    p[PtSFRiser] = {p[PtSFTop].x, p[PtSF].y};
    return p;
}

}  // namespace zk::display
