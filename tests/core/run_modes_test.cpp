// Run modes, gate control, the speed slider and clearing the registers.
#include <gtest/gtest.h>

#include "fixture.h"

namespace zk::test {

// A start without arguments has to match the tables of the later tests: position 8 stands for 500
// ms, shown as 0.5 s, and manual control offers two run modes in a single column.
TEST(StartUp, ManualControlCycleModeSpeedEight) {
    Fixture m;
    EXPECT_EQ(m.core.run.RaTor.itemIndex, 1);
    EXPECT_EQ(m.core.run.RaTakt.caption, "Tore manuell");
    EXPECT_EQ(m.core.run.RaTakt.columns, 1);
    EXPECT_EQ(m.core.run.RaTakt.items, (std::vector<std::string>{"Bus-Takt", "Alu-Takt"}));
    // The item index is compared with the run mode itself, so the order of the items and the
    // values of the modes have to change together.
    EXPECT_EQ(m.core.run.RaTakt.itemIndex, CycleRun);
    EXPECT_EQ(m.core.run.BuTakt.caption, "Alu-&Takt");
    EXPECT_TRUE(m.core.run.BuTakt.enabled);
    EXPECT_FALSE(m.core.run.BuStopp.visible);
    EXPECT_EQ(m.core.run.TrZeit.position, 8);
    EXPECT_EQ(m.core.run.Timer.interval, 500);
    EXPECT_FALSE(m.core.run.Timer.enabled);
    EXPECT_EQ(m.core.run.LaZeit.German(), "Takt&zeit:  0.5 s");
    // MicroAddr is the row number plus one: 1 means that row 00 runs next.
    EXPECT_EQ(m.core.machine.MicroAddr, 1);
    EXPECT_TRUE(m.core.machine.ConflictFree);
    const SettingsMenu& menu = m.core.Menu();
    EXPECT_TRUE(menu.bus8 && menu.hints && menu.konfl && menu.pfeil && menu.torKz);
}

// Positions -3 to 0 run without the timer and bring the displays back one by one: registers from
// -2, cursors from -1, gates from 0. From 1 on everything is shown and the position picks the
// timer interval, with the caption giving the same time in seconds.
TEST(Speed, TableOfPositions) {
    const struct {
        int position;
        const char* caption;
        bool gates, cursors, registers;  // under automatic control
        int interval;                    // 0: no timer
    } cases[] = {
        {-3, "&Zeit:  zu schnell", false, false, false, 0},
        {-2, "&Zeit:  sehr schnell", false, false, true, 0},
        {-1, "&Zeit:  schneller", false, true, true, 0},
        {0, "&Zeit:  schnell", true, true, true, 0},
        {1, "Takt&zeit:  0.01 s", true, true, true, 10},
        {2, "Takt&zeit:  0.02 s", true, true, true, 20},
        {3, "Takt&zeit:  0.03 s", true, true, true, 30},
        {4, "Takt&zeit:  0.05 s", true, true, true, 50},
        {5, "Takt&zeit:  0.1 s", true, true, true, 100},
        {6, "Takt&zeit:  0.2 s", true, true, true, 200},
        {7, "Takt&zeit:  0.3 s", true, true, true, 300},
        {8, "Takt&zeit:  0.5 s", true, true, true, 500},
        {9, "Takt&zeit:  1 s", true, true, true, 1000},
        {10, "Takt&zeit:  2 s", true, true, true, 2000},
        {11, "Takt&zeit:  3 s", true, true, true, 3000},
        {12, "Takt&zeit:  5 s", true, true, true, 5000},
        {13, "Takt&zeit:  10 s", true, true, true, 10000},
    };
    for (const auto& c : cases) {
        Fixture m;
        m.selectAutomatic();
        m.setSpeed(4);  // a known interval that no case below keeps by accident
        m.setSpeed(c.position);
        EXPECT_EQ(m.core.run.LaZeit.German(), c.caption) << c.position;
        EXPECT_EQ(m.core.machine.ShowGates, c.gates) << c.position;
        EXPECT_EQ(m.core.machine.ShowCursors, c.cursors) << c.position;
        EXPECT_EQ(m.core.machine.ShowRegisters, c.registers) << c.position;
        EXPECT_EQ(m.core.run.UseTimer, c.interval != 0) << c.position;
        // Positions without a timer leave the interval alone. For -3 the table holds 0, so the 50
        // ms that position 4 set just before must still be there.
        EXPECT_EQ(m.core.run.Timer.interval, c.interval ? c.interval : 50) << c.position;
        // Under manual control every display flag is on at every position.
        m.selectManual();
        EXPECT_TRUE(m.core.machine.ShowGates && m.core.machine.ShowCursors && m.core.machine.ShowRegisters) << c.position;
    }
}

// The slider stops at its ends, -3 and 13. The marker text put into the caption shows whether the
// handler ran, since the handler writes the caption anew.
TEST(Speed, SliderClampsAndRunsTheHandlerOnlyOnChange) {
    Fixture m;
    m.setSpeed(99);
    EXPECT_EQ(m.core.run.TrZeit.position, 13);
    m.setSpeed(-50);
    EXPECT_EQ(m.core.run.TrZeit.position, -3);
    m.core.run.LaZeit = "changed";
    m.setSpeed(-3);  // same position: the handler does not run
    EXPECT_EQ(m.core.run.LaZeit.German(), "changed");
}

// A separator appears only with a fraction: 100 ms reads 0,1 s, while the full second at position
// 9 has none to replace.
TEST(Speed, CaptionUsesTheLocaleDecimalSeparator) {
    Fixture m;
    m.core.run.DecimalSeparator = ',';
    m.setSpeed(5);
    EXPECT_EQ(m.core.run.LaZeit.German(), "Takt&zeit:  0,1 s");
    m.setSpeed(9);
    EXPECT_EQ(m.core.run.LaZeit.German(), "Takt&zeit:  1 s");
}

TEST(RunMode, CaptionsStopButtonAndOfferedItems) {
    const struct { int mode; const char* caption; bool stop; } cases[] = {
        {PhaseRun, "Bus-&Takt", false},
        {CycleRun, "Alu-&Takt", false},
        {InstructionRun, "&Takte 1 Befehl", true},
        {HaltRun, "&Takte bis Halt", true},
    };
    Fixture m;
    m.selectAutomatic();
    EXPECT_EQ(m.core.run.RaTakt.caption, "Tore automatisch");
    EXPECT_EQ(m.core.run.RaTakt.columns, 2);
    ASSERT_EQ(m.core.run.RaTakt.items.size(), 4u);
    EXPECT_EQ(m.core.run.RaTakt.items[2], "1 Befehl");
    EXPECT_EQ(m.core.run.RaTakt.items[3], "bis Halt");
    for (const auto& c : cases) {
        m.selectRunMode(c.mode);
        EXPECT_EQ(m.core.run.RunMode, c.mode);
        EXPECT_EQ(m.core.run.BuTakt.caption, c.caption);
        EXPECT_EQ(m.core.run.BuStopp.visible, c.stop);
        EXPECT_EQ(m.core.run.PhaseStepMode, c.mode == PhaseRun);
        // Relies on the order of the modes: PhaseRun and CycleRun give true, InstructionRun and
        // HaltRun false.
        EXPECT_EQ(m.core.run.ContinueSteps, c.mode <= CycleRun);
        EXPECT_EQ(m.core.machine.MicroAddr, 1);
    }
}

// Manual control offers only the first two items, so a selected InstructionRun or HaltRun has no
// item left and the choice falls back to CycleRun, along with its caption and hidden Stop button.
// PhaseRun has an item in both lists and stays.
TEST(GateControlSwitch, ManualDropsTheAutomaticModesAndSelectsAluTakt) {
    for (int mode : {InstructionRun, HaltRun}) {
        Fixture m;
        m.selectAutomatic();
        m.selectRunMode(mode);
        m.selectManual();
        EXPECT_EQ(m.core.run.RaTakt.items.size(), 2u);
        EXPECT_EQ(m.core.run.RaTakt.itemIndex, CycleRun);
        EXPECT_EQ(m.core.run.BuTakt.caption, "Alu-&Takt");
        EXPECT_FALSE(m.core.run.BuStopp.visible);
        EXPECT_EQ(m.core.store.GrMps.Current, (GridCursor{-1, -1}));
    }
    Fixture m;  // "Bus-Takt" survives the switch
    m.selectAutomatic();
    m.selectRunMode(PhaseRun);
    m.selectManual();
    EXPECT_EQ(m.core.run.RaTakt.itemIndex, PhaseRun);
}

TEST(GateControlSwitch, AutomaticClosesGatesEnablesButtonsAndSelectsRow00) {
    Fixture m;
    // Two gates are opened first, so that the zero in OpenGates after the switch shows that they
    // were closed.
    m.core.run.TorClick(G1);
    m.core.run.TorClick(G0);
    ASSERT_TRUE(m.core.store.GrMps.Editor.alwaysShown);  // the store grid's editor as designed
    m.core.ram.GrRamEnter();                              // the RAM grid's editor shown by entering it
    ASSERT_TRUE(m.core.ram.GrRam.Editor.alwaysShown);
    m.selectAutomatic();
    EXPECT_TRUE(m.core.machine.AutoGates);
    EXPECT_FALSE(m.core.machine.ConflictFree);
    EXPECT_EQ(m.core.machine.OpenGates, 0);
    for (int g = 0; g < GateCount; ++g) EXPECT_TRUE(m.core.gates.GateButtons[g].enabled) << g;
    // Grid row 0 is the header, so row 00 of the store is grid row 1.
    EXPECT_EQ(m.core.store.GrMps.Current, (GridCursor{1, 1}));
    EXPECT_FALSE(m.core.store.GrMps.Editor.alwaysShown);
    EXPECT_FALSE(m.core.ram.GrRam.Editor.alwaysShown);
    m.selectManual();
    // Automatic control has closed every gate, so GF's button is off here without any open gate to
    // clash with.
    EXPECT_FALSE(m.core.gates.GateButtons[GF].enabled);
    EXPECT_TRUE(m.core.machine.ConflictFree);
}

// The flag needs both the menu check and manual control. The check is set at start, so the first
// click clears it and the return to manual control must not switch the flag on again; the second
// click acts at once. The last two clicks clear and set the check under automatic control, where
// the flag stays false.
TEST(GateControlSwitch, ConflictFreeNeedsTheMenuCheck) {
    Fixture m;
    m.core.gates.MeKonflClick();
    m.selectAutomatic();
    m.selectManual();
    EXPECT_FALSE(m.core.machine.ConflictFree);
    m.core.gates.MeKonflClick();
    EXPECT_TRUE(m.core.machine.ConflictFree);
    m.selectAutomatic();
    m.core.gates.MeKonflClick();
    m.core.gates.MeKonflClick();
    EXPECT_FALSE(m.core.machine.ConflictFree);  // never under automatic control
}

TEST(ClearRegisters, ZeroesAllSevenAndRestartsAtRow00) {
    Fixture m;
    m.selectAutomatic();
    m.selectRunMode(CycleRun);
    for (int r = AX; r <= DR; ++r) m.setReg(r, 0x80 + r);
    m.press();
    // Without this step away from row 00 the later check for MicroAddr 1 would pass even if
    // clearing did not reset it.
    ASSERT_NE(m.core.machine.MicroAddr, 1);
    m.core.run.MeClrRegClick();
    for (int r = 0; r < RegCount; ++r) {
        EXPECT_EQ(m.core.machine.Regs[r], 0) << r;
        EXPECT_EQ(m.core.fields.RegFields[r].text, "00") << r;
    }
    EXPECT_EQ(m.core.fields.PaSignF, "0");
    EXPECT_EQ(m.core.machine.MicroAddr, 1);
    EXPECT_TRUE(m.core.machine.AutoGates);
    EXPECT_EQ(m.core.run.RaTakt.itemIndex, CycleRun);
}

}  // namespace zk::test
