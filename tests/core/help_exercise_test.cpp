// The first exercise of the help (section 8, both languages), step by step
// through the operations the window uses, with the values the help names.
#include <gtest/gtest.h>

#include <string>

#include "fixture.h"

namespace zk::test {
namespace {

// Two digits typed into the RAM cell of an address after a click on it: the
// click selects the cell's text, so the digits replace it.
void typeByte(Simulator& core, int address, const std::string& digits) {
    const GridCursor cell = core.ram.RamAddressCell(address);
    core.ram.GrRamSelectCell(cell.col, cell.row);
    std::string text;
    for (char key : digits) {
        const CellEditor& e = core.ram.GrRam.Editor;
        text = e.text;
        text.replace(static_cast<std::size_t>(e.selStart), static_cast<std::size_t>(e.selLength), 1, key);
        core.ram.GrRam.SetCell(cell.col, cell.row, text);
        core.ram.GrRamSetEditText(cell.col, cell.row, text);
    }
}

struct Exercise : Fixture {
    Exercise() {
        core.files.LoadMpsFile(ZELKOTRA_EXAMPLES "/isa.mpd");  // a) F4
        core.files.LoadRamFile(ZELKOTRA_EXAMPLES "/sum.ras");  // b) F3
    }
    int nextRow() const { return core.machine.MicroAddr - 1; }
};

TEST(HelpExercise, EveryStepGivesWhatTheHelpSays) {
    Exercise x;
    // b) The assembler view shows the program.
    ASSERT_TRUE(x.core.ram.RamAsmView);
    // c) Automatic control, "Alu-Takt", ten presses: LDA 20 is done and
    // row 00 is next.
    x.selectAutomatic();
    x.selectRunMode(CycleRun);
    for (int i = 0; i < 10; ++i) x.press();
    EXPECT_EQ(x.core.machine.Regs[AX], 0x05);
    EXPECT_EQ(x.core.machine.Regs[IP], 0x02);
    EXPECT_EQ(x.nextRow(), 0x00);
    // d) "1 Befehl": ADD 21.
    x.selectRunMode(InstructionRun);
    x.press();
    EXPECT_EQ(x.core.machine.Regs[AX], 0x0C);
    EXPECT_EQ(x.nextRow(), 0x00);
    // e) "bis Halt" with the slider all the way to the left, the fastest end.
    x.selectRunMode(HaltRun);
    x.setSpeed(x.core.run.TrZeit.min);
    EXPECT_FALSE(x.core.run.UseTimer);
    x.press();
    EXPECT_TRUE(x.core.machine.Halted);
    EXPECT_EQ(x.core.machine.Ram[0x23], 0x15);
    // The right end is the slowest: 10 s a step.
    x.setSpeed(x.core.run.TrZeit.max);
    EXPECT_EQ(x.core.run.Timer.interval, 10'000);
    x.setSpeed(x.core.run.TrZeit.min);

    // f) New numbers, "ClearRegister", and the run again.
    typeByte(x.core, 0x20, "01");
    typeByte(x.core, 0x21, "02");
    typeByte(x.core, 0x22, "03");
    x.core.run.MeClrRegClick();
    EXPECT_EQ(x.core.machine.Regs[IP], 0x00);
    x.press();
    EXPECT_TRUE(x.core.machine.Halted);
    EXPECT_EQ(x.core.machine.Ram[0x23], 0x06);

    // The subtraction typed in the assembler view: opcodes in column "OP"
    // (the MPS row of the instruction), addresses in "nn".
    const struct {
        int address;
        const char* digits;
    } program[] = {{0x02, "0E"}, {0x03, "21"}, {0x04, "0C"}, {0x05, "23"}, {0x06, "11"}, {0x07, "00"}};
    for (const auto& p : program) typeByte(x.core, p.address, p.digits);
    EXPECT_EQ(x.core.machine.Mps[0x0E].Comment, "SUB nn");
    x.core.run.MeClrRegClick();
    x.press();
    EXPECT_TRUE(x.core.machine.Halted);
    EXPECT_EQ(x.core.machine.Ram[0x23], 0xFF);  // 01 - 02
    EXPECT_EQ(x.core.machine.Regs[IP], 0x08);
}

// What the help warns of: without "ClearRegister" the run after the halt
// fetches behind the program and runs on into the data without a halt.
TEST(HelpExercise, RunningAgainWithoutClearRegisterDoesNotHalt) {
    Exercise x;
    x.selectAutomatic();
    x.selectRunMode(HaltRun);
    x.setSpeed(x.core.run.TrZeit.min);
    x.press();
    ASSERT_TRUE(x.core.machine.Halted);
    x.core.run.CycleBound = x.core.machine.AluClocks + 100'000;
    x.press();
    EXPECT_FALSE(x.core.machine.Halted);
    EXPECT_EQ(x.core.machine.AluClocks, x.core.run.CycleBound);
}

// What the help warns of: a run mode chosen in the middle of an instruction
// starts again at row 00, so the rest of that instruction never runs.
TEST(HelpExercise, ChangingTheRunModeInsideAnInstructionRestartsAtRow00) {
    Exercise x;
    x.selectAutomatic();
    x.selectRunMode(CycleRun);
    for (int i = 0; i < 7; ++i) x.press();  // LDA 20 fetched, not yet done
    ASSERT_NE(x.nextRow(), 0x00);
    x.selectRunMode(InstructionRun);
    EXPECT_EQ(x.nextRow(), 0x00);
    x.press();
    EXPECT_NE(x.core.machine.Regs[AX], 0x05);  // the load never happened
}

}  // namespace
}  // namespace zk::test
