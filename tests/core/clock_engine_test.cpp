// Manual cycles and automatic runs of the clock engine.
#include <gtest/gtest.h>

#include "fixture.h"

namespace zk::test {

// ---- Manual cycles ("Alu-Takt", gates by hand) ----

struct ManualCase {
    const char* name;
    // Opened one by one with TorClick, in this order, before the cycle starts.
    std::initializer_list<int> gates;
    // Register values before the cycle; each case starts from a new fixture, so nothing carries
    // over from the case before.
    int ax, bx, ip, dr;
    int expectAl;          // AL after the ALU clock
    int expectAx;          // AX after the cycle
};

// Each case walks one cycle by hand: the press gives the ALU clock, the first timer tick the bus
// clock, the second the end of the cycle. Results are taken modulo 256: IP-DR is 10 - 11 = -1,
// which is FF in AL. With no ALU input open AL becomes 00, and gate 0 then overwrites the old 33
// in AX with it.
TEST(ManualCycle, AluInputsAndResult) {
    const ManualCase cases[] = {
        {"AX through", {G1, G0}, 0x7F, 0, 0, 0, 0x7F, 0x7F},
        {"AX+1 wraps", {G1, G7, G0}, 0xFF, 0, 0, 0, 0x00, 0x00},
        {"AX-1 wraps", {G1, G7, GD, G0}, 0x00, 0, 0, 0, 0xFF, 0xFF},
        {"BX+DR", {G3, G9, G0}, 0x00, 0x20, 0, 0x05, 0x25, 0x25},
        {"IP-DR", {G5, G9, GD, G0}, 0x00, 0, 0x10, 0x11, 0xFF, 0xFF},
        {"no inputs", {G0}, 0x33, 0, 0, 0, 0x00, 0x00},
        {"minus nothing", {GD, G0}, 0x33, 0, 0, 0, 0x00, 0x00},
    };
    for (const auto& c : cases) {
        Fixture m;
        m.setReg(AX, c.ax);
        m.setReg(BX, c.bx);
        m.setReg(IP, c.ip);
        m.setReg(DR, c.dr);
        for (int g : c.gates) m.core.run.TorClick(g);
        m.core.run.BuTaktClick();  // ALU clock at once, then the timer paces the rest
        EXPECT_EQ(m.core.machine.Regs[AL], c.expectAl) << c.name;
        EXPECT_EQ(m.core.fields.RegFields[AL].text, ByteToHex(c.expectAl)) << c.name;
        EXPECT_FALSE(m.core.run.BuTakt.enabled) << c.name;
        // The ticks below are called directly, so an assertion is needed here: without a running
        // timer they would not stand for the rest of this cycle.
        ASSERT_TRUE(m.core.run.Timer.enabled) << c.name;
        m.core.run.TimerTimer();  // bus clock
        EXPECT_EQ(m.core.machine.Regs[AX], c.expectAx) << c.name;
        // This tick clears AL and closes the gates, so AL has to be checked before it.
        m.core.run.TimerTimer();  // end of cycle
        EXPECT_FALSE(m.core.run.Timer.enabled) << c.name;
        EXPECT_EQ(m.core.machine.Regs[AL], 0) << c.name;
        EXPECT_EQ(m.core.machine.OpenGates, 0) << c.name;
        EXPECT_TRUE(m.core.run.BuTakt.enabled) << c.name;
        EXPECT_EQ(m.core.fields.RegFields[AX].text, ByteToHex(c.expectAx)) << c.name;
        // The sign is bit 7 of AX: 7F shows "0", FF shows "1".
        EXPECT_EQ(m.core.fields.PaSignF, c.expectAx > 127 ? "1" : "0") << c.name;
    }
}

TEST(ManualCycle, SeveralOpenSourcesInAluOrder) {
    // Rows loaded from a file may hold conflicting gates: IP wins over BX over
    // AX, DR over the constant 1.
    Fixture m;
    m.setReg(AX, 1);
    m.setReg(BX, 2);
    m.setReg(IP, 4);
    m.setReg(DR, 0x10);
    // SetGate works on the machine directly and bypasses the button clicks, as a stored row does.
    for (int g : {G1, G3, G5, G7, G9}) m.core.machine.SetGate(g, true);
    m.core.machine.AluClock();
    // IP 04 + DR 10 = 14. Adding up all the open sources, or combining their bits, would give
    // another value.
    EXPECT_EQ(m.core.machine.Regs[AL], 0x14);
    // Only gate 5 closes; the other four stay open, so BX takes over: 02 + 10 = 12.
    m.core.machine.SetGate(G5, false);
    m.core.machine.AluClock();
    EXPECT_EQ(m.core.machine.Regs[AL], 0x12);
}

TEST(ManualCycle, GateCReadsRamAtTheNewAddress) {
    Fixture m;
    m.core.machine.WriteRam(0x10, 0x3C);
    m.core.machine.WriteRam(0x20, 0x5A);
    m.setReg(AR, 0x10);
    m.core.run.TorClick(GC);
    m.press();
    // This also leaves DR at 3C and AR at 10 for the second half, so that a read at the old
    // address would show up there as 3C instead of 5A.
    EXPECT_EQ(m.core.machine.Regs[DR], 0x3C);
    // Gates 8 and C together (only from a stored row): AR is loaded first.
    m.setReg(BX, 0x20);
    // Gate 3 brings BX (20) into AL, gate 8 loads AR from AL, and gate C then reads RAM[20]. Both
    // loads belong to the same bus clock, so their order decides the result.
    for (int g : {G3, G8, GC}) m.core.machine.SetGate(g, true);
    m.core.machine.AluClock();
    m.core.machine.BusClock();
    EXPECT_EQ(m.core.machine.Regs[AR], 0x20);
    EXPECT_EQ(m.core.machine.Regs[DR], 0x5A);
}

TEST(ManualCycle, GateBWritesDrToRam) {
    Fixture m;
    m.setReg(AR, 0x42);
    m.setReg(DR, 0x99);
    // Cleared first, so that the flag checked below can come only from the write through gate B.
    m.core.files.RamModified = false;
    m.core.run.TorClick(GB);
    m.core.run.BuTaktClick();
    // Checked before any timer tick: the RAM cell is written during the press itself and does not
    // wait for the bus clock.
    EXPECT_EQ(m.core.machine.Ram[0x42], 0x99);
    EXPECT_TRUE(m.core.files.RamModified);
    // Gate B takes DR to the RAM without passing the ALU, and no ALU input is open, so AL is 00.
    EXPECT_EQ(m.core.machine.Regs[AL], 0);
    m.runTimer();
}

TEST(ManualCycle, RegistersLoadedInTheBusClock) {
    Fixture m;
    m.setReg(AX, 0x21);
    // Gate 1 brings AX into AL; the even gates and gate A then all copy that one value into their
    // registers in the same bus clock.
    for (int g : {G1, G2, G4, G6, G8, GA}) m.core.run.TorClick(g);
    m.press();
    for (int r : {BX, IP, OP, AR, DR}) EXPECT_EQ(m.core.machine.Regs[r], 0x21) << r;
    // Gate 0 is closed, so AX is a source here and keeps its value.
    EXPECT_EQ(m.core.machine.Regs[AX], 0x21);
}

TEST(ManualCycle, TransfersAreDrawnAndTurnedIdle) {
    Fixture m;
    m.core.run.TorClick(G1);
    m.core.run.TorClick(G0);
    m.press();
    // Index 1 counts transfers drawn as active, index 0 those drawn as idle again.
    EXPECT_EQ(m.host.oddTransfers[1], 1);
    EXPECT_EQ(m.host.oddTransfers[0], 1);
    EXPECT_EQ(m.host.evenTransfers[1], 1);
    // A lower bound, since the idle drawing of the even gates may happen more than once in a
    // cycle.
    EXPECT_GE(m.host.evenTransfers[0], 1);
    EXPECT_EQ(m.host.repaints, 1);
}

// ---- Automatic runs ----

struct AutoFixture : Fixture {
    AutoFixture() {
        selectAutomatic();
        setSpeed(0);  // no timer: the press runs to its end
    }
};

// MicroAddr holds the number of the next row plus one, modulo 256. After row FE the next row would
// be FF, which gives 0, and that ends the run. So 255 cycles run, row FF is not reached, and the
// end counts as a wrap, not as a halt.
TEST(AutomaticRun, EmptyStoreRunsRows00ToFEOnceUntilTheWrap) {
    AutoFixture m;
    m.selectRunMode(HaltRun);
    m.press();
    EXPECT_EQ(m.core.machine.AluClocks, 255u);
    EXPECT_EQ(m.core.machine.LastRow, 0xFE);
    EXPECT_EQ(m.core.machine.MicroAddr, 0);
    EXPECT_FALSE(m.core.machine.Halted);
    EXPECT_TRUE(m.core.run.BuTakt.enabled);
}

TEST(AutomaticRun, RowNamingItselfHalts) {
    AutoFixture m;
    m.core.machine.Mps[0x05].SetFa("05");
    m.selectRunMode(HaltRun);
    m.press();
    // Rows 00 to 04 lead on to the row after them, and row 05 runs once before the halt: six
    // cycles.
    EXPECT_EQ(m.core.machine.AluClocks, 6u);
    EXPECT_TRUE(m.core.machine.Halted);
    EXPECT_EQ(m.core.machine.LastRow, 0x05);
    EXPECT_EQ(m.core.machine.MicroAddr, 6);
    EXPECT_EQ(m.core.store.GrMps.Current.row, 6);  // the grid shows the next row
}

TEST(AutomaticRun, OneInstructionEndsWhenTheNextRowIs00) {
    AutoFixture m;
    m.core.machine.Mps[0x00].SetFa("00");
    m.selectRunMode(InstructionRun);
    m.press();
    EXPECT_EQ(m.core.machine.AluClocks, 1u);
    // The next row is 00, and MicroAddr is one more than that.
    EXPECT_EQ(m.core.machine.MicroAddr, 1);
    // Rows 00..03, row 03 back to 00: one press runs the four rows.
    m.core.machine.Mps[0x00].SetFa("01");
    m.core.machine.Mps[0x03].SetFa("00");
    m.press();
    // AluClocks goes on counting over presses: one cycle from the first press plus four from this
    // one.
    EXPECT_EQ(m.core.machine.AluClocks, 5u);
    EXPECT_EQ(m.core.machine.LastRow, 3);
}

// A row naming itself halts, except row 00: its number is also the start of the next instruction,
// so a halt run goes round there until Stop.
TEST(AutomaticRun, RowZeroToItselfRunsUntilStop) {
    AutoFixture m;
    m.core.machine.Mps[0x00].SetFa("00");
    m.selectRunMode(HaltRun);
    // An untimed run does not return from the press until it ends, so Stop has to be clicked from
    // the host's callback inside the run.
    m.host.onPending = [&] {
        if (m.core.machine.AluClocks == 50) m.core.run.BuStoppClick();
    };
    m.press();
    EXPECT_EQ(m.core.machine.AluClocks, 50u);
    EXPECT_FALSE(m.core.machine.Halted);  // row 00 never halts
    EXPECT_TRUE(m.core.run.BuTakt.enabled);
    EXPECT_EQ(m.core.machine.OpenGates, 0);
}

TEST(AutomaticRun, StopSkipsThePendingBusClock) {
    AutoFixture m;
    m.setRow(0x00, {G1, G7, G0}, "00");  // AX := AX + 1, forever
    m.selectRunMode(HaltRun);
    m.host.onPending = [&] {
        // Stop right after an ALU clock: the bus clock of that row is not run.
        if (m.core.machine.AluClocks == 3 && m.core.machine.BusPhaseNext) m.core.run.BuStoppClick();
    };
    m.press();
    EXPECT_EQ(m.core.machine.AluClocks, 3u);
    // The first two cycles are complete and leave AX at 02. The third has computed its sum in the
    // ALU clock, but gate 0 would load it only in the bus clock that is skipped.
    EXPECT_EQ(m.core.machine.Regs[AX], 2);
}

// Gate F adds OP to the follow-up address: 10 + 03 = 13. Gate E adds 1 if bit 7 of AX is set: 80
// leads to row 11, 7F to row 10.
TEST(AutomaticRun, GateFJumpsByOpAndGateEBySign) {
    const struct { std::initializer_list<int> gates; int op, ax, next; } cases[] = {
        {{GF}, 0x03, 0x00, 0x13},
        {{GE}, 0x00, 0x80, 0x11},
        {{GE}, 0x00, 0x7F, 0x10},
        {{GF}, 0xF0, 0x00, 0x00},  // 10 + F0 wraps to row 00
    };
    for (const auto& c : cases) {
        AutoFixture m;
        m.setRow(0x00, c.gates, "10");
        m.setReg(OP, c.op);
        m.setReg(AX, c.ax);
        m.selectRunMode(CycleRun);
        m.press();
        // MicroAddr is the next row plus one: 14 for row 13, and 01 for the jump that wraps to row
        // 00.
        EXPECT_EQ(m.core.machine.MicroAddr, (c.next + 1) % 256) << c.next;
    }
}

TEST(AutomaticRun, CycleModeContinuesAtTheFollowUp) {
    AutoFixture m;
    m.selectRunMode(CycleRun);
    m.core.machine.Mps[0x00].SetFa("07");
    m.press();
    EXPECT_EQ(m.core.machine.LastRow, 0);
    // The grid has a heading row, so store row 07 is grid row 8.
    EXPECT_EQ(m.core.store.GrMps.Current.row, 8);
    m.press();
    EXPECT_EQ(m.core.machine.LastRow, 7);
    m.selectRunMode(PhaseRun);  // applying a run mode starts at row 00 again
    m.selectRunMode(CycleRun);
    m.press();
    EXPECT_EQ(m.core.machine.LastRow, 0);
}

TEST(AutomaticRun, PressAfterTheWrapStartsAtRow00) {
    AutoFixture m;
    m.selectRunMode(CycleRun);
    m.core.machine.Mps[0x00].SetFa("FF");  // next row would be 100: wraps to MicroAddr 0
    m.press();
    EXPECT_EQ(m.core.machine.MicroAddr, 0);
    // The grid shows store row 00 although MicroAddr is 0 and not 1: after a wrap the next press
    // begins at row 00.
    EXPECT_EQ(m.core.store.GrMps.Current.row, 1);
    m.press();
    EXPECT_EQ(m.core.machine.LastRow, 0);
}

TEST(AutomaticRun, InstructionModeStopsAtTheWrap) {
    AutoFixture m;
    m.core.machine.Mps[0x00].SetFa("FE");  // row 00 -> FE -> wrap
    m.selectRunMode(InstructionRun);
    m.press();
    // Row 00 and row FE; the follow-up of FE is FF, which wraps.
    EXPECT_EQ(m.core.machine.AluClocks, 2u);
    EXPECT_EQ(m.core.machine.MicroAddr, 0);
}

TEST(AutomaticRun, InstructionAndHaltPressesStartAtRow00) {
    AutoFixture m;
    m.core.machine.Mps[0x02].SetFa("02");
    m.selectRunMode(HaltRun);
    m.press();
    EXPECT_EQ(m.core.machine.AluClocks, 3u);
    m.press();
    // The second press runs rows 00 to 02 again. Going on at the halting row instead would add
    // only one cycle and give 4.
    EXPECT_EQ(m.core.machine.AluClocks, 6u);
}

TEST(AutomaticRun, SpaceDuringAnUntimedRunRestartsInsideIt) {
    AutoFixture m;
    m.setRow(0x00, {G1, G7, G0}, "01");  // AX := AX + 1
    m.core.machine.Mps[0x03].SetFa("03");      // halt at row 03
    m.selectRunMode(HaltRun);
    bool pressed = false;
    m.host.onPending = [&] {
        if (!pressed && m.core.machine.AluClocks == 2) {
            // Set before the click, because the inner run calls this callback too and would
            // otherwise be able to press again.
            pressed = true;
            m.core.run.BuTaktClick();  // the Space key while the button is disabled
        }
    };
    m.press();
    // Outer run: row 00, row 01; inner press: rows 00 to 03; then the outer ends.
    EXPECT_EQ(m.core.machine.AluClocks, 6u);
    // Row 00 ran once in the outer run and once in the inner one, and only row 00 changes AX.
    EXPECT_EQ(m.core.machine.Regs[AX], 2);
    EXPECT_TRUE(m.core.run.BuTakt.enabled);
    EXPECT_FALSE(m.core.run.Timer.enabled);
}

TEST(AutomaticRun, FastestSpeedShowsNothingDuringTheRunButTheResultAtTheEnd) {
    AutoFixture m;
    m.setSpeed(-3);
    // Row 00 makes AX 01, row 01 copies it to AR, and row 02 writes DR to that address, so 77 must
    // land in RAM[01].
    m.setRow(0x00, {G1, G7, G0}, "01");
    m.setRow(0x01, {G1, G8}, "02");
    m.setRow(0x02, {G9, GB}, "02");  // RAM[AR] := DR, then halt
    m.setReg(DR, 0x77);
    m.selectRunMode(HaltRun);
    // Counted from here, since the setup above may already have moved the cursors.
    const int ramMoves = m.host.ramCursorMoves;
    const int mpsMoves = m.host.mpsCursorMoves;
    std::vector<std::string> fieldsDuringRun;
    m.host.onPending = [&] {
        // A disabled clock button marks the run as under way, so the final display is not sampled.
        if (!m.core.run.BuTakt.enabled) fieldsDuringRun.push_back(m.core.fields.RegFields[AX].text);
    };
    m.press();
    // Without any samples the loop below would pass without checking anything.
    ASSERT_FALSE(fieldsDuringRun.empty());
    // The AX register itself is 01 from the first cycle on; the field keeps the old text until the
    // run ends.
    for (const auto& t : fieldsDuringRun) EXPECT_EQ(t, "00");
    EXPECT_EQ(m.host.ramCursorMoves, ramMoves);
    EXPECT_EQ(m.host.mpsCursorMoves, mpsMoves);
    EXPECT_EQ(m.host.oddTransfers[1], 0);
    EXPECT_EQ(m.core.machine.Ram[0x01], 0x77);  // RAM cells written by gate B do change
    EXPECT_EQ(m.core.fields.RegFields[AX].text, "01");
    EXPECT_EQ(m.core.fields.RegFields[AR].text, "01");
    for (int g = 0; g < GateCount; ++g) EXPECT_FALSE(m.core.gates.GateButtons[g].open) << g;
}

// ---- Timed runs ----

TEST(TimedRun, CycleModeTakesThreeSteps) {
    Fixture m;
    m.selectAutomatic();
    m.setSpeed(5);
    m.core.run.BuTaktClick();
    EXPECT_TRUE(m.core.run.Timer.enabled);
    EXPECT_EQ(m.core.run.Timer.interval, 100);
    // runTimer returns the number of ticks; with the press, which gave the ALU clock, that makes
    // the three steps.
    EXPECT_EQ(m.runTimer(), 2);  // bus clock, end of cycle
    EXPECT_TRUE(m.core.run.BuTakt.enabled);
}

// Speeds of 0 and below run without a timer, so while a timed automatic run is under way the
// slider is held at 1, with its interval of 10.
TEST(TimedRun, SliderCannotGoBelowOneDuringATimedAutomaticRun) {
    Fixture m;
    m.selectAutomatic();
    m.selectRunMode(HaltRun);
    m.setSpeed(3);
    m.core.run.BuTaktClick();
    ASSERT_TRUE(m.core.run.Timer.enabled);
    m.setSpeed(0);
    EXPECT_EQ(m.core.run.TrZeit.position, 1);
    EXPECT_EQ(m.core.run.Timer.interval, 10);
    m.setSpeed(-3);
    EXPECT_EQ(m.core.run.TrZeit.position, 1);
    // The limit belongs to the run, not to the slider: once Stop and the remaining ticks have
    // ended the run, 0 is accepted.
    m.core.run.BuStoppClick();
    m.runTimer();
    m.setSpeed(0);  // the run has ended
    EXPECT_EQ(m.core.run.TrZeit.position, 0);
}

TEST(TimedRun, ManualControlMayGoToZeroWhileTheTimerRuns) {
    Fixture m;
    m.core.run.BuTaktClick();
    ASSERT_TRUE(m.core.run.Timer.enabled);
    m.setSpeed(0);
    EXPECT_EQ(m.core.run.TrZeit.position, 0);
}

// ---- Phase-step mode ----

TEST(PhaseStep, CaptionsAlternateAndEachPhaseEndsOnATick) {
    // One timed speed and two that run without a timer in automatic runs; phase steps behave alike
    // at all three.
    for (int speed : {8, 0, -3}) {
        Fixture m;
        m.setSpeed(speed);
        m.selectRunMode(PhaseRun);
        m.setReg(AX, 5);
        m.core.run.TorClick(G1);
        m.core.run.TorClick(G0);
        EXPECT_EQ(m.core.run.BuTakt.caption, "Bus-&Takt") << speed;
        m.core.run.BuTaktClick();
        EXPECT_EQ(m.core.machine.Regs[AL], 5) << speed;
        EXPECT_TRUE(m.core.run.Timer.enabled) << speed;  // also without UseTimer
        EXPECT_FALSE(m.core.run.BuTakt.enabled) << speed;
        EXPECT_EQ(m.runTimer(), 1) << speed;
        EXPECT_EQ(m.core.run.BuTakt.caption, "Bus-&Takt (2)") << speed;
        EXPECT_TRUE(m.core.run.BuTakt.enabled) << speed;
        EXPECT_FALSE(m.core.machine.GateOpen[G1]) << speed;  // odd gates closed after the ALU phase
        EXPECT_TRUE(m.core.machine.GateOpen[G0]) << speed;
        m.core.run.BuTaktClick();
        EXPECT_EQ(m.core.machine.Regs[AX], 5) << speed;
        EXPECT_EQ(m.runTimer(), 1) << speed;
        EXPECT_EQ(m.core.run.BuTakt.caption, "Bus-&Takt") << speed;
        // AL has to last from the first press to the second, as the bus phase loads from it; it is
        // cleared only when that phase ends.
        EXPECT_EQ(m.core.machine.Regs[AL], 0) << speed;
        EXPECT_EQ(m.core.machine.OpenGates, 0) << speed;
    }
}

TEST(PhaseStep, AutomaticPhasesRunEachRowOnce) {
    // The bus-phase press completes the cycle whose follow-up was just
    // computed, so the second cycle runs row 01, not row 00 again.
    Fixture m;
    m.selectAutomatic();
    m.selectRunMode(PhaseRun);
    std::vector<int> rows;
    for (int i = 0; i < 3; ++i) {
        m.press();  // ALU phase
        // Sampled between the two presses, when the ALU phase has just fixed the row. If the bus
        // phase fell back to the start, the list would repeat row 00.
        rows.push_back(m.core.machine.LastRow);
        m.press();  // bus phase
    }
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 2}));
}

}  // namespace zk::test
