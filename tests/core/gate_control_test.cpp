// Gates by hand, the conflict table, the gate buttons and the conflict messages.
#include <gtest/gtest.h>

#include "fixture.h"
#include "machine/texts.h"

namespace zk::test {

// A gate's state is held twice, in the machine and in its button, so both are checked for each
// gate.
TEST(StartUp, EveryGateClosedWithTheClosedGlyphAndHint) {
    Fixture m;
    EXPECT_EQ(m.core.machine.OpenGates, 0);
    for (int g = 0; g < GateCount; ++g) {
        EXPECT_FALSE(m.core.machine.GateOpen[g]) << g;
        EXPECT_FALSE(m.core.gates.GateButtons[g].open) << g;
        EXPECT_EQ(m.core.gates.GateButtons[g].hint, text::GateOpenHint) << g;
        EXPECT_EQ(m.core.gates.GateButtons[g].leftPointing, g == G9 || g == GC || g == GE) << g;
        EXPECT_EQ(m.core.machine.GateConflicts[g], ConflictTable[g]) << g;
    }
    // Pins the wording itself, where the loop compares with the constant. The literal is split
    // because the f after \xF6 would be read as another hex digit.
    EXPECT_EQ(m.core.gates.GateButtons[0].hint, "Tor \xF6" "ffnen");
    for (int r = 0; r < RegCount; ++r) EXPECT_EQ(m.core.machine.Regs[r], 0);
    for (int a = 0; a < 256; ++a) EXPECT_EQ(m.core.machine.Ram[a], 0);
    // Manual control: Tor_F disabled, the others enabled.
    EXPECT_FALSE(m.core.machine.AutoGates);
    EXPECT_FALSE(m.core.gates.GateButtons[GF].enabled);
    EXPECT_TRUE(m.core.gates.GateButtons[G0].enabled);
}

// Bit j of entry i says that gates i and j must not be open together. Without symmetry the order
// of opening would matter: gate 3 could be refused while gate 1 is open, yet gate 1 accepted while
// gate 3 is open.
TEST(ConflictTable, IsSymmetricAndNoGateConflictsWithItself) {
    for (int i = 0; i < GateCount; ++i) {
        EXPECT_EQ(ConflictTable[i] & GateBit[i], 0) << i;
        for (int j = 0; j < GateCount; ++j)
            EXPECT_EQ((ConflictTable[i] >> j) & 1, (ConflictTable[j] >> i) & 1) << i << "," << j;
    }
}

// Opening gate 1 disables the buttons of the gates that conflict with it, and closing it enables
// them again. The loops stop before gate F, whose button is disabled under manual control whatever
// else is open.
TEST(GateControl, ConflictFreeDisablesConflictingButtonsAndReenablesThem) {
    Fixture m;
    // The disabling below depends on this setting, which is on after start-up.
    ASSERT_TRUE(m.core.machine.ConflictFree);
    m.core.run.TorClick(G1);
    EXPECT_TRUE(m.core.machine.GateOpen[G1]);
    EXPECT_EQ(m.core.gates.GateButtons[G1].hint, text::GateCloseHint);
    for (int g = 0; g < GF; ++g) {
        const bool disabled = g == G3 || g == G5 || g == GB || g == GC;
        EXPECT_EQ(m.core.gates.GateButtons[g].enabled, !disabled) << g;
    }
    m.core.run.TorClick(G1);
    for (int g = 0; g < GF; ++g) EXPECT_TRUE(m.core.gates.GateButtons[g].enabled) << g;
    EXPECT_FALSE(m.core.gates.GateButtons[GF].enabled);
}

// The setting governs the look of the buttons and not the rule: TorClick checks for a conflict
// itself, so an enabled button is no promise that its gate will open.
TEST(GateControl, WithoutConflictFreeNoButtonIsDisabledButConflictsAreStillRefused) {
    Fixture m;
    m.core.gates.MeKonflClick();
    EXPECT_FALSE(m.core.Menu().konfl);
    EXPECT_FALSE(m.core.machine.ConflictFree);
    m.core.run.TorClick(G1);
    EXPECT_TRUE(m.core.gates.GateButtons[G3].enabled);
    m.core.run.TorClick(G3);  // the button is enabled, the click is still refused
    EXPECT_FALSE(m.core.machine.GateOpen[G3]);
    EXPECT_TRUE(m.host.messages.empty());
}

// Gate 3 is disabled while the setting is on, and switching the setting off leaves its button as
// it is. Selecting automatic control enables all the buttons, gate F included.
TEST(GateControl, ButtonsDisabledStayDisabledUntilAutomaticControl) {
    Fixture m;
    m.core.run.TorClick(G1);
    ASSERT_FALSE(m.core.gates.GateButtons[G3].enabled);
    m.core.gates.MeKonflClick();  // enabling is not recomputed here
    EXPECT_FALSE(m.core.gates.GateButtons[G3].enabled);
    m.selectAutomatic();
    for (int g = 0; g < GateCount; ++g) EXPECT_TRUE(m.core.gates.GateButtons[g].enabled) << g;
}

// Unlike CheckGateConflict, which reports the reason to the host, a refused click shows no
// message. OpenGates is a bit mask, so comparing it with one bit also shows that gate 1 stayed
// open and nothing else opened.
TEST(GateControl, RefusedClickIsSilent) {
    Fixture m;
    m.core.run.TorClick(G1);
    m.core.run.TorClick(G3);
    EXPECT_FALSE(m.core.machine.GateOpen[G3]);
    EXPECT_EQ(m.core.machine.OpenGates, GateBit[G1]);
    EXPECT_TRUE(m.host.messages.empty());
}

// One click does two things in order: it leaves automatic control, then toggles the gate. A run to
// the halt is not kept under manual control, so the run mode falls back to CycleRun.
TEST(GateControl, ClickUnderAutomaticControlSwitchesToManualThenToggles) {
    Fixture m;
    m.selectAutomatic();
    m.selectRunMode(HaltRun);
    m.core.run.TorClick(G3);
    EXPECT_FALSE(m.core.machine.AutoGates);
    EXPECT_EQ(m.core.run.RaTor.itemIndex, 1);
    EXPECT_TRUE(m.core.machine.GateOpen[G3]);
    EXPECT_EQ(m.core.run.RaTakt.itemIndex, CycleRun);  // "bis Halt" is gone
    // MicroAddr is one more than the row it stands for, so 1 means row 0.
    EXPECT_EQ(m.core.machine.MicroAddr, 1);
}

// The first half of the click works as for other gates, but gate F itself does not open.
TEST(GateControl, GateFClickOnlySelectsManualControl) {
    Fixture m;
    m.selectAutomatic();
    m.core.run.TorClick(GF);
    EXPECT_FALSE(m.core.machine.AutoGates);
    EXPECT_EQ(m.core.machine.OpenGates, 0);
}

// The plus sign is hidden exactly as long as gate D is open, so the second click brings it back.
TEST(GateControl, GateDShowsTheMinusSign) {
    Fixture m;
    EXPECT_TRUE(m.core.gates.ShPlusVisible);
    m.core.run.TorClick(GD);
    EXPECT_FALSE(m.core.gates.ShPlusVisible);
    m.core.run.TorClick(GD);
    EXPECT_TRUE(m.core.gates.ShPlusVisible);
}

TEST(GateControl, SetGateWithTheSameStateChangesNoPicture) {
    // A host of its own, because Fixture has a fixed RecordingHost that does not count button
    // changes. The core is therefore built and started by hand.
    struct CountingHost : RecordingHost {
        int buttonChanges = 0;
        void gateButtonChanged(int) override { ++buttonChanges; }
    } host;
    Simulator core(host);
    core.StartUp();
    // Discards whatever start-up reported, so that the count covers just the calls below.
    host.buttonChanges = 0;
    core.machine.SetGate(G2, false);
    EXPECT_EQ(host.buttonChanges, 0);
    core.machine.SetGate(G2, true);
    // The exact number is left open, since opening one gate may change several buttons; what
    // matters is that repeating the call adds none.
    EXPECT_GT(host.buttonChanges, 0);
    const int after = host.buttonChanges;
    core.machine.SetGate(G2, true);
    EXPECT_EQ(host.buttonChanges, after);
}

// The speed is set after automatic control is selected, as the pictures are switched off for that
// combination. The machine must still follow SetGate, because a run depends on its state and not
// on the buttons.
TEST(GateControl, WithoutShowGatesThePicturesStayButTheStateChanges) {
    Fixture m;
    m.selectAutomatic();
    m.setSpeed(-1);  // no gate pictures under automatic control
    ASSERT_FALSE(m.core.machine.ShowGates);
    m.core.machine.SetGate(G0, true);
    EXPECT_TRUE(m.core.machine.GateOpen[G0]);
    EXPECT_FALSE(m.core.gates.GateButtons[G0].open);
}

// Each case opens the gates of `row` in store row 0x20 and asks whether `gate` could join them.
// The wording depends on which gate is being added: gate 0 beside gate C is refused because of the
// RAM access, gate C beside gate 0 because another gate is open.
TEST(CheckGateConflict, MessagesByRule) {
    const struct {
        int gate;
        std::initializer_list<int> row;
        const char* message;  // nullptr: no conflict
    } cases[] = {
        {G3, {G1}, "Tor 3 kann man nicht \xF6" "ffnen,\ndenn das f\xFC" "hrt zu einem Buskonflikt."},
        {G0, {GC}, "Tor 0 kann man nicht \xF6" "ffnen,\ndenn es erfolgt ein Zugriff aufs RAM."},
        {GC, {G0}, "Tor C kann man nicht \xF6" "ffnen,\ndenn ein anderes Tor ist offen."},
        {GB, {GF}, "Tor B kann man nicht \xF6" "ffnen,\ndenn Tor F ist offen."},
        {GA, {GF}, "Tor A kann man nicht \xF6" "ffnen,\ndenn Tor F ist offen."},
        {G9, {G7}, "Tor 9 kann man nicht \xF6" "ffnen,\ndenn das f\xFC" "hrt zu einem Buskonflikt."},
        {G0, {G2, G4, G6, GD, GE}, nullptr},
        {G1, {G7, G0, GA}, nullptr},
    };
    for (const auto& c : cases) {
        // A new fixture for each case, so that the message list starts empty and holds at most
        // this case's message.
        Fixture m;
        m.setRow(0x20, c.row);
        const bool conflict = m.core.gates.CheckGateConflict(c.gate, 0x20);
        EXPECT_EQ(conflict, c.message != nullptr) << c.gate;
        if (c.message) {
            // Fatal, because messages[0] is read next.
            ASSERT_EQ(m.host.messages.size(), 1u) << c.gate;
            EXPECT_EQ(m.host.messages[0], c.message);
        } else {
            EXPECT_TRUE(m.host.messages.empty()) << c.gate;
        }
    }
}

// The call itself counts as a change: closing a gate that is already closed marks the store as
// modified. SetGate, in contrast, does nothing visible when the state stays the same.
TEST(SetMpsGate, MarksTheStoreModifiedEvenWithoutChange) {
    Fixture m;
    ASSERT_FALSE(m.core.files.MpsModified);
    m.core.machine.SetMpsGate(G4, 0x10, false);
    EXPECT_TRUE(m.core.files.MpsModified);
    m.core.machine.SetMpsGate(G4, 0x10, true);
    EXPECT_TRUE(m.core.machine.MpsGate(G4, 0x10));
    EXPECT_EQ(m.core.machine.Mps[0x10].Gates, GateBit[G4]);
    m.core.machine.SetMpsGate(G4, 0x10, false);
    EXPECT_FALSE(m.core.machine.MpsGate(G4, 0x10));
}

// 300 is 0x12C; the cell keeps the low byte 0x2C, which is 300 - 256 = 44.
TEST(WriteRam, StoresTheLowByteAndMarksTheRamModified) {
    Fixture m;
    ASSERT_FALSE(m.core.files.RamModified);
    m.core.machine.WriteRam(0x10, 300);
    EXPECT_EQ(m.core.machine.ReadRam(0x10), 0x2C);
    EXPECT_TRUE(m.core.files.RamModified);
}

}  // namespace zk::test
