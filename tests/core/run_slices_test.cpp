// A host that cannot process its pending messages inside a call (a web page)
// runs a run without timer in slices: the press returns at once and the host
// calls RunSlice until it answers false, handling its events between the
// calls. The run must end as the loop ends it, whatever the events were.
#include <gtest/gtest.h>

#include <functional>

#include "fixture.h"

namespace zk::test {
namespace {

struct SlicingHost : RecordingHost {
    bool slices = false;
    int started = 0;
    bool runsInSlices() const override { return slices; }
    void untimedRunStarted() override { ++started; }
};

// Rows 00..02 add 1 to AX and loop; automatic control without timer.
struct ClockRun {
    SlicingHost host;
    Simulator core{host};
    int passes = 0;

    ClockRun(bool slices, int runMode, int speed) {
        host.slices = slices;
        core.StartUp();
        core.run.SelectRaTor(0);
        core.run.SetTrZeitPosition(speed);
        core.run.PollCycles = 16;
        for (int row = 0; row < 3; ++row) {
            for (int g : {G1, G7, G0}) core.machine.SetMpsGate(g, row, true);
            core.machine.Mps[row].SetFa(row == 2 ? "00" : ByteToHex(row + 1));
        }
        core.run.SelectRaTakt(runMode);
    }

    // Presses the clock; event(core, pass) runs after each pass of the loop:
    // inside it where the loop runs, between the slices where it is sliced
    // (after the last one too, where a press starts the next run).
    void press(const std::function<void(Simulator&, int)>& event) {
        if (!host.slices) host.onPending = [&] { event(core, ++passes); };
        const int before = host.started;
        core.run.BuTaktClick();
        if (!host.slices) return;
        EXPECT_EQ(host.started, before + 1);
        for (int guard = 0;; ++guard) {
            const bool more = core.run.RunSlice();
            const int runs = host.started;
            event(core, ++passes);
            if (!more && host.started == runs) break;
            ASSERT_LT(guard, 10'000'000) << "the run never ended";
        }
    }
};

struct Case {
    const char* name;
    int runMode;
    int speed;
    std::function<void(Simulator&, int)> event;
};

TEST(RunSlices, EndLikeTheLoopWhateverComesBetweenTheSteps) {
    const Case cases[] = {
        {"Stop after some steps", HaltRun, 0, [](Simulator& c, int pass) { if (pass == 25) c.run.BuStoppClick(); }},
        {"Stop in a batched run", HaltRun, -3, [](Simulator& c, int pass) { if (pass == 9) c.run.BuStoppClick(); }},
        {"held Space, then Stop", HaltRun, -3,
         [](Simulator& c, int pass) {
             if (pass < 300) c.run.BuTaktClick();
             else c.run.BuStoppClick();
         }},
        {"a press during an instruction", InstructionRun, 0,
         [](Simulator& c, int pass) { if (pass == 2) c.run.BuTaktClick(); }},
        {"a press while the run ends", InstructionRun, 0,
         [](Simulator& c, int) { if (c.run.BuTakt.enabled && c.machine.AluClocks < 4) c.run.BuTaktClick(); }},
        {"a press together with Stop", HaltRun, 0,
         [](Simulator& c, int pass) {
             if (pass == 10) {
                 c.run.BuTaktClick();
                 c.run.BuStoppClick();
             }
         }},
        {"single phases chosen", HaltRun, 0, [](Simulator& c, int pass) { if (pass == 7) c.run.SelectRaTakt(PhaseRun); }},
        {"a step back asked for", HaltRun, 0, [](Simulator& c, int pass) { if (pass == 12) c.run.MeZurueckClick(); }},
        {"an edit between the steps", HaltRun, 0,
         [](Simulator& c, int pass) {
             if (pass == 5) c.fields.EdRegTyped(BX, "7F");
             if (pass == 30) c.run.BuStoppClick();
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ClockRun looped(false, k.runMode, k.speed), sliced(true, k.runMode, k.speed);
        looped.press(k.event);
        sliced.press(k.event);
        EXPECT_EQ(sliced.core.machine, looped.core.machine);
        EXPECT_EQ(sliced.host.pendingCalls, looped.host.pendingCalls);
        EXPECT_EQ(sliced.core.run.BuTakt.caption, looped.core.run.BuTakt.caption);
        EXPECT_TRUE(sliced.core.run.BuTakt.enabled);
        EXPECT_FALSE(sliced.core.run.Timer.enabled);
        EXPECT_EQ(sliced.core.History().Size(), looped.core.History().Size());
        // And then the user goes on: the next press runs the same in both.
        looped.host.onPending = nullptr;
        looped.core.run.SelectRaTakt(CycleRun);
        sliced.core.run.SelectRaTakt(CycleRun);
        looped.press([](Simulator&, int) {});
        sliced.press([](Simulator&, int) {});
        EXPECT_EQ(sliced.core.machine, looped.core.machine);
    }
}

TEST(RunSlices, ASliceAfterTheRunEndedDoesNothing) {
    ClockRun sliced(true, CycleRun, 0);
    sliced.press([](Simulator&, int) {});
    const Machine before = sliced.core.machine;
    EXPECT_FALSE(sliced.core.run.RunSlice());
    EXPECT_EQ(sliced.core.machine, before);
}

}  // namespace
}  // namespace zk::test
