// The strokes of one gate's drawing: ribbon colours by bit, single lines of
// gates D and E, the value each gate shows, and the arrowheads.
#include <gtest/gtest.h>

#include "drawing/data_path_drawing.h"

namespace zk::display {
namespace {

// The width 519 is also the x of the paths' RAM ends. The tests below share these points and only
// read them.
const DataPathPoints Pts = ComputeDataPathPoints(519);

// The order of the arguments is the order of the array. All are plain ints, so two swapped
// registers still compile and show up only as a wrong value at some gate.
std::array<std::int32_t, 7> Regs(int ax, int bx, int ip, int op, int ar, int dr, int al) {
    return {ax, bx, ip, op, ar, dr, al};
}

TEST(GatePath, EveryPathIsHorizontalAndVerticalSegments) {
    for (int g = 0; g < 16; ++g) {
        const GatePath path = GatePathOf(g);
        // Two points make the first segment; with fewer, the loop below would check nothing and
        // pass.
        ASSERT_GE(path.count, 2) << g;
        for (int i = 1; i < path.count; ++i) {
            const Point a = Pts[path.ids[i - 1]], b = Pts[path.ids[i]];
            EXPECT_TRUE(a.x == b.x || a.y == b.y) << "gate " << g << " segment " << i;
        }
        EXPECT_EQ(path.singleLine, g == 0xD || g == 0xE) << g;
    }
}

TEST(GatePath, ValueShownByEachGate) {
    // Seven different values, so a wrong entry shows which register was read instead: 0x77 at
    // gates 0, 2, 4, 6 and A is al. Gates 7 and D give 1, which no register holds here.
    const auto r = Regs(0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77);
    const int expected[16] = {0x77, 0x11, 0x77, 0x22, 0x77, 0x33, 0x77, 1,
                              0x55, 0x66, 0x77, 0x66, 0x66, 1,    0,    0x44};
    for (int g = 0; g < 16; ++g) EXPECT_EQ(GatePathValue(g, r), expected[g]) << g;
    // Gate E gives bit 7 of ax: 0x80 has it set and gives 1, 0x7F is the largest byte without it
    // and gives 0.
    EXPECT_EQ(GatePathValue(0xE, Regs(0x80, 0, 0, 0, 0, 0, 0)), 1);
    EXPECT_EQ(GatePathValue(0xE, Regs(0x7F, 0, 0, 0, 0, 0, 0)), 0);
}

TEST(GatePathStrokes, ActiveEightLinesShowEachBitInItsColour) {
    // 0x81 is 1000 0001 in binary, so just the two outermost lines, bits 0 and 7, carry a one.
    const auto s = GatePathStrokes(1, true, 0x81, 8, false, Pts);
    ASSERT_EQ(s.size(), 8u);
    for (int j = 0; j < 8; ++j) {
        EXPECT_EQ(s[j].colour, (j == 0 || j == 7) ? OneBitColour : ZeroBitColour) << j;
        EXPECT_EQ(s[j].width, 1);
    }
    // Bit 0 runs 7 pixels below the first, horizontal segment from AX.
    EXPECT_EQ(s[0].line.points()[0], (Point{105, 211}));
    // Bit 7 lies on the other side of the path: AX is at y 204, so 204 - 7 = 197, against 204 + 7
    // = 211 for bit 0.
    EXPECT_EQ(s[7].line.points()[0], (Point{105, 197}));
}

TEST(GatePathStrokes, IdleIsBlack) {
    // With 0xFF every line carries a one, so black can come only from the idle state. Arrowheads
    // are switched on and have to be black as well.
    for (const Stroke& st : GatePathStrokes(0xA, false, 0xFF, 8, true, Pts))
        EXPECT_EQ(st.colour, IdleColour);
}

// The value is handed to GatePathStrokes directly, not worked out from registers; for gate E, 1
// therefore stands for a negative ax.
struct SingleCase {
    const char* name;
    int gate, busLines, value;
    Rgb colour;
};

class SingleLine : public testing::TestWithParam<SingleCase> {};

TEST_P(SingleLine, OneThickLineColouredByBit0) {
    const SingleCase c = GetParam();
    // A line is single for either of two reasons: the bus is set to one line, or the gate is D or
    // E, which stay single with eight bus lines. Bit 0 alone decides the colour, so 0x80 counts as
    // a zero here.
    const auto s = GatePathStrokes(c.gate, true, c.value, c.busLines, false, Pts);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].width, 3);
    EXPECT_EQ(s[0].colour, c.colour);
    // The single line lies on the path.
    const GatePath path = GatePathOf(c.gate);
    for (int i = 0; i < path.count; ++i) EXPECT_EQ(s[0].line.points()[i], Pts[path.ids[i]]);
}

