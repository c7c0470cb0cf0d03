// The fixture's cycle bound: a run that never ends stops at it, and the test
// that made it fails instead of hanging.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "fixture.h"

namespace zk::test {
namespace {

TEST(Fixture, AnEndlessRunStopsAtTheBoundAndFailsTheTest) {
    for (const int speed : {-3, 0}) {
        EXPECT_NONFATAL_FAILURE(
            {
                Fixture f;
                f.selectAutomatic();
                f.setSpeed(speed);
                f.setRow(0, {G1, G7, G0}, "00");  // AX + 1, again and again
                f.selectRunMode(HaltRun);
                f.press();
                EXPECT_EQ(f.core.machine.AluClocks, FixtureCycleBound);
            },
            "it loops");
    }
}

}  // namespace
}  // namespace zk::test
