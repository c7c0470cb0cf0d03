// A run that stands before its next row: stopped at a marked row, or led
// back into by a step back. The view shows it idle, and the next press in any
// automatic run mode goes on with that row, so that pressing on ends where the
// run that never stopped ends. The example instruction set runs sum.ras:
// LDA 20, ADD 21, ADD 22, STA 23, HLT (05 + 07 + 09 = 15).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fixture.h"
#include "shell/key_message.h"

namespace zk::test {
namespace {

struct Sum : Fixture {
    Sum(int runMode, int speed, int breakRow = -1) {
        core.files.LoadMpsFile(ZELKOTRA_EXAMPLES "/isa.mpd");
        core.files.LoadRamFile(ZELKOTRA_EXAMPLES "/sum.ras");
        selectAutomatic();
        setSpeed(speed);
        selectRunMode(runMode);
        if (breakRow >= 0) core.store.ToggleRowBreak(breakRow);
        core.run.CycleBound = 10'000;  // a run that never ends fails instead of hanging
    }
    bool ctrlZ() { return core.keys.OnAppMessage({KeyEventKind::Down, vk::LetterZ, false, false, true}); }
    void back(int times) {
        for (int i = 0; i < times; ++i) ctrlZ();
    }
};

// What the user sees of a stopped run: nothing running, every gate closed,
// AL 00, the next row current in the store grid and the RAM cursor at AR.
void ExpectStoppedBeforeNextRow(const Simulator& core) {
    const Machine& m = core.machine;
    EXPECT_FALSE(core.run.Timer.enabled);
    EXPECT_TRUE(core.run.BuTakt.enabled);
    for (int g = 0; g < GateCount; ++g) {
        EXPECT_FALSE(m.GateOpen[g]) << "gate " << g;
        EXPECT_FALSE(core.gates.GateButtons[g].open) << "gate " << g;
    }
    EXPECT_EQ(m.Regs[AL], 0);
    EXPECT_EQ(core.fields.RegFields[AL].text, "00");
    EXPECT_TRUE(m.ResumeRow);
    EXPECT_EQ(core.store.GrMps.Current.row, NextRow(m) + 1);
    EXPECT_EQ(core.ram.GrRam.Current, core.ram.RamAddressCell(m.Regs[AR]));
}

// The same state as the run that never stopped, as held and as shown.
void ExpectSameRun(const Simulator& got, const Simulator& want) {
    EXPECT_EQ(got.machine, want.machine);
    for (int reg = AX; reg <= AL; ++reg) EXPECT_EQ(got.fields.RegFields[reg].text, want.fields.RegFields[reg].text);
    EXPECT_EQ(got.run.LaHalt, want.run.LaHalt);
    for (int a = 0; a < 256; ++a) {
        const GridCursor cell = got.ram.RamAddressCell(a);
        ASSERT_EQ(got.ram.GrRam.Cell(cell.col, cell.row), want.ram.GrRam.Cell(cell.col, cell.row)) << a;
    }
}

constexpr int ToBeforeLastPress = -1;  // as many steps back as the last press took points

struct IntoRun {
    const char* name;
    int runMode;
    int breakRow;  // -1: none
    int presses;   // before the step back, in both runs
    int backs;
};

const IntoRun IntoRuns[] = {
    {"InstructionBackThree", InstructionRun, -1, 1, 3},
    {"InstructionSecondBackOne", InstructionRun, -1, 2, 1},
    {"ToHaltBackFive", HaltRun, -1, 1, 5},
    {"ToHaltBackThirty", HaltRun, -1, 1, 30},
    {"ToHaltMarkedRowBackOne", HaltRun, 0x0D, 1, 1},
    {"ToHaltMarkedRowSecondBackOne", HaltRun, 0x0D, 2, 1},
    {"ToHaltMarkedRowBackToTheStop", HaltRun, 0x0D, 2, ToBeforeLastPress},
    {"ToHaltMarkedRowBackFour", HaltRun, 0x0D, 2, 4},
};

class StepBackIntoRun : public ::testing::TestWithParam<std::tuple<IntoRun, int>> {};

TEST_P(StepBackIntoRun, ThePressesAfterItEndWhereTheRunEnds) {
    const auto& [c, speed] = GetParam();
    Sum never(c.runMode, speed, c.breakRow);
    Sum stepped(c.runMode, speed, c.breakRow);
    std::size_t beforeLastPress = 0;
    for (int i = 0; i < c.presses; ++i) {
        never.press();
        beforeLastPress = stepped.core.History().Size();
        stepped.press();
    }
    stepped.back(c.backs != ToBeforeLastPress ? c.backs
                                              : static_cast<int>(stepped.core.History().Size() - beforeLastPress));
    ExpectStoppedBeforeNextRow(stepped.core);
    // One press ends where the run that never stepped back ended; then both
    // press on until they halted, agreeing after every press.
    stepped.press();
    ExpectSameRun(stepped.core, never.core);
    for (int press = 2; press <= 8 && !never.core.machine.Halted; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        never.press();
        stepped.press();
        ExpectSameRun(stepped.core, never.core);
    }
    EXPECT_TRUE(stepped.core.machine.Halted);
    EXPECT_EQ(stepped.core.machine.Ram[0x23], 0x15);
}

// Timed, untimed with everything shown, untimed at the fastest speed.
INSTANTIATE_TEST_SUITE_P(Speeds, StepBackIntoRun,
                         ::testing::Combine(::testing::ValuesIn(IntoRuns), ::testing::Values(5, 0, -3)),
                         [](const auto& info) {
                             const int speed = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).name) + "_speed" +
                                    (speed < 0 ? "Minus" + std::to_string(-speed) : std::to_string(speed));
                         });