// The lambda makes each name the suffix of its test, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SingleLine,
    testing::Values(SingleCase{"bus1_0x80_red", 1, 1, 0x80, ZeroBitColour},
                    SingleCase{"bus1_0x01_yellow", 1, 1, 0x01, OneBitColour},
                    SingleCase{"gateD_always_single", 0xD, 8, 1, OneBitColour},
                    SingleCase{"gateE_negative_yellow", 0xE, 8, 1, OneBitColour},
                    SingleCase{"gateE_positive_red", 0xE, 8, 0, ZeroBitColour}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GatePathStrokes, Gate7CarriesOneOnlyBit0Yellow) {
    const auto s = GatePathStrokes(7, true, GatePathValue(7, Regs(0, 0, 0, 0, 0, 0, 0)), 8, false, Pts);
    ASSERT_EQ(s.size(), 8u);
    for (int j = 0; j < 8; ++j) EXPECT_EQ(s[j].colour, j == 0 ? OneBitColour : ZeroBitColour) << j;
}

TEST(Arrows, DesignedPlacesAndShapes) {
    const auto a = ArrowPlaces(Pts);
    const ArrowPlace expected[8] = {
        {ArrowKind::Down, {239, 315}}, {ArrowKind::Down, {295, 232}}, {ArrowKind::Down, {184, 232}},
        {ArrowKind::Up, {329, 232}},   {ArrowKind::Up, {28, 232}},    {ArrowKind::Up, {329, 301}},
        {ArrowKind::Up, {28, 301}},    {ArrowKind::Right, {369, 272}}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(a[i].kind, expected[i].kind) << i;
        EXPECT_EQ(a[i].at, expected[i].at) << i;
    }
    // The place is the middle of the head, not its tip: the tip lies 5 pixels ahead, at y 65, and
    // both wings start 5 behind it and 10 to either side.
    const Polyline down = ArrowStrokes(50, 60, ArrowKind::Down);
    ASSERT_EQ(down.count, 3);
    EXPECT_EQ(down.p[0], (Point{40, 55}));
    EXPECT_EQ(down.p[1], (Point{50, 65}));
    EXPECT_EQ(down.p[2], (Point{60, 55}));
    const Polyline up = ArrowStrokes(50, 60, ArrowKind::Up);
    EXPECT_EQ(up.p[1], (Point{50, 55}));
    EXPECT_EQ(up.p[0], (Point{40, 65}));
    const Polyline right = ArrowStrokes(50, 60, ArrowKind::Right);
    EXPECT_EQ(right.p[0], (Point{45, 50}));
    EXPECT_EQ(right.p[1], (Point{55, 60}));
    EXPECT_EQ(right.p[2], (Point{45, 70}));
    // A kind without a shape gives an empty line, so nothing is drawn for it.
    EXPECT_EQ(ArrowStrokes(50, 60, static_cast<ArrowKind>(3)).count, 0);
}

TEST(Arrows, FollowThePathUnlessSwitchedOffInTheColourOfTheLastLine) {
    EXPECT_EQ(GatePathStrokes(1, true, 0x81, 8, false, Pts).size(), 8u);
    // The eight arrowheads come after the path's lines and share the colour of the last line
    // drawn: 8 + 8 strokes here, 1 + 8 with one bus line. For 0x01 the last of eight lines is bit
    // 7, a zero; the single line is bit 0, a one.
    const auto s8 = GatePathStrokes(1, true, 0x01, 8, true, Pts);
    ASSERT_EQ(s8.size(), 16u);
    for (int i = 8; i < 16; ++i) {
        EXPECT_EQ(s8[i].colour, ZeroBitColour) << "bit 7 of 01 is red";
        EXPECT_EQ(s8[i].width, 1);
    }
    const auto s1 = GatePathStrokes(1, true, 0x01, 1, true, Pts);
    ASSERT_EQ(s1.size(), 9u);
    EXPECT_EQ(s1.back().colour, OneBitColour);  // bit 0 with one line
    for (const Stroke& st : GatePathStrokes(1, false, 0x01, 8, true, Pts)) EXPECT_EQ(st.colour, IdleColour);
}

}  // namespace
}  // namespace zk::display
