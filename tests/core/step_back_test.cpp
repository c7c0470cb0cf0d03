// Stepping back: the state recorded at every point of random runs comes back
// exactly, point by point; edits by hand and steps mixed; runs stopped by
// Stop or by the step back itself; the bound on points and bytes; loading a
// file starts a new history; the key and the menu's enabled state.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "file_test_dir.h"
#include "fixture.h"
#include "shell/key_message.h"
#include "shell/menu_bar.h"

namespace zk::test {
namespace {

// Everything a point restores, as the core holds it.
struct State {
    Machine machine;
    HistoryMarks marks;
};

State Now(const Simulator& core) { return {core.machine, core.Marks()}; }

// Between two cycles of a run a point holds the run as a stop there leaves
// it: no gate open, AL 00, the next row the next to run and current in the
// store grid, the RAM cursor at AR.
State StoppedWithinRun(const Simulator& core) {
    State s = Now(core);
    s.machine.GateOpen.fill(false);
    s.machine.OpenGates = 0;
    s.machine.Regs[AL] = 0;
    s.machine.ResumeRow = true;
    s.marks.mpsRow = std::max(s.machine.MicroAddr, 1);
    const GridCursor ram = core.ram.RamAddressCell(s.machine.Regs[AR]);
    s.marks.ramCol = ram.col;
    s.marks.ramRow = ram.row;
    return s;
}

// A step back leaves the settings as they are (gate control, conflicts, what
// a run shows): the state wanted with the settings the machine has now.
Machine WithSettingsOf(const Machine& now, Machine want) {
    want.AutoGates = now.AutoGates;
    want.ConflictFree = now.ConflictFree;
    want.ShowGates = now.ShowGates;
    want.ShowCursors = now.ShowCursors;
    want.ShowRegisters = now.ShowRegisters;
    want.GateConflicts = now.GateConflicts;
    return want;
}

// The fields, buttons, sign panel and grids show the machine's state, idle.
void ExpectShownAsHeld(const Simulator& core) {
    const Machine& m = core.machine;
    for (int reg = AX; reg <= AL; ++reg) ASSERT_EQ(core.fields.RegFields[reg].text, ByteToHex(m.Regs[reg])) << reg;
    ASSERT_EQ(core.fields.PaSignF, m.SignFlag() ? "1" : "0");
    for (int g = 0; g < GateCount; ++g) ASSERT_EQ(core.gates.GateButtons[g].open, m.GateOpen[g]) << g;
    ASSERT_EQ(core.gates.ShPlusVisible, !m.GateOpen[GD]);
    for (int r = 0; r < 256; ++r) {
        for (int g = 0; g < GateCount; ++g)
            ASSERT_EQ(core.store.GrMps.Mark[r][g] != '\0', m.MpsGate(g, r)) << "row " << r << " gate " << g;
    }
    for (int a = 0; a < 256; ++a) {
        const GridCursor cell = core.ram.RamAddressCell(a);
        ASSERT_EQ(core.ram.GrRam.Cell(cell.col, cell.row), ByteToHex(m.Ram[a])) << "address " << a;
    }
    ASSERT_TRUE(core.run.BuTakt.enabled);
    ASSERT_FALSE(core.run.Timer.enabled);
    if (core.run.PhaseStepMode) {
        ASSERT_EQ(core.run.BuTakt.caption, m.SecondPhase ? "Bus-&Takt (2)" : "Bus-&Takt");
    }
}

// A core that records the state each point will hold: before a press or a
// change by hand, and between the steps of a run where the next step starts
// a cycle.
struct Recorder : Fixture {
    std::vector<State> states;
    std::uint64_t stopAfter = 0;  // cycles of one run before Stop is pressed; 0: never
    std::function<void()> duringRun;  // also runs between the steps