// Ctrl+Z while a run without timer goes on stops it and steps back into it;
// the next press finishes the program.
TEST(StepBackIntoRun, ControlZDuringAnUntimedRun) {
    for (const int speed : {0, -3}) {
        SCOPED_TRACE("speed " + std::to_string(speed));
        Sum never(HaltRun, speed);
        never.press();
        Sum stepped(HaltRun, speed);
        stepped.core.run.PollCycles = 1;  // the key is read between every two cycles
        stepped.host.onPending = [&] {
            if (stepped.core.machine.AluClocks >= 20 && !stepped.core.run.BuTakt.enabled &&
                !stepped.core.run.StopRequested) {
                EXPECT_TRUE(stepped.ctrlZ());
            }
        };
        stepped.press();
        stepped.host.onPending = nullptr;
        ASSERT_FALSE(stepped.core.machine.Halted);
        ExpectStoppedBeforeNextRow(stepped.core);
        stepped.press();
        ExpectSameRun(stepped.core, never.core);
    }
}

// At a stop before a marked row, other automatic run modes keep that row next:
// single cycles or phases walk through the instruction from there.
struct Walk {
    const char* name;
    int walkMode;
    int pressesToEndOfInstruction;
    int lastRowAfterFirstPress;
};

// ADD is row 0D (DR:=RAM[AR]) and row 22 (AX:=AX+DR).
const Walk Walks[] = {
    {"Cycles", CycleRun, 2, 0x0D},
    {"Phases", PhaseRun, 4, 0x0D},
    {"OneInstruction", InstructionRun, 1, 0x22},
};

class WalkFromStop : public ::testing::TestWithParam<std::tuple<Walk, bool>> {};

TEST_P(WalkFromStop, TheStoppedRowRunsNextAndTheProgramEndsAsWithoutTheWalk) {
    const auto& [w, afterStepBack] = GetParam();
    Sum never(HaltRun, 5, 0x0D);
    Sum walked(HaltRun, 5, 0x0D);
    for (Sum* s : {&never, &walked}) s->press();  // stops before row 0D (ADD's first row)
    if (afterStepBack) {
        const std::size_t atStop = walked.core.History().Size();
        walked.press();
        walked.back(static_cast<int>(walked.core.History().Size() - atStop));  // back to the stop
    }
    ASSERT_EQ(NextRow(walked.core.machine), 0x0D);
    walked.selectRunMode(w.walkMode);
    EXPECT_EQ(NextRow(walked.core.machine), 0x0D);
    walked.press();
    EXPECT_EQ(walked.core.machine.LastRow, w.lastRowAfterFirstPress);
    for (int i = 1; i < w.pressesToEndOfInstruction; ++i) walked.press();
    EXPECT_EQ(NextRow(walked.core.machine), 0x00) << "the instruction ADD 21 ends";
    EXPECT_EQ(walked.core.machine.Regs[AX], 0x0C);
    walked.selectRunMode(HaltRun);
    walked.press();  // stops at the next ADD's row 0D, as the other run does
    never.press();
    ExpectSameRun(walked.core, never.core);
    walked.press();
    never.press();
    ExpectSameRun(walked.core, never.core);
    EXPECT_TRUE(walked.core.machine.Halted);
}

INSTANTIATE_TEST_SUITE_P(Modes, WalkFromStop, ::testing::Combine(::testing::ValuesIn(Walks), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_AfterStepBack" : "_AtTheStop");
                         });

// Everything else that applies a run mode starts at row 00 again.
TEST(ResumeRow, OtherChangesStartAtRowZero) {
    struct Change {
        const char* name;
        std::function<void(Sum&)> apply;
    };
    const Change changes[] = {
        {"manual control and back", [](Sum& s) { s.selectManual(); s.selectAutomatic(); }},
        {"ClearRegister", [](Sum& s) { s.core.run.MeClrRegClick(); }},
        {"a gate click, then automatic control",
         [](Sum& s) { s.core.run.TorClick(G1); s.selectAutomatic(); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        Sum s(HaltRun, 5, 0x0D);
        s.press();
        ASSERT_EQ(NextRow(s.core.machine), 0x0D);
        change.apply(s);
        EXPECT_FALSE(s.core.machine.ResumeRow);
        EXPECT_EQ(NextRow(s.core.machine), 0x00);
        s.selectRunMode(CycleRun);
        s.press();
        EXPECT_EQ(s.core.machine.LastRow, 0x00);
    }
    // With no stop pending a run mode starts at row 00, as always.
    Sum s(InstructionRun, 5);
    s.selectRunMode(CycleRun);
    s.press();
    s.press();
    ASSERT_EQ(NextRow(s.core.machine), 0x02);
    s.selectRunMode(PhaseRun);
    EXPECT_EQ(NextRow(s.core.machine), 0x00);
}

}  // namespace
}  // namespace zk::test
