// The protocol: its lines in words, equal whether a run goes cycle by cycle
// or in batches, cut back by a step back; the counter and "Halt"; the restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file_test_dir.h"
#include "fixture.h"
#include "machine/protocol_lines.h"
#include "machine/protocol_texts.h"
#include "shell/key_message.h"

namespace zk::test {
namespace {

std::vector<std::string> LinesOf(Simulator& core, const TemplateTranslator& translate = {}) {
    const Protocol& p = core.Lines();
    std::vector<std::string> lines;
    for (std::uint64_t n = p.First(); n < p.Total(); ++n) lines.push_back(ProtocolLine(p.At(n), translate));
    return lines;
}

// The lines from the first cycle on (a load's line comes before).
std::vector<std::string> CycleLines(Simulator& core) {
    std::vector<std::string> lines = LinesOf(core);
    while (!lines.empty() && lines.front().rfind("Takt", 0) != 0) lines.erase(lines.begin());
    return lines;
}

// The example machine: the instruction set and the sum program (it writes
// RAM, reads it, jumps by OP and halts after 49 cycles).
struct SumFixture : Fixture {
    explicit SumFixture(int runMode = CycleRun, int speed = 0) {
        core.files.LoadMpsFile(ZELKOTRA_EXAMPLES "/isa.mpd");
        core.files.LoadRamFile(ZELKOTRA_EXAMPLES "/sum.ras");
        selectAutomatic();
        setSpeed(speed);
        selectRunMode(runMode);
    }
};

TEST(Protocol, ThreeAluTaktPressesGiveThreeLinesNamingRowsAndTransfers) {
    SumFixture m;
    m.press();
    m.press();
    m.press();
    const std::vector<std::string> want = {
        "Takt 1, Zeile 00 \"AR:=IP\"  AR:=IP  00  -> 01",
        "Takt 2, Zeile 01 \"DR:=RAM[AR]\"  DR:=RAM[AR]  liest 0A aus RAM[00]  -> 02",
        "Takt 3, Zeile 02 \"OP:=DR\"  OP:=DR  0A  -> 03",
    };
    EXPECT_EQ(CycleLines(m.core), want);
    EXPECT_EQ(m.core.machine.AluClocks, 3u);
}

TEST(Protocol, TheLinesSayWhatEachKindOfRowDid) {
    struct Case {
        const char* name;
        std::vector<int> gates;
        const char* fa;
        int ax, dr, op;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"sum", {G1, G9, G0}, "05", 0x05, 0x07, 0, "Takt 1, Zeile 00  AX:=AX+DR  05+07=0C  -> 05"},
        {"difference", {G1, G9, GD, G0}, "", 0x05, 0x07, 0, "Takt 1, Zeile 00  AX:=AX-DR  05-07=FE  -> 01"},
        {"into AL only", {G3, G7}, "01", 0, 0, 0, "Takt 1, Zeile 00  AL:=BX+1  00+01=01  -> 01"},
        {"write", {GB}, "01", 0, 0x42, 0, "Takt 1, Zeile 00  RAM[AR]:=DR  schreibt 42 nach RAM[00]  -> 01"},
        {"jump by OP", {GF}, "10", 0, 0, 0x03, "Takt 1, Zeile 00  -> OP 13"},
        {"sign taken", {G1, GE}, "10", 0x80, 0, 0, "Takt 1, Zeile 00  AL:=AX  80  ->SF 11"},
        {"sign not taken", {G1, GE}, "10", 0x7F, 0, 0, "Takt 1, Zeile 00  AL:=AX  7F  -> 10 (SF=0)"},
        {"conflict from a file", {G1, G3}, "01", 0, 0, 0, "Takt 1, Zeile 00  !13  AL=00  -> 01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture m;
        m.selectAutomatic();
        m.selectRunMode(CycleRun);
        m.setSpeed(0);
        m.setRow(0x00, {}, c.fa);
        for (int g : c.gates) m.core.machine.Mps[0].Gates |= GateBit[g];
        m.core.machine.Regs[AX] = c.ax;
        m.core.machine.Regs[DR] = c.dr;
        m.core.machine.Regs[OP] = c.op;
        m.press();
        const std::vector<std::string> lines = CycleLines(m.core);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], c.line);
    }
}

