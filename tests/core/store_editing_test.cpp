// Editing the microprogram store grid: comments, follow-up addresses and gate
// marks at every keystroke, toggling gates, focus, and typed UTF-8 text.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "fixture.h"
#include "machine/texts.h"
#include "store_cells.h"

namespace zk::test {

namespace {


// Held in single bytes of Windows-1252, F6 and FC being the two umlauts, because stored messages
// are compared byte for byte. The literal is split after F6 since the following f is itself a hex
// digit and would be read as part of the escape.
const std::string BusConflict3 = "Tor 3 kann man nicht \xF6" "ffnen,\ndenn das f\xFC" "hrt zu einem Buskonflikt.";

// Keystrokes into the editor of the current cell: each character replaces the
// editor's selection (a rewritten cell is fully selected) and the editor
// reports the new text, as the cell editor does.
void Keys(Fixture& m, std::string_view keys) {
    // The editor is read afresh for each character, because the edit before may have rewritten its
    // text and selection. This helper changes neither itself: with "AB" fully selected, c yields
    // "c"; with the caret behind "AB" and nothing selected, it yields "ABC".
    for (char k : keys) {
        const CellEditor& e = m.core.store.GrMps.Editor;
        std::string t = e.text;
        // The start must lie between 0 and the text length: std::string::replace throws
        // out_of_range beyond the end, and a negative value turns into a huge one through the
        // cast. A selection length of 0 makes this a plain insertion.
        t.replace(static_cast<std::size_t>(e.selStart), static_cast<std::size_t>(e.selLength), 1, k);
        m.core.store.GrMpsSetEditText(m.core.store.GrMps.Current.col, m.core.store.GrMps.Current.row, t);
    }
}

// Selects a cell and types into it.
void Type(Fixture& m, int col, int row, std::string_view keys) {
    // The selection has to come first, because the keystrokes go to whatever cell is current and
    // build on the text its editor holds.
    m.core.store.GrMpsSelectCell(col, row);
    Keys(m, keys);
}

// Places the caret at the end of the edited text, nothing selected.
void CaretToEnd(Fixture& m) {
    // Writes straight into the editor state without passing an edit to the store, so no check runs
    // and no message appears. It is needed after a rewrite, where the next key would otherwise
    // replace the whole text instead of extending it.
    CellEditor& e = m.core.store.GrMps.Editor;
    e.selStart = static_cast<int>(e.text.size());
    e.selLength = 0;
}

// The editor shows this text fully selected, as after a rewrite.
void ExpectRewritten(const Fixture& m, const std::string& text) {
    // An empty text passes as well, with start and length both 0, so after a refused entry this
    // checks the cleared editor too.
    EXPECT_EQ(m.core.store.GrMps.Editor.text, text);
    EXPECT_EQ(m.core.store.GrMps.Editor.selStart, 0);
    EXPECT_EQ(m.core.store.GrMps.Editor.selLength, static_cast<int>(text.size()));
}

}  // namespace

// ---- Comments ----

TEST(StoreEditing, ThirteenthCommentCharacterIsCut) {
    Fixture m;
    // Exactly twelve characters is the limit that still passes silently; the M typed afterwards
    // makes thirteen and is the first to be cut.
    Type(m, Comment, GridRow(0x07), "ABCDEFGHIJKL");
    EXPECT_EQ(m.core.machine.Mps[0x07].Comment, "ABCDEFGHIJKL");
    EXPECT_TRUE(m.host.messages.empty());
    Keys(m, "M");
    ASSERT_EQ(m.host.messages.size(), 1u);
    EXPECT_EQ(m.host.messages[0], text::CommentTooLong);
    EXPECT_EQ(m.host.messages[0], "Nur 12 Zeichen als Kommentar erlaubt");
    EXPECT_EQ(m.core.machine.Mps[0x07].Comment, "ABCDEFGHIJKL");
    ExpectRewritten(m, "ABCDEFGHIJKL");
    Keys(m, "N");  // the next keystroke replaces the selected text
    EXPECT_EQ(m.core.machine.Mps[0x07].Comment, "N");
    EXPECT_FALSE(m.core.files.MpsModified);  // comments do not mark the store
}

// A comment that fits leaves the caret behind the typed character with nothing selected. If each
// edit were rewritten and selected, every key would replace the one before and "JMP nn" would end
// as "n".
TEST(StoreEditing, CommentEditsAreNotRewritten) {
    Fixture m;
    Type(m, Comment, GridRow(0x00), "JMP nn");
    EXPECT_EQ(m.core.machine.Mps[0x00].Comment, "JMP nn");
    EXPECT_EQ(m.core.store.GrMps.Editor.text, "JMP nn");
    EXPECT_EQ(m.core.store.GrMps.Editor.selLength, 0);
    m.core.store.GrMpsSetEditText(Comment, GridRow(0x00), "");  // cut all
    EXPECT_EQ(m.core.machine.Mps[0x00].Comment, "");
    // The edit names row 01 although row 00 was the one selected, so the target comes from the
    // arguments. The 20 characters are cut to the first twelve, "A paste of 2", with the only
    // message of this test.
    m.core.store.GrMpsSetEditText(Comment, GridRow(0x01), "A paste of 20 chars.");
    EXPECT_EQ(m.core.machine.Mps[0x01].Comment, "A paste of 2");
    EXPECT_EQ(m.host.messages.size(), 1u);
}

// ---- Follow-up addresses ----

TEST(StoreEditing, FollowUpAddressKeystrokes) {
    // Each key is judged on its own as it arrives. For "1g" the 1 is kept, then "1g" is refused
    // and falls back to "1" with one message. For "zz9" both z are removed with a message each,
    // and the 9 then stands alone and already reads as 09.
    const struct {
        const char* keys;
        const char* text;  // the cell's text afterwards
        int value;         // what the sequencer reads
        int messages;
    } cases[] = {
        {"g", "", 0x00, 1},   // refused and removed
        {"a", "a", 0x0A, 0},  // kept as typed while one digit
        {"ab", "AB", 0xAB, 0},
        {"1g", "1", 0x01, 1},
        {"0f", "0F", 0x0F, 0},
        {"abc", "c", 0x0C, 0},  // AB is selected after the rewrite, c replaces it
        {"zz9", "9", 0x09, 2},
    };
    for (const auto& c : cases) {
        Fixture m;
        Type(m, FaCol, GridRow(0x05), c.keys);
        EXPECT_EQ(m.core.machine.Mps[0x05].Fa(), c.text) << c.keys;
        EXPECT_EQ(m.core.machine.Mps[0x05].FaValue(), c.value) << c.keys;
        EXPECT_EQ(static_cast<int>(m.host.messages.size()), c.messages) << c.keys;
        for (const auto& msg : m.host.messages) EXPECT_EQ(msg, text::BadInput);
        // Address edits leave the modified flag alone, as comment edits do; gate edits raise it.
        EXPECT_FALSE(m.core.files.MpsModified) << c.keys;
    }
}

// One digit must stay unselected so that the second key can join it. The pair is then complete and
// selected, so a further key starts a new address.
TEST(StoreEditing, TwoDigitsAreRewrittenInUpperCaseAndSelected) {
    Fixture m;
    Type(m, FaCol, GridRow(0x05), "a");
    EXPECT_EQ(m.core.store.GrMps.Editor.selLength, 0);
    Keys(m, "b");
    ExpectRewritten(m, "AB");
}

// The text is cut to its first two characters before they are judged: "GAB" becomes "GA", which is
// no hex number, so the cell ends empty and not as "AB". However many characters are wrong, one
// edit gives one message.
TEST(StoreEditing, ThirdFollowUpCharacterIsRefused) {
    // Decision: a follow-up address never holds more than two characters.
    const struct { const char* before; const char* edited; const char* text; } cases[] = {
        {"AB", "ABC", "AB"},      // typed at the end
        {"AB", "ABG", "AB"},      // a bad third character: one message
        {"AB", "CAB", "CA"},      // typed in front: the last one goes
        {"", "12345", "12"},      // a paste keeps its first two
        {"", "12g45", "12"},
        {"", "GAB", ""},          // what is left is never kept invalid
    };
    for (const auto& c : cases) {
        Fixture m;
        // The old address is stored directly and not typed, so the single message counted below
        // can only stem from the edit under test.
        m.core.machine.SetMpsFa(0x05, c.before);
        m.core.store.GrMpsSelectCell(FaCol, GridRow(0x05));
        m.core.store.GrMpsSetEditText(FaCol, GridRow(0x05), c.edited);
        EXPECT_EQ(m.core.machine.Mps[0x05].Fa(), c.text) << c.edited;
        ASSERT_EQ(m.host.messages.size(), 1u) << c.edited;
        EXPECT_EQ(m.host.messages[0], text::BadInput);
        ExpectRewritten(m, c.text);
    }
}

// The first two keys leave "7E" selected, and a 1 typed then would simply replace it. With the
// caret moved behind it the key makes "7E1", which is cut back to "7E" with one message.
TEST(StoreEditing, ThirdKeystrokeAfterPlacingTheCaret) {
    Fixture m;
    Type(m, FaCol, GridRow(0x05), "7e");
    CaretToEnd(m);
    Keys(m, "1");
    EXPECT_EQ(m.core.machine.Mps[0x05].Fa(), "7E");
    EXPECT_EQ(m.host.messages.size(), 1u);
}

// ---- Gate marks ----

TEST(StoreEditing, OneCharacterMarksAGate) {
    // The typed character does not matter, only that there is exactly one. TorKz alone picks the
    // mark shown: the gate's own digit when true, an X when false. So a 2 typed with TorKz false
    // still shows X.
    const struct { bool torKz; const char* typed; const char* mark; } cases[] = {
        {true, "X", "2"}, {true, "a", "2"}, {true, " ", "2"}, {true, "5", "2"},
        {false, "x", "X"}, {false, "2", "X"}, {false, " ", "X"},
    };
    for (const auto& c : cases) {
        Fixture m;
        m.core.store.TorKz = c.torKz;
        m.core.store.GrMpsSelectCell(GateCol(G2), GridRow(0x40));
        m.core.store.GrMpsSetEditText(GateCol(G2), GridRow(0x40), c.typed);
        EXPECT_TRUE(m.core.machine.MpsGate(G2, 0x40)) << c.typed;
        EXPECT_EQ(m.core.store.MpsCellText(GateCol(G2), GridRow(0x40)), c.mark) << c.typed;
        ExpectRewritten(m, c.mark);
        EXPECT_TRUE(m.core.files.MpsModified);
        EXPECT_TRUE(m.host.messages.empty()) << c.typed;
    }
}

// GateMarkErased is set only by emptying a cell that held a mark, and the next edit uses it up. A
// blank arriving while it is set leaves an unmarked cell unmarked, but a cell that holds a mark
// keeps it. In the last case the blank is dropped before the conflict check, so gate 3 beside gate
// 1 gives no message.
TEST(StoreEditing, GateCellEdits) {
    // Row 30 holds gate 1; edits of one cell of that row, from a given state.
    const struct {
        const char* name;
        int gate;
        bool setBefore;
        bool erasedBefore;  // GateMarkErased before the edit
        const char* text;
        bool setAfter;
        bool erasedAfter;
        const char* message;  // nullptr: none
    } cases[] = {
        {"two characters", G2, false, false, "XY", false, false, text::BadInput},
        {"two over a mark", G2, true, false, "2Y", false, false, text::BadInput},
        {"typed over a mark", G2, true, false, "Y", true, false, nullptr},
        {"emptied", G2, true, false, "", false, true, nullptr},
        {"empty cell emptied", G2, false, false, "", false, false, nullptr},
        {"blank after an erase", G2, false, true, " ", false, false, nullptr},
        {"letter after an erase", G2, false, true, "a", true, false, nullptr},
        {"blank over a mark after an erase", G2, true, true, " ", true, false, nullptr},
        {"blank, no erase before", G2, false, false, " ", true, false, nullptr},
        {"conflict", G3, false, false, "X", false, false, BusConflict3.c_str()},
        {"conflict, blank after an erase", G3, false, true, " ", false, false, nullptr},
    };
    for (const auto& c : cases) {
        Fixture m;
        m.setRow(0x30, {G1});
        if (c.setBefore) m.core.machine.SetMpsGate(c.gate, 0x30, true);
        m.core.store.GateMarkErased = c.erasedBefore;
        // Cleared after the row has been set up, so that a true flag at the end comes from the
        // edit and not from the preparation.
        m.core.files.MpsModified = false;
        m.core.store.GrMpsSelectCell(GateCol(c.gate), GridRow(0x30));
        m.core.store.GrMpsSetEditText(GateCol(c.gate), GridRow(0x30), c.text);
        EXPECT_EQ(m.core.machine.MpsGate(c.gate, 0x30), c.setAfter) << c.name;
        EXPECT_EQ(m.core.store.GateMarkErased, c.erasedAfter) << c.name;
        EXPECT_TRUE(m.core.machine.MpsGate(G1, 0x30)) << c.name;
        // TorKz is not touched here, so the expected mark relies on the fixture starting with
        // digits as gate marks.
        const std::string mark = c.setAfter ? std::string(1, GateDigit(c.gate)) : "";
        EXPECT_EQ(m.core.store.MpsCellText(GateCol(c.gate), GridRow(0x30)), mark) << c.name;
        ExpectRewritten(m, mark);
        // The flag is expected in every case, even where the gate ends as it began, such as a
        // refused conflict or an empty cell emptied again.
        EXPECT_TRUE(m.core.files.MpsModified) << c.name;
        if (c.message) {
            ASSERT_EQ(m.host.messages.size(), 1u) << c.name;
            EXPECT_EQ(m.host.messages[0], c.message) << c.name;
        } else {
            EXPECT_TRUE(m.host.messages.empty()) << c.name;
        }
    }
}

TEST(StoreEditing, BlankAfterAnEraseInAnotherCell) {
    Fixture m;
    m.setRow(0x10, {G4});
    m.core.store.GrMpsSelectCell(GateCol(G4), GridRow(0x10));
    m.core.store.GrMpsSetEditText(GateCol(G4), GridRow(0x10), "");  // the mark erased
    EXPECT_FALSE(m.core.machine.MpsGate(G4, 0x10));
    EXPECT_TRUE(m.core.store.GateMarkErased);
    // The erase is remembered for the whole store and not for one cell: selecting another cell in
    // between must not clear it, or this blank would set gate 6 at once.
    Type(m, GateCol(G6), GridRow(0x22), " ");  // another empty cell, another row
    EXPECT_FALSE(m.core.machine.MpsGate(G6, 0x22));
    EXPECT_FALSE(m.core.store.GateMarkErased);
    Keys(m, " ");  // the edit before erased nothing: the blank marks now
    EXPECT_TRUE(m.core.machine.MpsGate(G6, 0x22));
    EXPECT_EQ(m.core.store.MpsCellText(GateCol(G6), GridRow(0x22)), "6");
}

TEST(StoreEditing, TypingOverASelectedMarkKeepsIt) {
    Fixture m;
    Type(m, GateCol(GA), GridRow(0x01), "x");
    ExpectRewritten(m, "A");
    Keys(m, "q");  // replaces the selected mark
    EXPECT_TRUE(m.core.machine.MpsGate(GA, 0x01));
    ExpectRewritten(m, "A");
    CaretToEnd(m);
    // The editor now passes "Aq". Two characters are bad input, and the mark already there is lost
    // with them, unlike the q before, which arrived alone.
    Keys(m, "q");  // a second character beside the mark
    EXPECT_FALSE(m.core.machine.MpsGate(GA, 0x01));
    ExpectRewritten(m, "");
    EXPECT_EQ(m.host.messages.size(), 1u);
}

TEST(StoreEditing, FixedCellsCannotBeEdited) {
    Fixture m;
    // Column 0 holds the address labels and row 0 the headings, since address 00 sits in grid row
    // 1. Edits there are dropped without a message.
    m.core.store.GrMpsSetEditText(0, GridRow(0x05), "zz");
    m.core.store.GrMpsSetEditText(GateCol(G2), 0, "X");
    m.core.store.GrMpsSetEditText(Comment, 0, "Kommentar");
    // Labels are indexed by address, not by grid row, so this is the label of the row edited
    // above.
    EXPECT_EQ(m.core.store.GrMps.Label[0x05], "05");
    EXPECT_EQ(m.core.store.MpsCellText(Comment, 0), "Befehl");
    EXPECT_EQ(m.core.machine.Mps[0x05].Gates, 0);
    EXPECT_FALSE(m.core.files.MpsModified);
    EXPECT_TRUE(m.host.messages.empty());
}

// ---- Toggling gates ----

TEST(StoreEditing, DoubleClick) {
    // A click on a marked gate clears it, so {G0, G1} loses G1 and keeps G0; on an unmarked one it
    // sets the gate unless the row forbids it. Outside the gate columns nothing changes and no
    // message appears.
    const struct {
        const char* name;
        int col;
        std::vector<int> rowGates;  // row 20 before
        GateSet after;
        int messages;
    } cases[] = {
        {"marked cell", GateCol(G1), {G0, G1}, GateBit[G0], 0},
        {"empty cell", GateCol(G7), {G0, G1}, static_cast<GateSet>(GateBit[G0] | GateBit[G1] | GateBit[G7]), 0},
        {"conflicting cell", GateCol(G3), {G1}, GateBit[G1], 1},
        {"gate B beside others", GateCol(GB), {G1}, GateBit[G1], 1},
        {"comment cell", Comment, {G1}, GateBit[G1], 0},
        {"follow-up cell", FaCol, {G1}, GateBit[G1], 0},
    };
    for (const auto& c : cases) {
        Fixture m;
        for (int g : c.rowGates) m.core.machine.SetMpsGate(g, 0x20, true);
        // Set beforehand so that the check below proves the click clears it, including the clicks
        // refused with a message. A blank typed afterwards then marks as usual.
        m.core.store.GateMarkErased = true;
        m.core.store.GrMpsSelectCell(c.col, GridRow(0x20));
        m.core.store.GrMpsDblClick();
        EXPECT_EQ(m.core.machine.Mps[0x20].Gates, c.after) << c.name;
        EXPECT_EQ(static_cast<int>(m.host.messages.size()), c.messages) << c.name;
        if (MpsGridModel::IsGateCol(c.col)) {
            EXPECT_FALSE(m.core.store.GateMarkErased) << c.name;
            // The expected text is read back from the grid, so this checks that the editor agrees
            // with its cell; the gates themselves are checked above.
            ExpectRewritten(m, m.core.store.MpsCellText(c.col, GridRow(0x20)));
        }
    }
}

TEST(StoreEditing, DoubleClickConflictShowsTheCheckMessage) {
    Fixture m;
    m.setRow(0x20, {G1});
    m.core.store.GrMpsSelectCell(GateCol(G3), GridRow(0x20));
    m.core.store.GrMpsDblClick();
    ASSERT_EQ(m.host.messages.size(), 1u);
    EXPECT_EQ(m.host.messages[0], BusConflict3);
    EXPECT_EQ(m.core.store.MpsCellText(GateCol(G3), GridRow(0x20)), "");
}

TEST(StoreEditing, RightClick) {
    const struct {
        const char* name;
        bool right;
        int col;
        int row;
        GridCursor current;  // afterwards
        bool gate5;          // gate 5 of row 0A afterwards
    } cases[] = {
        {"gate cell", true, GateCol(G5), GridRow(0x0A), {GateCol(G5), GridRow(0x0A)}, true},
        {"comment cell", true, Comment, GridRow(0x0A), {Comment, GridRow(0x0A)}, false},
        {"follow-up cell", true, FaCol, GridRow(0x0A), {FaCol, GridRow(0x0A)}, false},
        {"header row", true, GateCol(G5), 0, {Comment, GridRow(0x01)}, false},
        {"address column", true, 0, GridRow(0x0A), {Comment, GridRow(0x01)}, false},
        {"outside the cells", true, -1, -1, {Comment, GridRow(0x01)}, false},
        {"left button", false, GateCol(G5), GridRow(0x0A), {Comment, GridRow(0x01)}, false},
    };
    for (const auto& c : cases) {
        Fixture m;
        // A starting cell that none of the clicks aims at, so an ignored click shows as an unmoved
        // cursor.
        m.core.store.GrMpsSelectCell(Comment, GridRow(0x01));
        m.core.store.GrMpsMouseDown(c.right, c.col, c.row);
        EXPECT_EQ(m.core.store.GrMps.Current, c.current) << c.name;
        EXPECT_EQ(m.core.machine.MpsGate(G5, 0x0A), c.gate5) << c.name;
        // The mask leaves out the bit of gate 5, so the row must stay free of the other gates it
        // covers whether or not the click counted.
        EXPECT_EQ(m.core.machine.Mps[0x0A].Gates & GateBitOff[G5], 0) << c.name;
    }
}

TEST(StoreEditing, RightClickTwiceClearsAgain) {
    Fixture m;
    // No cell is selected first, because the right click makes its cell current by itself before
    // toggling the gate.
    m.core.store.GrMpsMouseDown(true, GateCol(GE), GridRow(0x80));
    EXPECT_TRUE(m.core.machine.MpsGate(GE, 0x80));
    m.core.store.GrMpsMouseDown(true, GateCol(GE), GridRow(0x80));
    EXPECT_FALSE(m.core.machine.MpsGate(GE, 0x80));
    // Clearing by mouse does not count as erasing a mark by typing, so a blank typed next would
    // set the gate.
    EXPECT_FALSE(m.core.store.GateMarkErased);
}

// ---- Focus ----

TEST(StoreEditing, EnteringSwitchesToAutomaticGates) {
    Fixture m;  // manual control: no current cell
    m.core.store.GrMpsEnter();
    EXPECT_TRUE(m.core.store.MpsGridFocused);
    EXPECT_TRUE(m.core.machine.AutoGates);
    EXPECT_EQ(m.core.run.RaTor.itemIndex, 0);
    // The cursor counts grid rows, so row 1 is the row of address 00.
    EXPECT_EQ(m.core.store.GrMps.Current, (GridCursor{Comment, 1}));
    EXPECT_EQ(m.core.machine.MicroAddr, 1);
}

TEST(StoreEditing, EnteringUnderAutomaticGatesKeepsTheCurrentCell) {
    Fixture m;
    // Automatic gates must be on before entering, otherwise entering would switch the mode and
    // this test would no longer show that the current cell is kept.
    m.selectAutomatic();
    m.core.store.GrMpsSelectCell(FaCol, GridRow(0x44));
    m.core.store.GrMpsEnter();
    EXPECT_EQ(m.core.store.GrMps.Current, (GridCursor{FaCol, GridRow(0x44)}));
    EXPECT_TRUE(m.core.store.MpsGridFocused);
}

// An empty address becomes the next row's: 05 gets 06, and FF wraps round to 00. A single digit is
// padded, "a" to "0A", and lower case is raised. Row 13 is not prepared here and still ends with
// its successor, 14.
TEST(StoreEditing, LeavingNormalisesEveryFollowUpAddress) {
    Fixture m;
    m.core.store.GrMpsEnter();
    m.core.machine.SetMpsFa(0x05, "");
    m.core.machine.SetMpsFa(0xFF, "");
    m.core.machine.SetMpsFa(0x10, "a");
    m.core.machine.SetMpsFa(0x11, "GA");  // a bad paste reads as 00
    m.core.machine.SetMpsFa(0x12, "ff");
    m.core.store.GrMpsSelectCell(FaCol, GridRow(0x10));
    m.core.store.GrMpsExit();
    const struct { int address; const char* fa; } cases[] = {
        {0x05, "06"}, {0xFF, "00"}, {0x10, "0A"}, {0x11, "00"}, {0x12, "FF"}, {0x13, "14"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m.core.machine.Mps[c.address].Fa(), c.fa) << c.address;
        EXPECT_EQ(m.core.machine.Mps[c.address].FaValue(), HexToByte(c.fa)) << c.address;
    }
    EXPECT_FALSE(m.core.store.MpsGridFocused);
    EXPECT_FALSE(m.core.store.GrMps.Editor.alwaysShown);
    // Filling in and rewriting the addresses does not count as a change to the store.
    EXPECT_FALSE(m.core.files.MpsModified);
    // The cell left, row 10, was selected while it held "a", so the editor has to follow the
    // padded text.
    ExpectRewritten(m, "0A");
}

TEST(StoreEditing, EditorShownPermanentlyUntilLeftOrAutomatic) {
    {
        Fixture m;
        EXPECT_TRUE(m.core.store.GrMps.Editor.alwaysShown);  // after start-up (manual)
        m.core.store.GrMpsExit();
        EXPECT_FALSE(m.core.store.GrMps.Editor.alwaysShown);
        m.core.store.GrMpsEnter();  // never switched on again
        EXPECT_FALSE(m.core.store.GrMps.Editor.alwaysShown);
    }
    {
        // A new fixture is needed, because leaving the grid in the block above has already
        // switched the permanent editor off for good.
        Fixture m;
        m.core.store.GrMpsEnter();  // switches to automatic gates
        EXPECT_FALSE(m.core.store.GrMps.Editor.alwaysShown);
    }
}

TEST(StoreEditing, TypedFollowUpIsReadBySequencerAtOnce) {
    Fixture m;
    m.core.store.GrMpsEnter();
    // The grid is never left in this test, so the address is not padded to "03". The jump to row
    // 03 works only because the lone digit is already read as a full value.
    Type(m, FaCol, GridRow(0x00), "3");  // row 00 -> row 03 while still typing
    m.setRow(0x03, {G1, G7, G0}, "03");
    m.selectRunMode(HaltRun);
    m.press();
    EXPECT_EQ(m.core.machine.LastRow, 0x03);
    EXPECT_EQ(m.core.machine.Regs[AX], 1);
}

// ---- Typed text as UTF-8 ----

TEST(StoreEditing, TypedUtf8Text) {
    // In a comment each refused character is dropped and the rest kept, with one message however
    // many there were: a return, a line feed and a tab together give one. Length is judged
    // afterwards, so thirteen letters and an omega bring both messages in that order. In the
    // follow-up column the refused character still takes up a place: the omega is second, so the c
    // behind it is third and is cut too, leaving "1".
    const struct {
        const char* name;
        int col;
        const char* utf8;
        const char* text;  // the cell's text afterwards (Windows-1252)
        // The order counts, since the whole list is compared with what the host received.
        std::vector<std::string> messages;
        bool rewritten;
    } cases[] = {
        {"umlaut", Comment, "Gr\xC3\xBCn", "Gr\xFCn", {}, false},
        {"euro sign", Comment, "\xE2\x82\xAC" "5", "\x80" "5", {}, false},
        {"omega refused", Comment, "a\xCE\xA9" "b", "ab", {text::BadInput}, true},
        {"line break refused", Comment, "a\r\nb\tc", "abc", {text::BadInput}, true},
        {"bad byte refused", Comment, "a\xFF" "b", "ab", {text::BadInput}, true},
        // U+0081, U+008D, U+008F, U+0090, U+009D: the bytes Windows-1252 leaves undefined.
        {"undefined 81 refused", Comment, "a\xC2\x81" "b", "ab", {text::BadInput}, true},
        {"undefined 8D, 8F refused", Comment, "\xC2\x8D" "a\xC2\x8F", "a", {text::BadInput}, true},
        {"undefined 90, 9D refused", Comment, "\xC2\x90\xC2\x9D" "z", "z", {text::BadInput}, true},
        {"refused, then too long", Comment, "ABCDEFGHIJKLM\xCE\xA9", "ABCDEFGHIJKL",
         {text::BadInput, text::CommentTooLong}, true},
        {"follow-up", FaCol, "1\xCE\xA9", "1", {text::BadInput}, true},
        {"follow-up, three characters", FaCol, "1\xCE\xA9" "c", "1", {text::BadInput}, true},
        // Outside the free-text columns the column's own rule judges it.
        {"gate cell", GateCol(G2), "\xCE\xA9", "2", {}, true},
    };
    for (const auto& c : cases) {
        Fixture m;
        m.core.store.GrMpsSelectCell(c.col, GridRow(0x09));
        m.core.store.EditCellUtf8(c.col, GridRow(0x09), c.utf8);
        EXPECT_EQ(m.core.store.MpsCellText(c.col, GridRow(0x09)), c.text) << c.name;
        EXPECT_EQ(m.host.messages, c.messages) << c.name;
        EXPECT_EQ(m.core.store.GrMps.Editor.text, c.text) << c.name;
        // Where the flag is false the selection is simply not checked; the text comparison above
        // still holds.
        if (c.rewritten) ExpectRewritten(m, c.text);
    }
    Fixture m;
    m.core.store.GrMpsSelectCell(GateCol(G2), GridRow(0x09));
    // Two bytes in UTF-8 but one character, so it marks the gate; counted as bytes it would be
    // refused like "XY".
    m.core.store.EditCellUtf8(GateCol(G2), GridRow(0x09), "\xC3\xA4");  // one character: ä
    EXPECT_TRUE(m.core.machine.MpsGate(G2, 0x09));
}

}  // namespace zk::test
