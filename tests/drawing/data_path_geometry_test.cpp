// The anchor points of the bus drawing for the designed control bounds, and
// the layout of the window's regions on the first layout and on resizes.
#include <gtest/gtest.h>

#include "drawing/data_path_geometry.h"
#include "drawing/window_layout.h"

namespace zk::display {
namespace {

constexpr int P = 519;  // the panel's width = the RAM grid's left edge

struct Designed {
    PointId id;
    Point value;
};

const Designed DesignedPoints[PointCount] = {
    {PtOP, {105, 48}},       {PtIP, {105, 100}},      {PtBX, {105, 152}},
    {PtAX, {105, 204}},      {PtDR, {433, 172}},      {PtAR, {P, 272}},
    {PtPlus1, {224, 180}},   {PtSubtr, {105, 292}},   {PtSubtrAlu, {174, 292}},
    {PtSF, {105, 256}},      {PtAluA, {184, 248}},    {PtAluB, {295, 248}},
    {PtAluOut, {239, 305}},  {PtResult, {239, 329}},  {PtResultL, {28, 329}},
    {PtResultR, {329, 329}}, {PtDrJoinL, {398, 172}}, {PtTor9, {398, 152}},
    {PtTorA, {398, 192}},    {PtDrJoinR, {467, 172}}, {PtTorB, {467, 152}},
    {PtTorC, {467, 192}},    {PtRamB, {P, 152}},      {PtRamC, {P, 192}},
    {PtSFTop, {8, 0}},       {PtOPTop, {184, 0}},     {PtAXRes, {28, 204}},
    {PtBXRes, {28, 152}},    {PtIPRes, {28, 100}},    {PtOPRes, {28, 48}},
    {PtAXFeed, {184, 204}},  {PtBXFeed, {184, 152}},  {PtIPFeed, {184, 100}},
    {PtOPFeed, {184, 48}},   {PtPlus1Feed, {295, 180}}, {PtARRes, {329, 272}},
    {PtTor9Feed, {295, 152}}, {PtTorARes, {329, 192}}, {PtSFRiser, {8, 256}},
};

TEST(DataPathPoints, EveryPointHasItsDesignedValue) {
    const DataPathPoints pts = ComputeDataPathPoints(P);
    for (const Designed& d : DesignedPoints) {
        EXPECT_EQ(pts[d.id].x, d.value.x) << "point " << d.id;
        EXPECT_EQ(pts[d.id].y, d.value.y) << "point " << d.id;
    }
}

TEST(DataPathPoints, OnlyTheRamEndsFollowTheRamGrid) {
    const DataPathPoints a = ComputeDataPathPoints(P);
    const DataPathPoints b = ComputeDataPathPoints(P + 37);
    for (int i = 0; i < PointCount; ++i) {
        const bool ramEnd = i == PtAR || i == PtRamB || i == PtRamC;
        EXPECT_EQ(b[i].x, ramEnd ? a[i].x + 37 : a[i].x) << i;
        EXPECT_EQ(b[i].y, a[i].y) << i;
    }
}

TEST(ControlCentre, HalvesRoundDown) {
    EXPECT_EQ(ControlCentre({92, 38, 27, 21}), (Point{105, 48}));
    EXPECT_EQ(ControlCentre({0, 0, 1, 1}), (Point{0, 0}));
    EXPECT_EQ(ControlCentre({10, 20, 4, 6}), (Point{12, 23}));
}

TEST(GridSizes, ClientSizesFromRowsColumnsAndLines) {
    EXPECT_EQ(MpsClientHeight(20, 1), 126);
    EXPECT_EQ(RamClientHeight(20, 1), 378);
    const int asmCols[] = {30, 21, 21, 102};
    EXPECT_EQ(GridClientWidth(asmCols, 1), 178);
    EXPECT_EQ(OuterExtent(178, 2, true, 16), 198);
    EXPECT_EQ(OuterExtent(126, 2, false, 16), 130);
}

// A window client of 728 x 527 with grids of 130 (store height), 198 x 382 (RAM).
constexpr int CW = 728, CH = 527;
constexpr GridSizes Sizes{130, 198, 382};

WindowLayout FirstLayout() {
    WindowLayout l;
    l.FormResize(CW, CH, [] { return Sizes; });
    return l;
}

TEST(WindowLayout, FirstLayoutFillsTheClientArea) {
    const WindowLayout l = FirstLayout();
    const Regions& r = l.regions;
    EXPECT_TRUE(l.LayoutDone);
    EXPECT_EQ(r.grMps, (Bounds{4, 0, 509, 130}));
    EXPECT_EQ(r.paMain, (Bounds{0, 130, CW - 198, CH - 130}));
    EXPECT_EQ(r.grRam, (Bounds{CW - 198, CH - 382, 198, 382}));
    EXPECT_EQ(r.paMain.top, r.grMps.height);
    EXPECT_EQ(r.grRam.right(), CW);
    EXPECT_EQ(r.grRam.bottom(), CH);
    EXPECT_EQ(l.points[PtAR].x, r.paMain.width);
    EXPECT_EQ(l.points[PtRamB].x, r.paMain.width);
    EXPECT_EQ(l.points[PtRamC].x, r.paMain.width);
}

TEST(WindowLayout, TheGridsAreMeasuredOnlyOnce) {
    WindowLayout l;
    int measured = 0;
    auto measure = [&] { ++measured; return Sizes; };
    l.FormResize(CW, CH, measure);
    l.FormResize(CW + 50, CH + 50, measure);
    l.FormResize(CW, CH, measure);
    EXPECT_EQ(measured, 1);
    // Back at the first size, the layout is the first layout again.
    EXPECT_EQ(l.regions, FirstLayout().regions);
}

struct ResizeCase {
    const char* name;
    int dw, dh;
};

class WindowResize : public testing::TestWithParam<ResizeCase> {};

TEST_P(WindowResize, PanelAndRamGridKeepToTheBottomAndTheRamGridTakesTheWidth) {
    const ResizeCase c = GetParam();
    const WindowLayout first = FirstLayout();
    WindowLayout l = first;
    l.FormResize(CW + c.dw, CH + c.dh, [] { return GridSizes{1, 1, 1}; });
    const Regions& a = first.regions;
    const Regions& b = l.regions;
    // The panel keeps its size and left edge and moves down with the bottom.
    EXPECT_EQ(b.paMain, (Bounds{0, a.paMain.top + c.dh, a.paMain.width, a.paMain.height}));
    // The store grid grows in height only.
    EXPECT_EQ(b.grMps, (Bounds{4, 0, 509, a.grMps.height + c.dh}));
    // The RAM grid moves down and grows in width only.
    EXPECT_EQ(b.grRam, (Bounds{a.grRam.left, a.grRam.top + c.dh, a.grRam.width + c.dw, a.grRam.height}));
    // The points keep their panel coordinates.
    EXPECT_EQ(l.points, first.points);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowResize,
                         testing::Values(ResizeCase{"same", 0, 0}, ResizeCase{"taller", 0, 100},
                                         ResizeCase{"wider", 100, 0}, ResizeCase{"both", 192, 348}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zk::display