TEST(Protocol, PhasesGetALineEachAndHandSetGatesNameNoRow) {
    SumFixture m(PhaseRun);
    for (int i = 0; i < 4; ++i) m.press();
    const std::vector<std::string> want = {
        "Takt 1, ALU-Phase, Zeile 00 \"AR:=IP\"  AL:=IP  00  -> 01",
        "Takt 1, Bus-Phase  AR:=AL  00",
        "Takt 2, ALU-Phase, Zeile 01 \"DR:=RAM[AR]\"  -> 02",
        "Takt 2, Bus-Phase  DR:=RAM[AR]  liest 0A aus RAM[00]",
    };
    EXPECT_EQ(CycleLines(m.core), want);

    Fixture hand;
    hand.selectManual();
    hand.setSpeed(0);
    hand.selectRunMode(CycleRun);
    hand.setReg(BX, 0x21);
    hand.openGates({G3, G0});
    hand.press();
    EXPECT_EQ(CycleLines(hand.core), std::vector<std::string>{"Takt 1, Tore von Hand  AX:=BX  21"});
}

TEST(Protocol, EnglishComesThroughTheTranslator) {
    SumFixture m;
    m.press();
    m.press();
    // A stand-in for the translation file: every template in capitals.
    const TemplateTranslator upper = [](const char* t) {
        std::string s = t;
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    };
    EXPECT_EQ(LinesOf(m.core, upper).back(), "TAKT 2, ZEILE 01 \"DR:=RAM[AR]\"  DR:=RAM[AR]  LIEST 0A AUS RAM[00]  -> 02");
    EXPECT_EQ(CounterText(12, false, upper), "TAKTE: 12");
    EXPECT_EQ(CounterText(7, true, upper), "TAKTE: 7  HALT");
}

// A run to the halt of the sum program, cycle by cycle (the host sees every
// step) or in batches at the fastest speed; then the same after stepping
// back into the run and pressing on.
TEST(Protocol, BatchedRunsMakeTheSameLinesAsRunsCycleByCycle) {
    for (const int mode : {HaltRun, InstructionRun}) {
        SCOPED_TRACE(mode);
        SumFixture single(mode, -3);
        single.host.everyStep = true;
        SumFixture batched(mode, -3);
        batched.core.run.PollCycles = 5;  // several batches, and lines between them
        // To the halt; or five instructions.
        for (int p = 0; p < (mode == HaltRun ? 1 : 5); ++p) {
            single.press();
            batched.press();
        }
        EXPECT_GT(single.core.machine.AluClocks, 40u);
        EXPECT_EQ(CycleLines(batched.core), CycleLines(single.core));
        EXPECT_EQ(batched.core.machine, single.core.machine);
    }
}

TEST(Protocol, AStepBackCutsTheLinesAndPressingOnMakesThemAgain) {
    struct Case {
        int mode;
        int speed;
        int presses;
        int back;
    };
    for (const Case c : {Case{CycleRun, 0, 7, 3}, Case{HaltRun, -3, 1, 5}, Case{HaltRun, 0, 1, 5}, Case{PhaseRun, 0, 9, 3}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " speed " << c.speed);
        SumFixture never(c.mode, c.speed);
        SumFixture back(c.mode, c.speed);
        for (int p = 0; p < c.presses; ++p) back.press();
        const std::vector<std::string> before = CycleLines(back.core);
        for (int b = 0; b < c.back; ++b) back.core.run.MeZurueckClick();
        std::vector<std::string> cut = CycleLines(back.core);
        ASSERT_LT(cut.size(), before.size());
        EXPECT_TRUE(std::equal(cut.begin(), cut.end(), before.begin()));
        // Pressing on: as often as the run that never stepped back pressed.
        const int more = c.mode == HaltRun ? 1 : c.back;
        for (int p = 0; p < more; ++p) back.press();
        for (int p = 0; p < c.presses; ++p) never.press();
        EXPECT_EQ(CycleLines(back.core), CycleLines(never.core));
        EXPECT_EQ(back.core.machine.AluClocks, never.core.machine.AluClocks);
        // And once more, past the point where they met (a cycle: a press
        // after the halt would run on into the empty RAM).
        back.selectRunMode(CycleRun);
        never.selectRunMode(CycleRun);
        back.press();
        never.press();
        EXPECT_EQ(CycleLines(back.core), CycleLines(never.core));
    }
}

