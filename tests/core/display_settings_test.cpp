// "&Bus-8-Bit" and "Ohne &Pfeile": check marks, line count and repaint.
#include <gtest/gtest.h>

#include "fixture.h"

namespace zk::test {
namespace {

TEST(DisplaySettings, StartWithEightLinesAndWithoutArrows) {
    Fixture m;
    // A set mark on this item means eight bus lines, and a set mark on the next one means that no
    // arrows are drawn.
    EXPECT_TRUE(m.core.Menu().bus8);
    EXPECT_TRUE(m.core.Menu().pfeil);
    EXPECT_EQ(m.core.display.BusLines, 8);
}

TEST(DisplaySettings, Bus8TogglesTheLineCountAndRepaintsIdle) {
    Fixture m;
    // Repaints are compared with this count, so those from building the fixture do not matter.
    const int repaints = m.host.repaints;
    m.core.display.MeBus_8Click();
    EXPECT_FALSE(m.core.Menu().bus8);
    // Without the mark the bus is drawn as a single line.
    EXPECT_EQ(m.core.display.BusLines, 1);
    EXPECT_EQ(m.host.repaints, repaints + 1);
    m.core.display.MeBus_8Click();
    EXPECT_TRUE(m.core.Menu().bus8);
    EXPECT_EQ(m.core.display.BusLines, 8);
    EXPECT_EQ(m.host.repaints, repaints + 2);
}

TEST(DisplaySettings, PfeilTogglesTheArrowsAndRepaints) {
    Fixture m;
    const int repaints = m.host.repaints;
    m.core.display.MePfeilClick();
    EXPECT_FALSE(m.core.Menu().pfeil);
    // The two settings are independent: the arrows leave the line count alone.
    EXPECT_EQ(m.core.display.BusLines, 8);
    EXPECT_EQ(m.host.repaints, repaints + 1);
    m.core.display.MePfeilClick();
    EXPECT_TRUE(m.core.Menu().pfeil);
}

TEST(DisplaySettings, TogglingDuringAPauseLeavesTheMachineAsItIs) {
    Fixture m;
    // Open gates and a register value stand for a half-prepared cycle; both clicks repaint, and
    // the repaint must not close gates or change registers.
    m.openGates({G1, G0});
    m.setReg(AX, 0x41);
    m.core.display.MeBus_8Click();
    m.core.display.MePfeilClick();
    EXPECT_TRUE(m.core.machine.GateOpen[G1]);
    EXPECT_TRUE(m.core.machine.GateOpen[G0]);
    EXPECT_EQ(m.core.machine.Regs[AX], 0x41);
}

}  // namespace
}  // namespace zk::test
