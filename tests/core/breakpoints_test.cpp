// Breakpoints on store rows and instruction addresses: where runs of each
// kind stop, what the next press does, and what clears the marks. The
// example instruction set runs sum.ras: LDA 20, ADD 21, ADD 22, STA 23, HLT
// (05 + 07 + 09 = 15).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"

namespace zk::test {
namespace {

struct SumFixture : Fixture {
    explicit SumFixture(int runMode, int speed) {
        core.files.LoadMpsFile(ZELKOTRA_EXAMPLES "/isa.mpd");
        core.files.LoadRamFile(ZELKOTRA_EXAMPLES "/sum.ras");
        selectAutomatic();
        selectRunMode(runMode);
        setSpeed(speed);
    }
};

struct Stop {
    std::string text;  // LaHalt after the press
    int ax, ip, dr;
    bool halted;
    int nextRow;
};

struct Case {
    const char* name;
    int runMode;
    std::vector<int> rows, addresses;
    std::vector<Stop> afterPress;  // one entry a press
};

const Case Cases[] = {
    {"row of ADD's addition stops before it, each time, and goes on there",
     HaltRun, {0x22}, {},
     {{"Haltepunkt: Zeile 22", 0x05, 0x04, 0x07, false, 0x22},
      {"Haltepunkt: Zeile 22", 0x0C, 0x06, 0x09, false, 0x22},
      {"", 0x15, 0x0A, 0x00, true, 0x11}}},
    {"address stops where that instruction is fetched; the next press fetches it",
     HaltRun, {}, {0x04},
     {{"Haltepunkt: Adresse 04", 0x0C, 0x04, 0x07, false, 0x00},
      {"", 0x15, 0x0A, 0x00, true, 0x11}}},
    {"address of the first instruction: a press never stops before its first cycle",
     HaltRun, {}, {0x00},
     {{"", 0x15, 0x0A, 0x00, true, 0x11}}},
    {"row inside an instruction of \"1 Befehl\"; the next press completes it",
     InstructionRun, {0x06}, {},
     {{"Haltepunkt: Zeile 06", 0x00, 0x02, 0x20, false, 0x06},
      {"", 0x05, 0x02, 0x05, false, 0x00},
      {"Haltepunkt: Zeile 06", 0x05, 0x04, 0x21, false, 0x06}}},
    {"the halting row is stopped before, then halts",
     HaltRun, {0x11}, {},
     {{"Haltepunkt: Zeile 11", 0x15, 0x0A, 0x00, false, 0x11},
      {"", 0x15, 0x0A, 0x00, true, 0x11}}},
    {"an address in \"1 Befehl\" ends the instruction as it would end anyway",
     InstructionRun, {}, {0x02},
     {{"", 0x05, 0x02, 0x05, false, 0x00}}},
    {"single cycles never stop at a mark",
     CycleRun, {0x00, 0x01}, {0x00},
     {{"", 0x00, 0x00, 0x00, false, 0x01},
      {"", 0x00, 0x00, 0x0A, false, 0x02}}},
};

class Breaks : public ::testing::TestWithParam<std::tuple<Case, int>> {};

TEST_P(Breaks, RunsStopAndContinue) {
    const auto& [c, speed] = GetParam();
    SumFixture m(c.runMode, speed);
    for (int r : c.rows) m.core.store.ToggleRowBreak(r);
    for (int a : c.addresses) m.core.ram.ToggleAddressBreak(a);
    int press = 0;
    for (const Stop& want : c.afterPress) {
        SCOPED_TRACE(testing::Message() << c.name << ", speed " << speed << ", press " << ++press);
        m.press();
        const Machine& mm = m.core.machine;
        EXPECT_EQ(m.core.run.LaHalt.German(), want.text);
        EXPECT_EQ(mm.Regs[AX], want.ax);
        EXPECT_EQ(mm.Regs[IP], want.ip);
        EXPECT_EQ(mm.Regs[DR], want.dr);
        EXPECT_EQ(mm.Halted, want.halted);
        EXPECT_EQ(NextRow(mm), want.nextRow);
        // Ended as Stop ends a run: timer off, clock button back, gates closed.
        EXPECT_FALSE(m.core.run.Timer.enabled);
        EXPECT_TRUE(m.core.run.BuTakt.enabled);
        for (int g = 0; g < GateCount; ++g) EXPECT_FALSE(mm.GateOpen[g]) << g;
        // The store grid shows the row that comes next, where cursors are shown.
        if (mm.ShowCursors && !want.halted && c.runMode != CycleRun) {
            EXPECT_EQ(m.core.store.GrMps.Current.row, want.nextRow + 1);
        }
    }
}

// Untimed at -3 (no cursors), untimed with everything shown, and timed.
INSTANTIATE_TEST_SUITE_P(Speeds, Breaks,
                         ::testing::Combine(::testing::ValuesIn(Cases), ::testing::Values(-3, 0, 5)),
                         [](const auto& info) {
                             const int speed = std::get<1>(info.param);
                             return "case" + std::to_string(info.index / 3) + "_speed" +
                                    (speed < 0 ? "minus" + std::to_string(-speed) : std::to_string(speed));
                         });

TEST(BreakMarks, ClickedLabelsToggleAndAreDrawnInBothRamViews) {
    SumFixture m(HaltRun, 5);
    m.core.store.GrMpsLabelClick(0x1B);  // grid row 1B is store row 1A
    EXPECT_TRUE(m.core.run.Breaks.rows[0x1A]);
    EXPECT_TRUE(m.core.store.GrMpsDrawCell(0, 0x1B).marked);
    EXPECT_FALSE(m.core.store.GrMpsDrawCell(1, 0x1B).marked);
    EXPECT_FALSE(m.core.store.GrMpsDrawCell(0, 0x1A).marked);
    m.core.store.GrMpsLabelClick(0x1B);
    EXPECT_FALSE(m.core.run.Breaks.rows.any());

    // Assembler view: line 7 holds the instruction at 0C.
    m.core.ram.SelectRaRam(1);
    ASSERT_TRUE(m.core.ram.GrRam.AsmLayout());
    m.core.ram.GrRamLabelClick(7);
    EXPECT_TRUE(m.core.run.Breaks.addresses[0x0C]);
    EXPECT_TRUE(m.core.ram.GrRamDrawCell(0, 7).marked);
    EXPECT_FALSE(m.core.ram.GrRamDrawCell(1, 7).marked);
    // Data view: its labels are no addresses; the byte at 0C shows the mark.
    m.core.ram.SelectRaRam(0);
    ASSERT_FALSE(m.core.ram.GrRam.AsmLayout());
    m.core.ram.GrRamLabelClick(7);
    EXPECT_TRUE(m.core.run.Breaks.addresses[0x0C]);
    EXPECT_TRUE(m.core.ram.GrRamDrawCell(1, 0x0D).marked);
    EXPECT_FALSE(m.core.ram.GrRamDrawCell(0, 0x0D).marked);
    EXPECT_FALSE(m.core.ram.GrRamDrawCell(2, 0x0D).marked);
}

TEST(BreakMarks, MenuAndLoadingClearThem) {
    SumFixture m(HaltRun, 5);
    m.core.store.ToggleRowBreak(0x22);
    m.core.ram.ToggleAddressBreak(0x04);
    m.core.run.MeClrBreaksClick();
    EXPECT_FALSE(m.core.run.Breaks.any());

    m.core.store.ToggleRowBreak(0x22);
    m.core.ram.ToggleAddressBreak(0x04);
    m.core.files.LoadRamFile(ZELKOTRA_EXAMPLES "/sum.ras");  // a RAM file: the addresses go
    EXPECT_TRUE(m.core.run.Breaks.rows[0x22]);
    EXPECT_FALSE(m.core.run.Breaks.addresses.any());
    m.core.ram.ToggleAddressBreak(0x04);
    m.core.files.LoadMpsFile(ZELKOTRA_EXAMPLES "/isa.mpd");  // a microprogram: the rows go
    EXPECT_FALSE(m.core.run.Breaks.rows.any());
    EXPECT_TRUE(m.core.run.Breaks.addresses[0x04]);
}

TEST(BreakMarks, TheReasonStaysUntilTheNextPress) {
    SumFixture m(HaltRun, -3);
    m.core.ram.ToggleAddressBreak(0x04);
    m.press();
    EXPECT_EQ(m.core.run.LaHalt.German(), "Haltepunkt: Adresse 04");
    m.core.ram.SelectRaRam(1);  // anything but a press
    EXPECT_EQ(m.core.run.LaHalt.German(), "Haltepunkt: Adresse 04");
    m.core.run.BuTaktClick();
    EXPECT_EQ(m.core.run.LaHalt.German(), "");
}

TEST(BreakMarks, StopDuringARunIsNoBreakpoint) {
    SumFixture m(HaltRun, 5);
    m.core.store.ToggleRowBreak(0x22);
    m.core.run.BuTaktClick();
    m.core.run.TimerTimer();
    m.core.run.BuStoppClick();
    m.runTimer();
    EXPECT_EQ(m.core.run.LaHalt.German(), "");
    // The next press starts again at row 00, as after any Stop.
    m.core.run.BuTaktClick();
    EXPECT_EQ(NextRow(m.core.machine), 0x01);  // row 00 ran, not row 01
}

}  // namespace
}  // namespace zk::test