    Recorder() {
        // The states are recorded between the steps: every step is asked for.
        host.everyStep = true;
        host.onPending = [this] {
            if (stopAfter != 0 && core.machine.AluClocks >= runStart_ + stopAfter) core.run.BuStoppClick();
            if (duringRun) duringRun();
            if (inRun_ && !core.run.PhaseStepMode && !core.run.StopRequested && !core.machine.BusPhaseNext)
                states.push_back(StoppedWithinRun(core));
        };
    }
    void press() {
        states.push_back(Now(core));
        runStart_ = core.machine.AluClocks;
        inRun_ = true;
        core.run.BuTaktClick();
        runTimer();
        inRun_ = false;
    }
    // A change by hand that takes one point.
    void change(const std::function<void()>& doIt) {
        states.push_back(Now(core));
        doIt();
    }
    // Steps back through every recorded state, latest first, as the menu does.
    void expectStepsBackThroughAll() {
        ASSERT_EQ(core.History().Size(), states.size());
        for (std::size_t depth = 1; depth <= states.size(); ++depth) {
            const State& want = states[states.size() - depth];
            core.run.MeZurueckClick();
            SCOPED_TRACE("depth " + std::to_string(depth));
            ASSERT_EQ(core.machine, WithSettingsOf(core.machine, want.machine));
            ASSERT_EQ(core.Marks(), want.marks);
            ASSERT_EQ(core.files.MpsModified, want.marks.mpsModified);
            ASSERT_EQ(core.files.RamModified, want.marks.ramModified);
            ExpectShownAsHeld(core);
        }
        EXPECT_FALSE(core.CanStepBack());
        const Machine before = core.machine;
        core.run.MeZurueckClick();  // nothing left: nothing changes
        EXPECT_EQ(core.machine, before);
    }

private:
    std::uint64_t runStart_ = 0;
    bool inRun_ = false;
};

// Rows 00..0F with random gates, follow-ups (some halting, some jumping) and
// comments; random RAM and registers.
void RandomProgram(Recorder& r, std::mt19937& rng) {
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> row(0, 15);
    for (int a = 0; a < 16; ++a) {
        std::vector<int> gates;
        for (int g = 0; g < GateCount; ++g)
            if (byte(rng) < 56) gates.push_back(g);
        const int fa = byte(rng) < 40 ? a : row(rng);  // a row naming itself halts
        r.setRow(a, {}, ByteToHex(fa), "R" + ByteToHex(a));
        for (int g : gates) r.core.machine.SetMpsGate(g, a, true);
    }
    for (int a = 0; a < 256; ++a) r.core.machine.WriteRam(a, byte(rng));
    for (int reg : {AX, BX, IP, OP, AR, DR}) r.setReg(reg, byte(rng));
}

struct RandomCase {
    const char* name;
    bool automatic;
    int runMode;
    int speed;
    std::uint64_t stopAfter;
    unsigned seed;
};

class RandomRuns : public ::testing::TestWithParam<RandomCase> {};

TEST_P(RandomRuns, EveryPointComesBackExactlyAtEveryDepth) {
    const RandomCase& c = GetParam();
    Recorder r;
    std::mt19937 rng(c.seed);
    RandomProgram(r, rng);
    if (c.automatic) r.selectAutomatic(); else r.selectManual();
    r.setSpeed(c.speed);
    r.selectRunMode(c.runMode);
    r.stopAfter = c.stopAfter;
    ASSERT_FALSE(r.core.CanStepBack());  // set-up by program takes no point

    std::uniform_int_distribution<int> gate(0, GF - 1);
    std::uniform_int_distribution<int> percent(0, 99);
    while (r.states.size() < 400) {
        // By hand, gates are opened and closed between the presses.
        if (!c.automatic && percent(rng) < 40) {
            const int g = gate(rng);
            const bool changes = r.core.machine.GateOpen[g] ||
                                 (r.core.machine.GateConflicts[g] & r.core.machine.OpenGates) == 0;
            if (changes) {
                r.change([&] { r.core.run.TorClick(g); });
                continue;
            }
        }
        r.press();
    }
    r.expectStepsBackThroughAll();
}

INSTANTIATE_TEST_SUITE_P(
    StepBack, RandomRuns,
    ::testing::Values(RandomCase{"PhasesByHand", false, PhaseRun, 1, 0, 11},
                      RandomCase{"PhasesByHandUntimed", false, PhaseRun, -3, 0, 12},
                      RandomCase{"CyclesByHand", false, CycleRun, 0, 0, 13},
                      RandomCase{"PhasesAutomatic", true, PhaseRun, 1, 0, 14},
                      RandomCase{"CyclesTimed", true, CycleRun, 1, 0, 15},
                      RandomCase{"CyclesUntimed", true, CycleRun, -3, 0, 16},
                      RandomCase{"InstructionsTimed", true, InstructionRun, 2, 64, 17},
                      RandomCase{"InstructionsShowingAll", true, InstructionRun, 0, 64, 18},
                      RandomCase{"InstructionsFastest", true, InstructionRun, -3, 64, 19},
                      RandomCase{"ToHaltStoppedUntimed", true, HaltRun, -2, 37, 20},
                      RandomCase{"ToHaltStoppedTimed", true, HaltRun, 1, 23, 21},
                      RandomCase{"ToHaltFastest", true, HaltRun, -3, 50, 22},
                      RandomCase{"ToHaltOtherProgram", true, HaltRun, -1, 9, 23}),
    [](const ::testing::TestParamInfo<RandomCase>& info) { return std::string(info.param.name); });

// Changes by hand and clock steps mixed, each one point: the preparation
// (moving to a cell) belongs to the state before it.
TEST(StepBack, ChangesByHandAndStepsInterleaved) {
    Recorder r;
    std::mt19937 rng(5);
    RandomProgram(r, rng);
    r.selectAutomatic();
    r.setSpeed(1);
    r.selectRunMode(CycleRun);
    struct Change {
        const char* name;
        std::function<void(Simulator&)> prepare;
        std::function<void(Simulator&)> doIt;
    };
    int round = 0;
    const std::vector<Change> changes = {
        {"register field typed", [](Simulator& c) { c.fields.EdRegEnter(BX); },
         [&](Simulator& c) {
             const std::string text = ByteToHex((c.machine.Regs[BX] + 0x11 * (round + 1)) & 0xFF);
             c.fields.EdRegTyped(BX, text.substr(0, 1));
             c.fields.EdRegTyped(BX, text);
             c.fields.EdRegExit(BX);
         }},
        {"clock pressed", nullptr, nullptr},
        {"gate key", nullptr,
         [](Simulator& c) {
             c.keys.OnAppMessage({KeyEventKind::Down, vk::Control, false, false});
             c.keys.OnAppMessage({KeyEventKind::Down, vk::Digit0 + 1, false, false});
             c.keys.OnAppMessage({KeyEventKind::Up, vk::Control, false, false});
         }},
        {"comment typed", [](Simulator& c) { c.store.GrMpsSelectCell(MpsGridModel::CommentCol, 4); },
         [](Simulator& c) {
             c.store.GrMpsSetEditText(MpsGridModel::CommentCol, 4, "N");
             c.store.GrMpsSetEditText(MpsGridModel::CommentCol, 4, "Ne");
             c.store.GrMpsSetEditText(MpsGridModel::CommentCol, 4, "Neu");
         }},
        {"follow-up typed", [](Simulator& c) { c.store.GrMpsSelectCell(MpsGridModel::FaCol, 2); },
         [](Simulator& c) {
             c.store.GrMpsSetEditText(MpsGridModel::FaCol, 2, "0");
             c.store.GrMpsSetEditText(MpsGridModel::FaCol, 2, "07");
         }},
        {"gate mark double-clicked", [](Simulator& c) { c.store.GrMpsSelectCell(MpsGridModel::FirstGateCol + 5, 3); },
         [](Simulator& c) { c.store.GrMpsDblClick(); }},
        {"gate mark typed", [](Simulator& c) { c.store.GrMpsSelectCell(MpsGridModel::FirstGateCol + 2, 6); },
         [](Simulator& c) { c.store.GrMpsSetEditText(MpsGridModel::FirstGateCol + 2, 6, c.machine.MpsGate(2, 5) ? "" : "X"); }},
        {"RAM cell typed", [](Simulator& c) { c.ram.GrRamSelectCell(2, 3); },
         [&](Simulator& c) {
             const std::string text = ByteToHex((c.machine.Ram[c.ram.RamCellAddress(2, 3)] + 0x23) & 0xFF);
             c.ram.GrRamSetEditText(2, 3, text.substr(0, 1));
             c.ram.GrRamSetEditText(2, 3, text);
         }},
        {"row inserted", [](Simulator& c) { c.store.GrMpsSelectCell(MpsGridModel::CommentCol, 3); },
         [](Simulator& c) { c.store.InsertMpsRow(); }},
        {"row deleted", [](Simulator& c) { c.store.GrMpsSelectCell(MpsGridModel::CommentCol, 2); },
         [](Simulator& c) { c.store.DeleteMpsRow(); }},
        {"ClearRegister", nullptr, [](Simulator& c) { c.run.MeClrRegClick(); }},
        {"ClearMPS", nullptr, [](Simulator& c) { c.store.MeClrMpsClick(); }},
        {"ClearRAM", nullptr, [](Simulator& c) { c.ram.MeClrRamClick(); }},
    };
    for (round = 0; round < 3; ++round) {
        for (const Change& ch : changes) {
            SCOPED_TRACE(ch.name);
            const std::size_t before = r.core.History().Size();
            if (ch.prepare) ch.prepare(r.core);
            if (ch.doIt)
                r.change([&] { ch.doIt(r.core); });
            else
                r.press();
            ASSERT_EQ(r.core.History().Size(), before + 1);
        }
    }
    r.expectStepsBackThroughAll();
}

TEST(StepBack, TheBoundDropsTheOldestPoints) {
    MachineHistory history(5);
    Machine m;
    m.ClearStore();
    m.Attach(history);
    std::vector<Machine> states;
    for (int i = 0; i < 9; ++i) {
        states.push_back(m);
        history.TakePoint(m, {});
        m.Regs[AX] = i + 1;
        m.WriteRam(i, 0x40 + i);
        m.SetMpsComment(i, "C" + std::to_string(i));
    }
    EXPECT_EQ(history.Size(), 5u);
    HistoryMarks marks;
    for (int i = 8; i >= 4; --i) {
        ASSERT_TRUE(history.StepBack(m, marks));
        EXPECT_EQ(m, states[i]) << i;
    }
    EXPECT_FALSE(history.StepBack(m, marks));
    EXPECT_EQ(m, states[4]);
}

TEST(StepBack, TheByteBoundDropsTheOldestPointsToo) {
    MachineHistory history(1000, 4096);
    Machine m;
    m.ClearStore();
    m.Attach(history);
    std::vector<Machine> states;
    for (int i = 0; i < 300; ++i) {
        states.push_back(m);
        history.TakePoint(m, {});
        for (int a = 0; a < 8; ++a) m.WriteRam((i * 8 + a) & 0xFF, i + a + 1);
        m.Regs[BX] = i & 0xFF;
    }
    EXPECT_LT(history.Size(), 300u);
    EXPECT_GT(history.Size(), 50u);
    EXPECT_LE(history.MemoryBytes(), 4096u + 300 * sizeof(std::uint32_t) + 4096);
    HistoryMarks marks;
    const std::size_t kept = history.Size();
    for (std::size_t i = 0; i < kept; ++i) {
        ASSERT_TRUE(history.StepBack(m, marks));
        ASSERT_EQ(m, states[states.size() - 1 - i]) << i;
    }
    EXPECT_FALSE(history.StepBack(m, marks));
}

TEST(StepBack, APointTooLargeForTheBytesStartsTheHistoryAnew) {
    MachineHistory history(1000, 64);
    Machine m;
    m.ClearStore();
    m.Attach(history);
    history.TakePoint(m, {});
    m.Regs[AX] = 1;
    history.TakePoint(m, {});
    for (int r = 0; r < 256; ++r) m.SetMpsComment(r, "long comment");
    const Machine changed = m;
    history.TakePoint(m, {});  // the record of the comments does not fit
    EXPECT_EQ(history.Size(), 1u);
    m.Regs[BX] = 7;
    HistoryMarks marks;
    ASSERT_TRUE(history.StepBack(m, marks));
    EXPECT_EQ(m, changed);
    EXPECT_FALSE(history.StepBack(m, marks));
}

// The small state survives its packing at the ends of every range.
TEST(StepBack, PackingKeepsEveryRange) {
    struct Edge {
        const char* name;
        std::function<void(Machine&, HistoryMarks&)> set;
    };
    const std::vector<Edge> edges = {
        {"registers at 255", [](Machine& m, HistoryMarks&) { m.Regs.fill(255); }},
        {"MicroAddr 0", [](Machine& m, HistoryMarks&) { m.MicroAddr = 0; }},
        {"MicroAddr 255", [](Machine& m, HistoryMarks&) { m.MicroAddr = 255; }},
        {"no row run yet", [](Machine& m, HistoryMarks&) { m.LastRow = -1; }},
        {"row FF run last", [](Machine& m, HistoryMarks&) { m.LastRow = 255; }},
        {"every phase flag",
         [](Machine& m, HistoryMarks&) { m.CycleDone = m.SecondPhase = m.BusPhaseNext = m.Halted = true; }},
        {"every gate open",
         [](Machine& m, HistoryMarks&) {
             m.OpenGates = 0xFFFF;
             m.GateOpen.fill(true);
         }},
        {"gates F and 0", [](Machine& m, HistoryMarks&) {
             m.OpenGates = GateBit[GF] | GateBit[G0];
             m.GateOpen[GF] = m.GateOpen[G0] = true;
         }},
        {"no current store cell", [](Machine&, HistoryMarks& k) { k.mpsCol = k.mpsRow = -1; }},
        {"store row FF, follow-up column", [](Machine&, HistoryMarks& k) { k.mpsCol = 18; k.mpsRow = 256; }},
        {"store header row", [](Machine&, HistoryMarks& k) { k.mpsCol = 0; k.mpsRow = 0; }},
        {"last assembler line", [](Machine&, HistoryMarks& k) { k.ramCol = 3; k.ramRow = 128; }},
        {"last data cell", [](Machine&, HistoryMarks& k) { k.ramCol = 16; k.ramRow = 16; }},
        {"both modified", [](Machine&, HistoryMarks& k) { k.mpsModified = k.ramModified = true; }},
    };
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.name);
        Machine m;
        HistoryMarks marks;
        e.set(m, marks);
        Machine back;
        HistoryMarks backMarks{5, 5, 5, 5, false, false};
        MachineHistory::Unpack(MachineHistory::Pack(m, marks), back, backMarks);
        EXPECT_EQ(back, m);
        EXPECT_EQ(backMarks, marks);
    }
}

