// Runs without timer at the speeds that show no gates go in batches; a host
// that must see every step gets the step-by-step engine. Both leave the same
// state and the same history to step back through: compared on random
// microprograms, RAM, registers and breakpoints, over long runs that cross
// many batches and the polls between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "fixture.h"
#include "shell/key_message.h"

namespace zk::test {
namespace {

// Random store rows, RAM and registers: gates open at one of three densities,
// follow-up addresses mostly to the next row, else to the row itself (halt),
// to row 00, empty (read as 00) or anywhere.
struct RandomMachine {
    std::array<GateSet, 256> gates{};
    std::array<std::string, 256> fa;
    std::array<std::uint8_t, 256> ram{};
    std::array<int, 6> regs{};
    Breakpoints breaks;

    // With `marks` rows and as many instruction addresses marked as breakpoints.
    RandomMachine(unsigned seed, int rows, int marks) {
        std::mt19937 rnd(seed);
        const auto below = [&](unsigned n) { return static_cast<int>(rnd() % n); };
        for (int r = 0; r < 256; ++r) {
            fa[r] = ByteToHex((r + 1) % 256);
            if (r >= rows) continue;
            const int density = 1 + below(3);  // in eighths
            for (int g = 0; g < GateCount; ++g)
                if (below(8) < density) gates[r] |= GateBit[g];
            const int kind = below(20);
            if (kind < 3)
                fa[r] = ByteToHex(r);
            else if (kind < 5)
                fa[r] = "00";
            else if (kind < 6)
                fa[r] = "";
            else if (kind < 10)
                fa[r] = ByteToHex(below(4) == 0 ? below(256) : below(rows));
        }
        for (auto& b : ram) b = static_cast<std::uint8_t>(below(256));
        for (int& v : regs) v = below(256);
        for (int i = 0; i < marks; ++i) {
            breaks.rows.set(below(std::min(rows, 8)));
            breaks.addresses.set(below(256));
        }
    }

};

struct Engines {
    Fixture batched;
    struct Stepped {
        RecordingHost host;
        Simulator core{host};
        // It must see every step, as a trace writer does.
        Stepped() {
            host.everyStep = true;
            core.StartUp();
        }
    } stepped;
};

void Prepare(Simulator& core, const RandomMachine& random, int speed, int runMode, std::uint64_t bound,
             std::uint64_t pollCycles) {
    core.run.SelectRaTor(0);
    core.run.SetTrZeitPosition(speed);
    for (int r = 0; r < 256; ++r) {
        core.machine.Mps[r].Gates = random.gates[r];
        core.machine.SetMpsFa(r, random.fa[r]);
    }
    for (int a = 0; a < 256; ++a) core.machine.EnterRam(a, random.ram[a]);
    for (int reg = AX; reg <= DR; ++reg) core.fields.SetFieldText(reg, ByteToHex(random.regs[reg]));
    // As after saving: the run's first RAM write marks the RAM modified, and
    // a step back to before it unmarks it.
    core.files.RamModified = false;
    core.run.SelectRaTakt(runMode);
    core.run.Breaks = random.breaks;
    core.run.CycleBound = bound;
    core.run.PollCycles = pollCycles;
}

void Press(Simulator& core) {
    core.run.BuTaktClick();
    while (core.run.Timer.enabled) core.run.TimerTimer();
}

void ExpectSameState(const Simulator& batched, const Simulator& stepped, const std::string& what) {
    EXPECT_TRUE(batched.machine == stepped.machine) << what;
    EXPECT_EQ(batched.machine.AluClocks, stepped.machine.AluClocks) << what;
    EXPECT_EQ(batched.machine.MicroAddr, stepped.machine.MicroAddr) << what;
    EXPECT_EQ(batched.machine.Regs, stepped.machine.Regs) << what;
    EXPECT_EQ(batched.machine.Ram, stepped.machine.Ram) << what;
    EXPECT_EQ(batched.run.StopRequested, stepped.run.StopRequested) << what;
    EXPECT_EQ(batched.run.LastBreak, stepped.run.LastBreak) << what;
    EXPECT_EQ(batched.run.LaHalt, stepped.run.LaHalt) << what;
    EXPECT_EQ(batched.run.BuTakt.enabled, stepped.run.BuTakt.enabled) << what;
    EXPECT_EQ(batched.files.RamModified, stepped.files.RamModified) << what;
    for (int reg = 0; reg < RegCount; ++reg)
        EXPECT_EQ(batched.fields.RegFields[reg].text, stepped.fields.RegFields[reg].text) << what << " " << reg;
    EXPECT_EQ(batched.fields.PaSignF, stepped.fields.PaSignF) << what;
    EXPECT_TRUE(batched.ram.GrRam.Cells == stepped.ram.GrRam.Cells) << what;
    EXPECT_EQ(batched.ram.GrRam.Current, stepped.ram.GrRam.Current) << what;
    EXPECT_EQ(batched.store.GrMps.Current, stepped.store.GrMps.Current) << what;
}

}  // namespace

TEST(BatchedRun, EndsInTheStateOfTheStepByStepEngineOnRandomPrograms) {
    const struct {
        int speed;
        int runMode;
        int presses;
        std::uint64_t bound;       // cycles of all presses together
        std::uint64_t pollCycles;  // the batched engine polls at least this often
        int rows;                  // rows of the store that are not empty
        int marks;                 // rows and instruction addresses marked as breakpoints
    } cases[] = {
        {-3, HaltRun, 1, 300'000, 1u << 18, 256, 0},
        {-3, HaltRun, 3, 300'000, 1000, 16, 0},
        {-3, HaltRun, 5, 50'000, 1, 4, 0},  // a poll after every cycle
        {-3, InstructionRun, 40, 200'000, 777, 64, 0},
        {-3, CycleRun, 25, 1'000, 1u << 18, 16, 0},
        {-3, HaltRun, 30, 300'000, 1u << 18, 64, 2},
        {-3, InstructionRun, 30, 300'000, 100, 256, 3},
        {-2, HaltRun, 2, 20'000, 333, 64, 0},
        {-2, InstructionRun, 20, 20'000, 1u << 18, 16, 0},
        {-2, HaltRun, 20, 20'000, 1u << 18, 16, 2},
        {-1, HaltRun, 2, 20'000, 5, 256, 0},
        {-1, InstructionRun, 20, 20'000, 1u << 18, 4, 0},
        {-1, HaltRun, 20, 20'000, 1u << 18, 64, 2},
    };
    for (const auto& c : cases) {
        std::uint64_t longest = 0;
        int breakStops = 0;
        for (unsigned seed = 1; seed <= 12; ++seed) {
            const std::string what = "speed " + std::to_string(c.speed) + " mode " + std::to_string(c.runMode) +
                                     " rows " + std::to_string(c.rows) + " seed " + std::to_string(seed);
            const RandomMachine random(seed * 7919 + static_cast<unsigned>(c.rows), c.rows, c.marks);
            Engines e;
            Prepare(e.batched.core, random, c.speed, c.runMode, c.bound, c.pollCycles);
            Prepare(e.stepped.core, random, c.speed, c.runMode, c.bound, c.pollCycles);
            ExpectSameState(e.batched.core, e.stepped.core, what + " before");
            for (int p = 0; p < c.presses && e.batched.core.machine.AluClocks < c.bound; ++p) {
                Press(e.batched.core);
                Press(e.stepped.core);
                ExpectSameState(e.batched.core, e.stepped.core, what + " press " + std::to_string(p));
                breakStops += static_cast<bool>(e.batched.core.run.LastBreak);
            }
            longest = std::max(longest, e.batched.core.machine.AluClocks);
            // The batches took no points as they ran; the history replays
            // them and holds the same points as the step-by-step engine's.
            ASSERT_EQ(e.batched.core.History().Size(), e.stepped.core.History().Size()) << what;
            for (int depth = 1; depth <= 300 && e.stepped.core.CanStepBack(); ++depth) {
                e.batched.core.run.MeZurueckClick();
                e.stepped.core.run.MeZurueckClick();
                ExpectSameState(e.batched.core, e.stepped.core, what + " back " + std::to_string(depth));
                ASSERT_EQ(e.batched.core.Marks(), e.stepped.core.Marks()) << what;
            }
            EXPECT_EQ(e.batched.core.CanStepBack(), e.stepped.core.CanStepBack()) << what;
        }
        // Some of the programs loop without end: their runs go on to the bound.
        if (c.runMode == HaltRun && c.marks == 0) {
            EXPECT_EQ(longest, c.bound) << c.speed << " " << c.rows;
        }
        // And some runs stop at the breakpoints marked.
        if (c.marks > 0) {
            EXPECT_GT(breakStops, 0) << c.speed << " " << c.rows << " " << c.runMode;
        }
    }
}

namespace {

// Row 00 adds 1 to AX and follows itself: "bis Halt" never ends by itself,
// "1 Befehl" ends after each cycle.
void MakeEndless(Simulator& core, int speed, int runMode) {
    core.run.SelectRaTor(0);
    core.run.SetTrZeitPosition(speed);
    core.machine.Mps[0].Gates = GateBit[G1] | GateBit[G7] | GateBit[G0];
    core.machine.SetMpsFa(0, "00");
    core.run.SelectRaTakt(runMode);
}

struct EndlessFixture : Fixture {
    EndlessFixture(int speed, int runMode) { MakeEndless(core, speed, runMode); }
};

}  // namespace

TEST(BatchedRun, TheHostIsPolledAfterEveryStepWhereGatesAreShownOrItAsks) {
    // A run of k cycles: the press runs the first ALU clock, then 2k - 1 steps
    // run the clocks and one more ends the run, each followed by a poll.
    const struct {
        int speed;
        bool stepHost;
    } cases[] = {{0, false}, {0, true}, {-1, true}, {-2, true}, {-3, true}};
    for (const auto& c : cases) {
        Engines e;
        Simulator& core = c.stepHost ? e.stepped.core : e.batched.core;
        RecordingHost& host = c.stepHost ? e.stepped.host : e.batched.host;
        MakeEndless(core, c.speed, HaltRun);
        core.run.CycleBound = 37;
        const int before = host.pendingCalls;
        Press(core);
        EXPECT_EQ(core.machine.AluClocks, 37u) << c.speed;
        EXPECT_EQ(host.pendingCalls - before, 2 * 37) << c.speed << " " << c.stepHost;
    }
}

TEST(BatchedRun, AnEndlessRunPollsTheHostAtLeastEveryPollCyclesAndStopEndsIt) {
    for (int speed : {-1, -2, -3}) {
        for (std::uint64_t poll : {1u, 100u, 4096u, 5000u}) {
            EndlessFixture m(speed, HaltRun);
            m.core.run.PollCycles = poll;
            const std::uint64_t stopAt = 20'000;
            int polls = 0;
            std::uint64_t stoppedAt = 0;
            m.host.onPending = [&] {
                ++polls;
                if (stoppedAt == 0 && m.core.machine.AluClocks >= stopAt) {
                    stoppedAt = m.core.machine.AluClocks;
                    m.core.run.BuStoppClick();
                }
            };
            m.press();
            const std::string what = std::to_string(speed) + " " + std::to_string(poll);
            ASSERT_GT(stoppedAt, 0u) << what;
            EXPECT_LT(stoppedAt, stopAt + poll + 1) << what;
            EXPECT_GE(static_cast<std::uint64_t>(polls), stoppedAt / poll) << what;
            // Stop ends the run at once: the run ends where it was stopped.
            EXPECT_EQ(m.core.machine.AluClocks, stoppedAt) << what;
            EXPECT_TRUE(m.core.run.BuTakt.enabled) << what;
            EXPECT_EQ(m.core.machine.OpenGates, 0) << what;
            EXPECT_EQ(m.core.fields.RegFields[AX].text, ByteToHex(m.core.machine.Regs[AX])) << what;
        }
    }
}

TEST(BatchedRun, TheCycleBoundEndsARunAfterTheCycleThatReachesIt) {
    const struct {
        int speed;
        int runMode;
        std::uint64_t before;  // cycles run by an earlier press
        std::uint64_t bound;
    } cases[] = {
        {-3, HaltRun, 0, 1},         {-3, HaltRun, 0, 2},      {-3, HaltRun, 0, 100'000},
        {-3, HaltRun, 5, 6},         {-2, HaltRun, 0, 3'000},  {-1, HaltRun, 0, 3'000},
        {0, HaltRun, 0, 3'000},      {8, HaltRun, 0, 30},      {-3, CycleRun, 0, 1},
        {-3, InstructionRun, 0, 1},
    };
    for (const auto& c : cases) {
        EndlessFixture m(c.speed, c.runMode);
        if (c.before > 0) {
            m.core.run.CycleBound = c.before;
            m.press();
        }
        ASSERT_EQ(m.core.machine.AluClocks, c.before);
        m.core.run.CycleBound = c.bound;
        m.press();
        const std::string what = std::to_string(c.speed) + " " + std::to_string(c.bound);
        EXPECT_EQ(m.core.machine.AluClocks, c.bound) << what;
        EXPECT_EQ(static_cast<std::uint64_t>(m.core.machine.Regs[AX]), (c.bound) % 256) << what;
        EXPECT_TRUE(m.core.run.BuTakt.enabled) << what;
        EXPECT_FALSE(m.core.run.Timer.enabled) << what;
    }
}

// Ctrl+Z between two batches of a run at the fastest speed ends the run and
// steps back to the latest point, before the ALU clock of the last cycle: the
// points the batches did not take are there.
TEST(BatchedRun, StepBackBetweenBatchesEndsTheRunAndGoesBackOneCycle) {
    for (const int speed : {-3, -2}) {
        EndlessFixture f(speed, HaltRun);
        f.core.run.PollCycles = 5000;
        std::uint64_t clocksAtKey = 0;
        int keys = 0;
        f.host.onPending = [&] {
            if (keys == 0 && f.core.machine.AluClocks >= 250'000) {
                clocksAtKey = f.core.machine.AluClocks;
                ++keys;
                EXPECT_TRUE(f.core.keys.OnAppMessage({KeyEventKind::Down, vk::LetterZ, false, false, true}));
            }
        };
        Press(f.core);
        ASSERT_EQ(keys, 1) << speed;
        EXPECT_TRUE(f.core.run.BuTakt.enabled) << speed;
        EXPECT_FALSE(f.core.run.Timer.enabled) << speed;
        EXPECT_EQ(f.core.machine.AluClocks, clocksAtKey - 1) << speed;
        // Row 00 counts AX up once a cycle.
        EXPECT_EQ(static_cast<std::uint64_t>(f.core.machine.Regs[AX]), (clocksAtKey - 1) % 256) << speed;
        EXPECT_EQ(f.core.fields.RegFields[AX].text, ByteToHex(f.core.machine.Regs[AX])) << speed;
        // And further back, one cycle a step, as deep as the history keeps.
        for (int back = 2; back <= 300; ++back) {
            f.core.run.MeZurueckClick();
            ASSERT_EQ(f.core.machine.AluClocks, clocksAtKey - back) << speed;
            ASSERT_EQ(static_cast<std::uint64_t>(f.core.machine.Regs[AX]), (clocksAtKey - back) % 256) << speed;
        }
        EXPECT_EQ(f.core.History().Size(), f.core.History().MaxPoints() - 300) << speed;
    }
}

}  // namespace zk::test