TEST(Protocol, StopAndBreakpointsEndTheirRunsWithALine) {
    Fixture m;
    m.selectAutomatic();
    m.setSpeed(-3);
    m.selectRunMode(HaltRun);
    m.setRow(0x00, {G1, G7, G0}, "01");
    m.setRow(0x01, {G1, G7, G0}, "00");
    m.core.run.PollCycles = 64;
    int polls = 0;
    m.host.onPending = [&] {
        if (++polls == 3) m.core.run.BuStoppClick();
    };
    m.press();
    EXPECT_EQ(LinesOf(m.core).back(), "Stop");

    m.host.onPending = nullptr;
    m.core.store.ToggleRowBreak(0x01);
    m.press();
    EXPECT_EQ(LinesOf(m.core).back(), "Haltepunkt: Zeile 01");
    EXPECT_FALSE(m.core.run.HaltShown());
}

TEST(Protocol, TheCounterStartsAgainAtLoadsClearRegisterAndRestartAndHaltIsShown) {
    SumFixture m(HaltRun, -3);
    m.press();
    EXPECT_EQ(m.core.machine.AluClocks, 49u);
    EXPECT_TRUE(m.core.run.HaltShown());
    EXPECT_EQ(CounterText(m.core.machine.AluClocks, m.core.run.HaltShown()), "Takte: 49  Halt");
    EXPECT_EQ(LinesOf(m.core).back(), "Takt 49, Zeile 11 \"HLT\"  -> 11  Halt");

    m.core.run.MeClrRegClick();
    EXPECT_EQ(m.core.machine.AluClocks, 0u);
    EXPECT_FALSE(m.core.run.HaltShown());
    EXPECT_EQ(LinesOf(m.core).back(), "Register gel\xF6scht");
    m.press();
    EXPECT_EQ(m.core.machine.AluClocks, 49u);

    m.core.files.LoadRamFile(ZELKOTRA_EXAMPLES "/sum.ras");
    EXPECT_EQ(m.core.machine.AluClocks, 0u);
    EXPECT_FALSE(m.core.run.HaltShown());
    EXPECT_EQ(LinesOf(m.core).back(), "Datei geladen");

    m.press();
    m.core.MeNeustartClick();
    EXPECT_EQ(m.core.machine.AluClocks, 0u);
    EXPECT_EQ(LinesOf(m.core).back(), "Neustart");
    // The run after a restart is the run after the load.
    m.press();
    EXPECT_EQ(m.core.machine.AluClocks, 49u);
    EXPECT_EQ(m.core.machine.Regs[AX], 0x15);
}

TEST(Protocol, RestartGivesBackTheLoadedRamAndOneStepBackUndoesIt) {
    SumFixture m(HaltRun, -3);
    const std::array<std::uint8_t, 256> loaded = m.core.machine.Ram;
    const std::array<MpsRow, 256> store = m.core.machine.Mps;
    m.core.store.ToggleRowBreak(0x21);
    m.press();  // stops before the row that writes the sum
    m.core.run.Breaks = {};
    m.press();  // to the halt: RAM[23] holds the sum
    ASSERT_NE(m.core.machine.Ram, loaded);
    const Machine ran = m.core.machine;
    const std::size_t linesRan = LinesOf(m.core).size();

    m.core.MeNeustartClick();
    EXPECT_EQ(m.core.machine.Ram, loaded);
    for (int r = 0; r < RegCount; ++r) EXPECT_EQ(m.core.machine.Regs[r], 0) << r;
    EXPECT_EQ(m.core.machine.Mps, store);
    EXPECT_EQ(m.core.machine.AluClocks, 0u);
    EXPECT_FALSE(m.core.machine.Halted);
    EXPECT_FALSE(m.core.files.RamModified);
    EXPECT_EQ(m.core.files.RamFileName, "sum.ras");

    m.core.run.MeZurueckClick();
    EXPECT_EQ(m.core.machine, ran);
    EXPECT_EQ(LinesOf(m.core).size(), linesRan);
    // Stepping back again goes on into the run, not to before the restart.
    m.core.run.MeZurueckClick();
    EXPECT_EQ(m.core.machine.AluClocks, ran.AluClocks - 1);

    // Restart, step back, restart again: the same state as one restart.
    m.core.MeNeustartClick();
    const Machine restarted = m.core.machine;
    m.core.run.MeZurueckClick();
    m.core.MeNeustartClick();
    EXPECT_EQ(m.core.machine, restarted);
}

