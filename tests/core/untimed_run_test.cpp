// Presses that arrive between the steps of a run without timer (the Space
// key, auto-repeated while held) are carried on by the running loop: the run
// ends as a nested press would end it, without deepening the call stack.
#include <gtest/gtest.h>

#include "fixture.h"

namespace zk::test {
namespace {

// Automatic control without timer; rows 00..02 add 1 to AX, row 02 jumps back
// to row 00, so "1 Befehl" runs three cycles and "bis Halt" never halts.
struct LoopFixture : Fixture {
    int depth = 0;
    int maxDepth = 0;

    explicit LoopFixture(int runMode, int speed = 0) {
        selectAutomatic();
        setSpeed(speed);
        setRow(0x00, {G1, G7, G0}, "01");
        setRow(0x01, {G1, G7, G0}, "02");
        setRow(0x02, {G1, G7, G0}, "00");
        selectRunMode(runMode);
    }
    // Runs `event` from the pending-message hook, measuring how deep such
    // hooks nest while it does.
    void onStep(std::function<void()> event) {
        host.onPending = [this, event] {
            ++depth;
            if (depth > maxDepth) maxDepth = depth;
            event();
            --depth;
        };
    }
    bool ended() const { return core.run.BuTakt.enabled && !core.run.Timer.enabled; }
};

TEST(UntimedRun, HeldSpaceDuringAnEndlessRunNeitherNestsNorHangsAndStopEndsIt) {
    LoopFixture m(HaltRun, -3);
    int presses = 0;
    m.onStep([&] {
        if (presses < 5000)
            ++presses, m.core.run.BuTaktClick();
        else
            m.core.run.BuStoppClick();
    });
    m.press();
    EXPECT_EQ(presses, 5000);
    EXPECT_EQ(m.maxDepth, 1);  // no press ran a loop of its own inside the run
    EXPECT_TRUE(m.ended());
    for (int g = 0; g < GateCount; ++g) EXPECT_FALSE(m.core.machine.GateOpen[g]) << g;
    EXPECT_EQ(m.core.fields.RegFields[AX].text, ByteToHex(m.core.machine.Regs[AX]));
}

TEST(UntimedRun, APressDuringAnInstructionRestartsItAtRow00) {
    LoopFixture m(InstructionRun);
    bool pressed = false;
    m.onStep([&] {
        // After the bus clock of row 00: the press starts over at row 00.
        if (!pressed && m.core.machine.AluClocks == 1 && !m.core.machine.BusPhaseNext) {
            pressed = true;
            m.core.run.BuTaktClick();
        }
    });
    const int repaints = m.host.repaints;
    m.press();
    // Row 00 once, then rows 00, 01, 02 for the second press.
    EXPECT_EQ(m.core.machine.AluClocks, 4u);
    EXPECT_EQ(m.core.machine.Regs[AX], 4);
    EXPECT_EQ(m.core.machine.MicroAddr, 1);
    EXPECT_EQ(m.maxDepth, 1);
    EXPECT_TRUE(m.ended());
    EXPECT_GE(m.host.repaints, repaints + 1);
}

TEST(UntimedRun, APressWhileTheRunEndsStartsTheNextRun) {
    LoopFixture m(InstructionRun);
    bool pressed = false;
    m.onStep([&] {
        // The run has just ended (EndCycle enabled the button).
        if (!pressed && m.core.run.BuTakt.enabled) {
            pressed = true;
            m.core.run.BuTaktClick();
        }
    });
    m.press();
    EXPECT_TRUE(pressed);
    EXPECT_EQ(m.core.machine.AluClocks, 6u);
    EXPECT_EQ(m.core.machine.Regs[AX], 6);
    EXPECT_EQ(m.maxDepth, 1);
    EXPECT_TRUE(m.ended());
}

TEST(UntimedRun, APressTogetherWithStopEndsTheRun) {
    LoopFixture m(HaltRun);
    int steps = 0;
    m.onStep([&] {
        if (++steps == 10) {
            m.core.run.BuTaktClick();
            m.core.run.BuStoppClick();
        }
    });
    m.press();
    EXPECT_TRUE(m.ended());
    EXPECT_EQ(m.core.machine.Regs[AL], 0);
    for (int g = 0; g < GateCount; ++g) EXPECT_FALSE(m.core.machine.GateOpen[g]) << g;
}

TEST(UntimedRun, SwitchingToSinglePhasesDuringTheRunEndsIt) {
    LoopFixture m(HaltRun);
    int steps = 0;
    m.onStep([&] {
        if (++steps == 7) m.core.run.SelectRaTakt(PhaseRun);
    });
    m.press();  // an endless run: returns only because the loop ends
    EXPECT_TRUE(m.ended());
    EXPECT_EQ(m.core.run.BuTakt.caption, "Bus-&Takt");
    for (int g = 0; g < GateCount; ++g) EXPECT_FALSE(m.core.machine.GateOpen[g]) << g;
    // The next press runs one phase as usual.
    m.core.run.BuTaktClick();
    EXPECT_TRUE(m.core.run.Timer.enabled);
}

TEST(UntimedRun, ATimedRunIsNotFolded) {
    LoopFixture m(InstructionRun, 1);
    m.core.run.BuTaktClick();
    EXPECT_TRUE(m.core.run.Timer.enabled);
    m.core.run.BuTaktClick();  // Space during a timed run restarts it at row 00
    EXPECT_EQ(m.core.machine.AluClocks, 2u);
    m.runTimer();
    // The first ALU clock of row 00 got no bus clock: rows 00, 01, 02 count.
    EXPECT_EQ(m.core.machine.Regs[AX], 3);
    EXPECT_TRUE(m.ended());
}

}  // namespace
}  // namespace zk::test
