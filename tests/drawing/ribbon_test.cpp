// Ribbon offsets of the bus drawing: straight runs, every corner direction,
// one line and eight lines.
#include <gtest/gtest.h>

#include <vector>

#include "drawing/ribbon.h"

namespace zk::display {
namespace {

// For each point of the path, d holds the expected step for an offset of 1; a line's point is the
// path's point plus its offset times this step.
struct DirectionCase {
    const char* name;
    std::vector<Point> path;
    std::vector<Point> d;
};

class RibbonDirectionsTest : public testing::TestWithParam<DirectionCase> {};

TEST_P(RibbonDirectionsTest, OffsetsArePerpendicularAndMitredAtCorners) {
    const DirectionCase& c = GetParam();
    const Polyline d = RibbonDirections(c.path);
    // Stops on a wrong count, since the loop below indexes c.d by d.count.
    ASSERT_EQ(d.count, static_cast<int>(c.d.size()));
    for (int i = 0; i < d.count; ++i) {
        EXPECT_EQ(d.p[i].x, c.d[i].x) << "point " << i;
        EXPECT_EQ(d.p[i].y, c.d[i].y) << "point " << i;
    }
}

// A lone segment steps down or to the right, whichever way it runs. At a corner the step is the
// sum of both segments' steps, and the second segment's sign is chosen so that a line stays on the
// same side of the path. East then south gives (0, 1) + (-1, 0) = (-1, 1), although south alone
// would step (1, 0).
INSTANTIATE_TEST_SUITE_P(
    Cases, RibbonDirectionsTest,
    testing::Values(
        DirectionCase{"east", {{0, 0}, {10, 0}}, {{0, 1}, {0, 1}}},
        DirectionCase{"west", {{10, 0}, {0, 0}}, {{0, 1}, {0, 1}}},
        DirectionCase{"south", {{0, 0}, {0, 10}}, {{1, 0}, {1, 0}}},
        DirectionCase{"north", {{0, 10}, {0, 0}}, {{1, 0}, {1, 0}}},
        DirectionCase{"east_then_south", {{0, 0}, {10, 0}, {10, 10}}, {{0, 1}, {-1, 1}, {-1, 0}}},
        DirectionCase{"east_then_north", {{0, 10}, {10, 10}, {10, 0}}, {{0, 1}, {1, 1}, {1, 0}}},
        DirectionCase{"west_then_south", {{10, 0}, {0, 0}, {0, 10}}, {{0, 1}, {1, 1}, {1, 0}}},
        DirectionCase{"west_then_north", {{10, 10}, {0, 10}, {0, 0}}, {{0, 1}, {-1, 1}, {-1, 0}}},
        DirectionCase{"south_then_east", {{0, 0}, {0, 10}, {10, 10}}, {{1, 0}, {1, -1}, {0, -1}}},
        DirectionCase{"north_then_west", {{10, 10}, {10, 0}, {0, 0}}, {{1, 0}, {1, -1}, {0, -1}}},
        DirectionCase{"south_then_west", {{10, 0}, {10, 10}, {0, 10}}, {{1, 0}, {1, 1}, {0, 1}}},
        DirectionCase{"north_then_east", {{0, 10}, {0, 0}, {10, 0}}, {{1, 0}, {1, 1}, {0, 1}}},
        // The sign path: down, left, up (two corners, the second keeps the first's turn).
        DirectionCase{"south_west_north",
                      {{105, 204}, {105, 256}, {8, 256}, {8, 0}},
                      {{1, 0}, {1, 1}, {-1, 1}, {-1, 0}}},
        DirectionCase{"one_point_is_no_path", {{3, 3}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RibbonOffset, EightLinesTwoPixelsApartOneLineOnThePath) {
    // The offsets are 7 - 2 * j, symmetric about the path. All are odd, so none of eight lines
    // lies on the path itself.
    const int eight[] = {7, 5, 3, 1, -1, -3, -5, -7};
    for (int j = 0; j < 8; ++j) EXPECT_EQ(RibbonOffset(8, j), eight[j]) << j;
    EXPECT_EQ(RibbonOffset(1, 0), 0);
}

TEST(RibbonLine, LinesKeepTheirDistanceAndOrderAroundACorner) {
    // AX into ALU input A: east, then south.
    const std::vector<Point> path = {{105, 204}, {184, 204}, {184, 248}};
    // The steps here are (0, 1), (-1, 1) and (-1, 0).
    const Polyline d = RibbonDirections(path);
    // Offset 7 moves the corner (184, 204) by (-7, 7) to (177, 211); offset -7 moves it by (7, -7)
    // to (191, 197). The two lines stay 14 pixels apart on both segments and do not cross.
    const Polyline bit0 = RibbonLine(path, d, RibbonOffset(8, 0));
    const Polyline bit7 = RibbonLine(path, d, RibbonOffset(8, 7));
    EXPECT_EQ(bit0.points()[0], (Point{105, 211}));  // 7 below the first segment
    EXPECT_EQ(bit0.points()[1], (Point{177, 211}));  // the inner side of the bend
    EXPECT_EQ(bit0.points()[2], (Point{177, 248}));
    EXPECT_EQ(bit7.points()[0], (Point{105, 197}));
    EXPECT_EQ(bit7.points()[1], (Point{191, 197}));
    EXPECT_EQ(bit7.points()[2], (Point{191, 248}));
    // One line lies on the path itself.
    const Polyline single = RibbonLine(path, d, RibbonOffset(1, 0));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(single.points()[i], path[i]);
}

}  // namespace
}  // namespace zk::display