TEST(Protocol, RestartWithoutRamFileClearsTheRamAndAfterASaveGoesBackToTheSavedBytes) {
    TempDir dir;
    Fixture m;
    m.core.machine.WriteRam(0x10, 0x33);
    m.core.MeNeustartClick();
    EXPECT_EQ(m.core.machine.Ram, (std::array<std::uint8_t, 256>{}));

    m.core.machine.WriteRam(0x10, 0x44);
    m.core.files.SaveRamFile(dir.file("saved.ram"));
    m.core.machine.WriteRam(0x10, 0x55);
    m.core.machine.WriteRam(0x11, 0x66);
    m.core.MeNeustartClick();
    EXPECT_EQ(m.core.machine.Ram[0x10], 0x44);
    EXPECT_EQ(m.core.machine.Ram[0x11], 0x00);
}

TEST(Protocol, ALongBatchedRunKeepsTheNewestLinesAndSaysHowManyItLeftOut) {
    Fixture m;
    m.selectAutomatic();
    m.setSpeed(-3);
    m.selectRunMode(HaltRun);
    m.setRow(0x00, {G1, G7, G0}, "00");
    m.core.run.CycleBound = 150'000;
    m.press();
    const Protocol& p = m.core.Lines();
    ASSERT_EQ(p.Total() - p.First(), Protocol::MaxLines);
    EXPECT_EQ(p.At(p.Total() - 1).cycle, 150'000u);
    EXPECT_EQ(p.At(p.Total() - 1).kind, ProtocolRecord::Kind::Cycle);
    EXPECT_TRUE(p.At(p.Total() - 1).busRan);
    EXPECT_EQ(p.At(p.First()).cycle, 150'000u - Protocol::MaxLines + 1);
    // The line that says so was pushed out with the oldest, but the count was right.
    m.core.run.CycleBound = FixtureCycleBound;
}

TEST(Protocol, ControlLAsksForTheWindowAndControlRRestartsFromEveryControl) {
    SumFixture m(CycleRun);
    m.press();
    int asked = 0;
    m.core.keys.ProtocolAsked = [&] { ++asked; };
    const auto down = [&](int key, bool ctrl, bool alt, bool inGrid) {
        return m.core.keys.OnAppMessage(KeyDown(key, ctrl, alt, inGrid));
    };
    EXPECT_TRUE(down(vk::LetterL, true, false, false));
    EXPECT_TRUE(down(vk::LetterL, true, false, true));
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(down(vk::LetterL, false, false, false));  // an L typed into a cell
    EXPECT_FALSE(down(vk::LetterL, true, true, false));    // AltGr+L
    EXPECT_FALSE(down(vk::LetterR, true, true, false));    // AltGr+R
    EXPECT_FALSE(down(vk::LetterR, false, false, true));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(m.core.machine.AluClocks, 1u);
    EXPECT_TRUE(down(vk::LetterR, true, false, true));
    EXPECT_EQ(m.core.machine.AluClocks, 0u);
    EXPECT_EQ(LinesOf(m.core).back(), "Neustart");
    EXPECT_EQ(m.core.machine.OpenGates, 0);  // L and R name no gate
}

}  // namespace
}  // namespace zk::test
