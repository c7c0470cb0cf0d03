// The application-wide key hook: which keys it acts on, which it swallows.
#include <gtest/gtest.h>

#include "fixture.h"
#include "shell/key_message.h"

namespace zk::test {
namespace {

// Feeds single key events to the hook. A result of true means the key is swallowed, false that it
// goes on to the focused control. State such as a held Control lives in the core, so it lasts from
// one call to the next within a Keys object.
struct Keys : Fixture {
    bool down(int key, bool alt = false, bool inGrid = false) {
        return core.keys.OnAppMessage({KeyEventKind::Down, key, alt, inGrid});
    }
    bool up(int key) { return core.keys.OnAppMessage({KeyEventKind::Up, key, false, false}); }
    int digit(int d) { return vk::Digit0 + d; }
};

TEST(KeyHook, ControlWithADigitTogglesItsGate) {
    Keys k;
    EXPECT_FALSE(k.down(vk::Control));
    EXPECT_FALSE(k.down(k.digit(3)));  // the focused control still gets the key
    EXPECT_TRUE(k.core.machine.GateOpen[3]);
    EXPECT_FALSE(k.down(k.digit(3)));
    EXPECT_FALSE(k.core.machine.GateOpen[3]);
}

TEST(KeyHook, LettersNameGatesAToE) {
    Keys k;
    k.down(vk::Control);
    k.down(vk::LetterA + 2);  // C
    EXPECT_TRUE(k.core.machine.GateOpen[GC]);
}

// The gate opened first wins: the key for gate 3 is refused and gate 1 stays open.
TEST(KeyHook, ConflictRuleApplies) {
    Keys k;
    k.down(vk::Control);
    k.down(k.digit(1));
    k.down(k.digit(3));  // 1 and 3 both feed the ALU's A input
    EXPECT_TRUE(k.core.machine.GateOpen[1]);
    EXPECT_FALSE(k.core.machine.GateOpen[3]);
}

// No second press is needed: the one event turns the selection to manual, item 1, and also opens
// gate 3.
TEST(KeyHook, UnderAutomaticControlAGateKeySelectsManualFirst) {
    Keys k;
    k.selectAutomatic();
    k.down(vk::Control);
    k.down(k.digit(3));
    EXPECT_EQ(k.core.run.RaTor.itemIndex, 1);
    EXPECT_TRUE(k.core.machine.GateOpen[3]);
}

// LetterA + 5 is F. It changes the control but opens no gate, so the count of open gates stays 0.
TEST(KeyHook, ControlFOnlySelectsManual) {
    Keys k;
    k.selectAutomatic();
    k.down(vk::Control);
    k.down(vk::LetterA + 5);
    EXPECT_EQ(k.core.run.RaTor.itemIndex, 1);
    EXPECT_EQ(k.core.machine.OpenGates, 0);
}

TEST(KeyHook, KeysThatWorkNoGate) {
    const struct {
        const char* what;
        bool control;
        bool alt;
        int key;
    } cases[] = {
        {"Control+Alt+3", true, true, vk::Digit0 + 3},
        {"keypad 5 with Control", true, false, vk::Numpad0 + 5},
        {"3 without Control", false, false, vk::Digit0 + 3},
        {"G with Control", true, false, vk::LetterA + 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object for each case, so that neither a held Control nor an open gate carries
        // over.
        Keys k;
        if (c.control) k.down(vk::Control);
        EXPECT_FALSE(k.down(c.key, c.alt));
        EXPECT_EQ(k.core.machine.OpenGates, 0);
    }
}

// The release of Alt ends the state even though only Control was pressed. Digit 3 then opens
// nothing until Control goes down again.
TEST(KeyHook, ReleasingControlOrAltEndsTheControlState) {
    for (const int released : {vk::Control, vk::Alt}) {
        Keys k;
        k.down(vk::Control);
        EXPECT_FALSE(k.up(released));
        k.down(k.digit(3));
        EXPECT_FALSE(k.core.machine.GateOpen[3]);
        k.down(vk::Control);  // acts again after the next press of Control
        k.down(k.digit(3));
        EXPECT_TRUE(k.core.machine.GateOpen[3]);
    }
}

TEST(KeyHook, SpaceRunsTheClockUnlessTheStoreGridHasTheFocus) {
    Keys k;
    k.setReg(AX, 0x41);
    k.openGates({1, 7, 0});  // AX + 1 -> AX
    EXPECT_TRUE(k.down(vk::Space));  // swallowed: a register field never gets the blank
    EXPECT_EQ(k.core.machine.AluClocks, 1u);
    // The key press counts one ALU clock at once; AX is checked after the timer has run, by which
    // time 0x41 + 1 has been loaded.
    k.runTimer();
    EXPECT_EQ(k.core.machine.Regs[AX], 0x42);

    k.core.store.GrMpsEnter();  // the store grid takes the focus
    EXPECT_FALSE(k.down(vk::Space));
    EXPECT_EQ(k.core.machine.AluClocks, 1u);
}

TEST(KeyHook, ControlInsertAndDeleteOnlyInTheStoreGrid) {
    Keys k;
    k.setRow(0, {}, "", "FIRST");
    k.core.store.GrMpsSelectCell(1, 1);  // store row 00 is current

    EXPECT_FALSE(k.down(vk::Insert, false, true));  // Insert alone goes to the grid
    EXPECT_EQ(k.core.machine.Mps[0].Comment, "FIRST");

    // No release follows, so Control counts as held for all the remaining presses.
    k.down(vk::Control);
    EXPECT_FALSE(k.down(vk::Insert, false, false));  // another control has the focus
    EXPECT_EQ(k.core.machine.Mps[0].Comment, "FIRST");

    // Insert at row 00 pushes the rows down: FIRST moves to row 01 and row 00 is left empty.
    // Delete further down undoes this by pulling row 01 back up.
    EXPECT_TRUE(k.down(vk::Insert, false, true));
    EXPECT_EQ(k.core.machine.Mps[0].Comment, "");
    EXPECT_EQ(k.core.machine.Mps[1].Comment, "FIRST");

    EXPECT_FALSE(k.down(vk::Delete, false, false));
    EXPECT_EQ(k.core.machine.Mps[1].Comment, "FIRST");
    EXPECT_TRUE(k.down(vk::Delete, false, true));
    EXPECT_EQ(k.core.machine.Mps[0].Comment, "FIRST");
}

// A release of Space is not taken as a press, so the clock count stays 0.
TEST(KeyHook, OtherKeysPassUnchanged) {
    Keys k;
    EXPECT_FALSE(k.down(vk::Other));
    EXPECT_FALSE(k.up(vk::Space));
    EXPECT_FALSE(k.core.keys.CtrlDown);
    EXPECT_EQ(k.core.machine.AluClocks, 0u);
}

}  // namespace
}  // namespace zk::test
