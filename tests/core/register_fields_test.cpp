// Register fields: typing updates the register at once, leaving normalises,
// the sign panel follows AX, the RAM cursor follows AR.
#include <gtest/gtest.h>

#include "fixture.h"

namespace zk::test {

// Types the characters one by one, as keystrokes into the field.
void Type(Fixture& m, int reg, const std::string& keys) {
    // The field's text is read again for every key, because EdRegTyped may already have put it in
    // capitals or dropped a character. Each key lands at the end of the text, wherever the caret
    // stands.
    for (char k : keys) m.core.fields.EdRegTyped(reg, m.core.fields.RegFields[reg].text + k);
}

TEST(RegisterFields, Typing) {
    const struct {
        const char* start;  // field text before typing
        const char* keys;
        const char* text;   // field text after
        int value;
        int messages;
    } cases[] = {
        {"", "G", "", 0, 1},
        {"", "1G", "1", 1, 1},
        {"", "ab", "AB", 0xAB, 0},
        {"", "a", "A", 0x0A, 0},
        {"", "7f", "7F", 0x7F, 0},
        {"", "fg", "F", 0x0F, 1},
    };
    for (const auto& c : cases) {
        Fixture m;
        // Empties the field first, since Type appends to whatever text it finds there.
        m.core.fields.EdRegTyped(BX, c.start);
        Type(m, BX, c.keys);
        EXPECT_EQ(m.core.fields.RegFields[BX].text, c.text) << c.keys;
        EXPECT_EQ(m.core.machine.Regs[BX], c.value) << c.keys;
        EXPECT_EQ(static_cast<int>(m.host.messages.size()), c.messages) << c.keys;
    }
}

// The valid 2 is lost along with the G in front of it: both characters are reported, hence two
// messages, and the register falls from 2 back to 0.
TEST(RegisterFields, BadCharacterInFrontOfADigitGoesWithIt) {
    Fixture m;
    m.core.fields.EdRegTyped(BX, "2");
    m.core.fields.EdRegTyped(BX, "G2");  // typed in front of the 2
    EXPECT_EQ(m.host.messages.size(), 2u);
    EXPECT_EQ(m.core.fields.RegFields[BX].text, "");
    EXPECT_EQ(m.core.machine.Regs[BX], 0);
}

TEST(RegisterFields, SecondDigitPutsTheCaretBehindTheText) {
    Fixture m;
    m.core.fields.EdRegTyped(IP, "");
    // Drops the selections recorded so far, so that the last one must come from the typing below.
    m.host.fieldSelections.clear();
    Type(m, IP, "ab");
    ASSERT_FALSE(m.host.fieldSelections.empty());
    EXPECT_EQ(m.host.fieldSelections.back(), IP);
    EXPECT_EQ(m.core.fields.RegFields[IP].selStart, 2);
    EXPECT_EQ(m.core.fields.RegFields[IP].selLength, 0);
}

// Typing stores 5 at once but leaves the text one digit long; only leaving pads it to 05. An empty
// field becomes 00 on leaving, with the register at 0.
TEST(RegisterFields, EnteringSelectsAllLeavingNormalises) {
    Fixture m;
    m.core.fields.EdRegEnter(DR);
    EXPECT_EQ(m.core.fields.RegFields[DR].selStart, 0);
    EXPECT_EQ(m.core.fields.RegFields[DR].selLength, 2);
    m.core.fields.EdRegTyped(DR, "5");
    EXPECT_EQ(m.core.machine.Regs[DR], 5);
    m.core.fields.EdRegExit(DR);
    EXPECT_EQ(m.core.fields.RegFields[DR].text, "05");
    EXPECT_EQ(m.core.machine.Regs[DR], 5);
    m.core.fields.EdRegTyped(DR, "");
    m.core.fields.EdRegExit(DR);
    EXPECT_EQ(m.core.fields.RegFields[DR].text, "00");
    EXPECT_EQ(m.core.machine.Regs[DR], 0);
}

// Typed text is replaced by the register's own value, yet entering still selects both digits.
TEST(RegisterFields, AluFieldIsReadOnly) {
    Fixture m;
    m.core.fields.EdRegTyped(AL, "12");
    EXPECT_EQ(m.core.fields.RegFields[AL].text, "00");
    EXPECT_EQ(m.core.machine.Regs[AL], 0);
    m.core.fields.EdRegEnter(AL);
    EXPECT_EQ(m.core.fields.RegFields[AL].selLength, 2);
    m.core.fields.EdRegExit(AL);
    EXPECT_EQ(m.core.fields.RegFields[AL].text, "00");
}

// The sign is bit 7 of AX: 80 has it set, 7F is the largest value without it.
TEST(RegisterFields, SignPanelFollowsAx) {
    Fixture m;
    m.core.fields.EdRegTyped(AX, "80");
    EXPECT_EQ(m.core.fields.PaSignF, "1");
    EXPECT_TRUE(m.core.machine.SignFlag());
    m.core.fields.EdRegTyped(AX, "7F");
    EXPECT_EQ(m.core.fields.PaSignF, "0");
}

TEST(RegisterFields, ArMovesTheRamCursorWhileCursorsAreShown) {
    Fixture m;
    m.core.fields.EdRegTyped(AR, "1F");
    // The high digit picks the column and the low digit the row, each plus one for the header
    // cells: 1F gives 1+1 = 2 and 15+1 = 16.
    EXPECT_EQ(m.core.ram.GrRam.Current, (GridCursor{2, 16}));  // column 10, row 0F
    m.selectAutomatic();
    m.setSpeed(-2);  // cursors off
    // Without this check a cursor that stayed put would prove nothing. With cursors shown, 20
    // would lead to column 3, row 1.
    ASSERT_FALSE(m.core.machine.ShowCursors);
    m.core.fields.EdRegTyped(AR, "20");
    EXPECT_EQ(m.core.machine.Regs[AR], 0x20);
    EXPECT_EQ(m.core.ram.GrRam.Current, (GridCursor{2, 16}));
}

TEST(RegisterFields, RefreshWritesEveryFieldAndKeepsTheRegisters) {
    Fixture m;
    // Only 81 has bit 7 set and only 35 leads to cell 4, 6, so the last two checks show that AX
    // and AR were the registers used.
    m.core.machine.Regs = {0x81, 0x02, 0x03, 0x04, 0x35, 0x06, 0x07};
    m.core.fields.RefreshRegisterFields();
    const char* texts[] = {"81", "02", "03", "04", "35", "06", "07"};
    for (int r = 0; r < RegCount; ++r) EXPECT_EQ(m.core.fields.RegFields[r].text, texts[r]) << r;
    // Writing the texts must not change the registers by way of the typing path.
    EXPECT_EQ(m.core.machine.Regs, (std::array<std::int32_t, 7>{0x81, 0x02, 0x03, 0x04, 0x35, 0x06, 0x07}));
    EXPECT_EQ(m.core.fields.PaSignF, "1");
    EXPECT_EQ(m.core.ram.GrRam.Current, (GridCursor{4, 6}));  // address 35
}

}  // namespace zk::test