// 100,000 points deep: every depth gives the state the run had at that point.
TEST(StepBack, AHundredThousandPointsDeep) {
    Recorder r;
    r.setRow(0x00, {G1, G7, G0}, "01", "AX:=AX+1");
    r.setRow(0x01, {G1, G8}, "02", "AR:=AX");
    r.setRow(0x02, {G3, G9, GB}, "03", "RAM[AR]:=BX");  // DR is 0: BX goes to the RAM
    r.setRow(0x03, {G3, G7, G2}, "00", "BX:=BX+1");
    r.selectAutomatic();
    r.setSpeed(-3);
    r.selectRunMode(HaltRun);
    r.stopAfter = 997;
    // Small fingerprints, not copies: the run changes no store row.
    struct Print {
        MachineHistory::Head head;
        std::uint64_t clocks;
        std::array<std::uint8_t, 256> ram;
    };
    std::vector<Print> prints;
    r.host.onPending = [&] {
        if (r.core.machine.AluClocks % 997 == 0) r.core.run.BuStoppClick();
        if (!r.core.run.StopRequested && !r.core.machine.BusPhaseNext) {
            const State within = StoppedWithinRun(r.core);
            prints.push_back({MachineHistory::Pack(within.machine, within.marks), r.core.machine.AluClocks,
                              r.core.machine.Ram});
        }
    };
    const auto pressPrinted = [&] {
        prints.push_back(
            {MachineHistory::Pack(r.core.machine, r.core.Marks()), r.core.machine.AluClocks, r.core.machine.Ram});
        r.core.run.BuTaktClick();
    };
    while (prints.size() < 100'050) pressPrinted();
    const auto store = r.core.machine.Mps;
    const std::size_t depth = r.core.History().MaxPoints();
    ASSERT_EQ(depth, 100'000u);
    ASSERT_EQ(r.core.History().Size(), depth);
    for (std::size_t d = 1; d <= depth; ++d) {
        r.core.run.MeZurueckClick();
        const Print& want = prints[prints.size() - d];
        ASSERT_EQ(MachineHistory::Pack(r.core.machine, r.core.Marks()), want.head) << d;
        ASSERT_EQ(r.core.machine.AluClocks, want.clocks) << d;
        ASSERT_EQ(r.core.machine.Ram, want.ram) << d;
    }
    EXPECT_EQ(r.core.machine.Mps, store);
    EXPECT_FALSE(r.core.CanStepBack());
}

// Endless loop: AX counts up.
struct EndlessLoop : Recorder {
    EndlessLoop(int speed) {
        setRow(0x00, {G1, G7, G0}, "01");
        setRow(0x01, {G1, G7, G0}, "00");
        selectAutomatic();
        setSpeed(speed);
        selectRunMode(HaltRun);
    }
    bool ctrlZ() { return core.keys.OnAppMessage({KeyEventKind::Down, vk::LetterZ, false, false, true}); }
};

TEST(StepBack, DuringATimedRunTheKeyStopsTheRunFirst) {
    EndlessLoop r(1);
    r.core.run.BuTaktClick();  // the test ticks: nothing ends the run before the key
    for (int tick = 0; tick < 9; ++tick) r.core.run.TimerTimer();
    ASSERT_TRUE(r.core.run.Timer.enabled);
    const std::size_t points = r.core.History().Size();
    EXPECT_GT(points, 3u);
    EXPECT_TRUE(r.ctrlZ());
    EXPECT_FALSE(r.core.run.Timer.enabled);
    EXPECT_FALSE(r.core.run.StopRequested);
    EXPECT_EQ(r.core.History().Size(), points - 1);
    ExpectShownAsHeld(r.core);
}

TEST(StepBack, DuringARunWithoutTimerTheKeyEndsTheRunThenStepsBack) {
    EndlessLoop r(-3);
    int keys = 0;
    int depth = 0;
    int maxDepth = 0;
    r.duringRun = [&] {
        ++depth;
        maxDepth = std::max(depth, maxDepth);
        // Ctrl+Z held: the key repeats while the run ends.
        if (r.core.machine.AluClocks >= 40) {
            ++keys;
            EXPECT_TRUE(r.ctrlZ());
        }
        --depth;
    };
    r.press();
    // The key came after the ALU clock of cycle 40 and again as the run
    // ended: two points are gone, the state is that of the second latest.
    EXPECT_EQ(keys, 2);
    EXPECT_EQ(maxDepth, 1);
    EXPECT_FALSE(r.core.run.Timer.enabled);
    ASSERT_GE(r.states.size(), 2u);
    EXPECT_EQ(r.core.History().Size(), r.states.size() - 2);
    EXPECT_EQ(r.core.machine, r.states[r.states.size() - 2].machine);
    ExpectShownAsHeld(r.core);
}

TEST(StepBack, TheKeyIsControlZWithoutAlt) {
    struct Key {
        const char* name;
        KeyMessage message;
        bool handled;
    };
    const Key keys[] = {
        {"Ctrl+Z", {KeyEventKind::Down, vk::LetterZ, false, false, true}, true},
        {"Ctrl+Z in the store grid", {KeyEventKind::Down, vk::LetterZ, false, true, true}, true},
        {"Z alone", {KeyEventKind::Down, vk::LetterZ, false, false, false}, false},
        {"Ctrl+Alt+Z", {KeyEventKind::Down, vk::LetterZ, true, false, true}, false},
        {"Ctrl+Z released", {KeyEventKind::Up, vk::LetterZ, false, false, true}, false},
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(k.name);
        Fixture f;
        f.setReg(AX, 0x10);
        f.core.run.TorClick(3);  // a point
        const Machine before = f.core.machine;
        EXPECT_EQ(f.core.keys.OnAppMessage(k.message), k.handled);
        EXPECT_EQ(f.core.CanStepBack(), !k.handled);
        EXPECT_EQ(f.core.machine.GateOpen[3], !k.handled);
        if (!k.handled) {
            EXPECT_EQ(f.core.machine, before);
        }
    }
}

TEST(StepBack, TheMenuItemIsEnabledExactlyWhileThereIsAPoint) {
    Fixture f;
    EXPECT_FALSE(MenuEnabled(f.core.CanStepBack(), MenuCommand::StepBack));
    EXPECT_TRUE(MenuEnabled(f.core.CanStepBack(), MenuCommand::ClrReg));
    f.core.run.BuTaktClick();
    f.runTimer();
    EXPECT_TRUE(MenuEnabled(f.core.CanStepBack(), MenuCommand::StepBack));
    f.core.run.MeZurueckClick();
    EXPECT_FALSE(MenuEnabled(f.core.CanStepBack(), MenuCommand::StepBack));
}

TEST(StepBack, TypingIntoOnePlaceIsOnePointUntilItIsLeft) {
    Fixture f;
    f.core.fields.EdRegEnter(AX);
    f.core.fields.EdRegTyped(AX, "1");
    f.core.fields.EdRegTyped(AX, "12");
    EXPECT_EQ(f.core.History().Size(), 1u);
    f.core.fields.EdRegTyped(AX, "12");  // no change of the text: no point
    EXPECT_EQ(f.core.History().Size(), 1u);
    f.core.fields.EdRegExit(AX);
    f.core.fields.EdRegEnter(AX);
    f.core.fields.EdRegTyped(AX, "3");
    EXPECT_EQ(f.core.History().Size(), 2u);
    f.core.fields.EdRegTyped(AX, "34");
    f.core.fields.EdRegEnter(BX);  // another field
    f.core.fields.EdRegTyped(BX, "5");
    EXPECT_EQ(f.core.History().Size(), 3u);
    f.core.run.MeZurueckClick();
    EXPECT_EQ(f.core.machine.Regs[AX], 0x34);
    EXPECT_EQ(f.core.machine.Regs[BX], 0);
    f.core.run.MeZurueckClick();
    EXPECT_EQ(f.core.machine.Regs[AX], 0x12);
    EXPECT_EQ(f.core.fields.RegFields[AX].text, "12");
    f.core.run.MeZurueckClick();
    EXPECT_EQ(f.core.machine.Regs[AX], 0);
    EXPECT_EQ(f.core.fields.RegFields[AX].text, "00");
    EXPECT_FALSE(f.core.CanStepBack());
}

TEST(StepBack, LoadingAFileStartsANewHistory) {
    TempDir dir;
    Fixture f;
    f.core.run.TorClick(2);
    f.setRow(0, {G1}, "01", "ROW");
    const std::string mpd = dir.file("p.mpd");
    f.core.files.SaveMpsFile(mpd);
    const std::string ras = dir.file("p.ras");
    f.core.files.SaveRamFile(ras);
    f.core.run.TorClick(4);
    ASSERT_TRUE(f.core.CanStepBack());
    // A file that cannot be read changes nothing and keeps the history.
    EXPECT_THROW(f.core.files.LoadMpsFile(dir.file("missing.mpd")), std::exception);
    EXPECT_EQ(f.core.History().Size(), 2u);
    f.core.files.LoadMpsFile(mpd);
    EXPECT_FALSE(f.core.CanStepBack());
    f.core.run.TorClick(4);
    ASSERT_TRUE(f.core.CanStepBack());
    f.core.files.LoadRamFile(ras);
    EXPECT_FALSE(f.core.CanStepBack());
}

// Digits typed after a step back replace the restored value of the field
// typed into, as after entering the field.
TEST(StepBack, ARegisterFieldShowsTheRestoredValueSelected) {
    Fixture f;
    f.core.fields.EdRegEnter(BX);
    f.core.fields.EdRegTyped(BX, "7F");
    ASSERT_EQ(f.core.machine.Regs[BX], 0x7F);
    f.host.fieldSelections.clear();
    f.core.run.MeZurueckClick();
    const EditFieldState& bx = f.core.fields.RegFields[BX];
    EXPECT_EQ(bx.text, "00");
    EXPECT_EQ(bx.selStart, 0);
    EXPECT_EQ(bx.selLength, 2);
    EXPECT_NE(std::find(f.host.fieldSelections.begin(), f.host.fieldSelections.end(), BX),
              f.host.fieldSelections.end());
    // The other fields are not selected: the user typed into BX alone.
    EXPECT_EQ(std::find(f.host.fieldSelections.begin(), f.host.fieldSelections.end(), AX),
              f.host.fieldSelections.end());
    // And the user goes on typing: the new digits are the register's value.
    f.core.fields.EdRegTyped(BX, "3");
    EXPECT_EQ(f.core.machine.Regs[BX], 0x03);
}

TEST(StepBack, AStepBackAfterAChangeWithoutAPointStillReachesTheOlderPoints) {
    // Selecting a run mode resets where the machine stands without a point;
    // the points before it still come back as they were.
    Recorder r;
    r.setRow(0x00, {G1, G7, G0}, "01");
    r.setRow(0x01, {G3, G7, G2}, "00");
    r.selectAutomatic();
    r.setSpeed(1);
    r.selectRunMode(CycleRun);
    for (int i = 0; i < 5; ++i) r.press();
    r.core.run.MeZurueckClick();
    r.states.pop_back();
    r.selectRunMode(PhaseRun);  // MicroAddr and the phase flags change, no point
    r.press();
    r.press();
    r.expectStepsBackThroughAll();
}

}  // namespace
}  // namespace zk::test
