// Editing the RAM grid: byte cells checked at every keystroke, the "Befehl"
// column, switching views, selecting cells and the permanent editor.
#include <gtest/gtest.h>

#include "fixture.h"
#include "machine/texts.h"

namespace zk::test {

namespace {

// One key typed into the editor on the current cell: it replaces the
// selection, as the cell editor does, and the grid is told the new text.
void typeKey(Simulator& core, char key) {
    const CellEditor& e = core.ram.GrRam.Editor;
    std::string text = e.text;
    text.replace(static_cast<std::size_t>(e.selStart), static_cast<std::size_t>(e.selLength), 1,
                 key);
    core.ram.GrRam.SetCell(core.ram.GrRam.Current.col, core.ram.GrRam.Current.row, text);
    core.ram.GrRamSetEditText(core.ram.GrRam.Current.col, core.ram.GrRam.Current.row, text);
}

void typeKeys(Simulator& core, const std::string& keys) {
    for (char k : keys) typeKey(core, k);
}

// Puts the caret at a position with nothing selected, as a click would.
void caretAt(Simulator& core, int position) {
    core.ram.GrRam.Editor.selStart = position;
    core.ram.GrRam.Editor.selLength = 0;
}

}  // namespace

// Typing into the cell of address 3A after selecting it: its "00" is selected,
// so the first key starts the value.
TEST(RamEditing, TypingIntoAByteCell) {
    const struct {
        const char* keys;
        const char* cell;
        int byte;
        int messages;
        bool allSelected;
    } cases[] = {
        {"a", "a", 0x0A, 0, false},   // kept as typed, stored 0A
        {"ab", "AB", 0xAB, 0, true},  // complete: upper case, selected
        {"AB", "AB", 0xAB, 0, true},
        {"abc", "c", 0x0C, 0, false}, // the selected AB is replaced
        {"1g", "1", 0x01, 1, true},
        {"g", "", 0x00, 1, true},
        {"7", "7", 0x07, 0, false},
        {"x7f", "7F", 0x7F, 1, true},
    };
    for (const auto& c : cases) {
        Fixture m;
        m.core.ram.GrRamSelectCell(4, 11);
        typeKeys(m.core, c.keys);
        const RamGridModel& g = m.core.ram.GrRam;
        EXPECT_EQ(g.Cell(4, 11), c.cell) << c.keys;
        EXPECT_EQ(g.Editor.text, c.cell) << c.keys;
        EXPECT_EQ(m.core.machine.Ram[0x3A], c.byte) << c.keys;
        EXPECT_EQ(static_cast<int>(m.host.messages.size()), c.messages) << c.keys;
        for (const auto& msg : m.host.messages) EXPECT_EQ(msg, text::BadInput);
        EXPECT_EQ(g.Editor.selLength == static_cast<int>(g.Editor.text.size()) &&
                      g.Editor.selStart == 0 && !g.Editor.text.empty(),
                  c.allSelected && !std::string(c.cell).empty())
            << c.keys;
        EXPECT_TRUE(m.core.files.RamModified) << c.keys;
        // Only the edited byte changes.
        for (int a = 0; a < 256; ++a) {
            if (a != 0x3A) {
                EXPECT_EQ(m.core.machine.Ram[a], 0) << c.keys << ' ' << a;
            }
        }
    }
}

// Texts the editor can hold that one keystroke on an empty cell cannot give:
// a key typed in front, a paste, a third character.
TEST(RamEditing, TextsLongerOrBadBeyondTheLastCharacter) {
    const struct { const char* text; const char* cell; int byte; int messages; } cases[] = {
        {"ABc", "AB", 0xAB, 1},  // third character refused
        {"12c", "12", 0x12, 1},
        {"12345", "12", 0x12, 1},
        {"ab3", "AB", 0xAB, 1},
        {"G2", "G", 0x00, 1},    // the last character goes; what is left reads as 00
        {"GG", "G", 0x00, 1},
        {"1G2", "1", 0x01, 1},   // too long: the valid start of the first two
        {"f", "f", 0x0F, 0},
        {"", "", 0x00, 0},
    };
    for (const auto& c : cases) {
        Fixture m;
        m.core.ram.GrRamSelectCell(4, 11);
        m.core.ram.GrRam.SetCell(4, 11, c.text);
        m.core.ram.GrRamSetEditText(4, 11, c.text);
        EXPECT_EQ(m.core.ram.GrRam.Cell(4, 11), c.cell) << c.text;
        EXPECT_EQ(m.core.machine.Ram[0x3A], c.byte) << c.text;
        EXPECT_EQ(static_cast<int>(m.host.messages.size()), c.messages) << c.text;
    }
}

TEST(RamEditing, ThirdCharacterTypedBehindTwoDigitsIsRefused) {
    Fixture m;
    m.core.ram.GrRamSelectCell(1, 1);
    typeKeys(m.core, "ab");
    caretAt(m.core, 2);
    typeKey(m.core, 'c');
    ASSERT_EQ(m.host.messages.size(), 1u);
    EXPECT_EQ(m.host.messages[0], text::BadInput);
    EXPECT_EQ(m.core.ram.GrRam.Cell(1, 1), "AB");
    EXPECT_EQ(m.core.machine.Ram[0], 0xAB);
    EXPECT_EQ(m.core.ram.GrRam.Editor.selLength, 2);  // the next key starts a new value
}

TEST(RamEditing, BadKeyInFrontOfADigitTakesTheDigitAndReadsAsZero) {
    Fixture m;
    m.core.ram.GrRamSelectCell(1, 1);
    typeKey(m.core, '2');
    caretAt(m.core, 0);
    typeKey(m.core, 'G');
    EXPECT_EQ(m.host.messages.size(), 1u);
    EXPECT_EQ(m.core.ram.GrRam.Cell(1, 1), "G");
    EXPECT_EQ(m.core.machine.Ram[0], 0);
    EXPECT_EQ(m.core.ram.GrRamDrawCell(1, 1).text, "00");
    typeKey(m.core, '5');  // the whole text was selected: the key replaces it
    EXPECT_EQ(m.core.ram.GrRam.Cell(1, 1), "5");
    EXPECT_EQ(m.core.machine.Ram[0], 5);
}

TEST(RamEditing, EmptiedCellStoresZeroAndIsDrawnAsZero) {
    Fixture m;
    m.core.machine.WriteRam(0x3A, 0x55);
    m.core.files.RamModified = false;
    m.core.ram.GrRamSelectCell(4, 11);
    typeKey(m.core, '5');
    m.core.ram.GrRam.SetCell(4, 11, "");  // backspace
    m.core.ram.GrRamSetEditText(4, 11, "");
    EXPECT_EQ(m.core.machine.Ram[0x3A], 0);
    EXPECT_EQ(m.core.ram.GrRam.Cell(4, 11), "");
    EXPECT_EQ(m.core.ram.GrRamDrawCell(4, 11).text, "00");
    EXPECT_TRUE(m.host.messages.empty());
}

TEST(RamEditing, PartialEntryIsStoredButNotRewritten) {
    Fixture m;
    m.core.ram.GrRamSelectCell(4, 11);
    typeKey(m.core, 'a');
    EXPECT_EQ(m.core.machine.Ram[0x3A], 0x0A);
    EXPECT_EQ(m.core.ram.GrRam.Cell(4, 11), "a");       // not 0A while typed
    EXPECT_EQ(m.core.ram.GrRamDrawCell(4, 11).text, "0A");
    EXPECT_EQ(m.core.ram.GrRam.Editor.selLength, 0);
    m.core.ram.GrRamSelectCell(5, 1);                   // leaving the cell keeps the entry
    EXPECT_EQ(m.core.ram.GrRam.Cell(4, 11), "a");
    EXPECT_EQ(m.core.ram.GrRamDrawCell(4, 11).text, "0A");
}

TEST(RamEditing, EveryEditSetsTheModifiedFlag) {
    Fixture m;
    ASSERT_FALSE(m.core.files.RamModified);
    m.core.ram.GrRamSelectCell(1, 1);
    typeKey(m.core, '0');  // value unchanged
    EXPECT_EQ(m.core.machine.Ram[0], 0);
    EXPECT_TRUE(m.core.files.RamModified);
}

TEST(RamEditing, HeaderAndLabelCellsAreNotEdited) {
    for (int view = 0; view < 2; ++view) {
        Fixture m;
        m.core.ram.SelectRaRam(view);
        const RamGridModel before = m.core.ram.GrRam;
        const struct { int col; int row; } fixed[] = {{0, 0}, {0, 5}, {1, 0}, {3, 0}, {-1, 2}};
        for (const auto& f : fixed) m.core.ram.GrRamSetEditText(f.col, f.row, "12");
        m.core.ram.GrRamSetEditText(m.core.ram.GrRam.ColCount, 1, "12");  // outside the layout
        m.core.ram.GrRamSetEditText(1, m.core.ram.GrRam.RowCount, "12");
        EXPECT_EQ(m.core.ram.GrRam.Cells, before.Cells) << view;
        EXPECT_FALSE(m.core.files.RamModified) << view;
        for (int a = 0; a < 256; ++a) EXPECT_EQ(m.core.machine.Ram[a], 0);
        EXPECT_TRUE(m.host.messages.empty());
    }
}

TEST(RamEditing, AssemblerViewEditsUpdateTheLinesText) {
    Fixture m;
    m.core.machine.Mps[0x1A].Comment = "JMP nn";
    m.core.machine.WriteRam(0x3B, 0x3F);
    m.core.ram.SelectRaRam(1);
    m.core.ram.GrRamSelectCell(1, 30);  // OP of line 3A
    typeKey(m.core, '1');
    EXPECT_EQ(m.core.machine.Ram[0x3A], 0x01);
    EXPECT_EQ(m.core.ram.GrRam.Befehl(30), "");
    typeKey(m.core, 'a');
    EXPECT_EQ(m.core.machine.Ram[0x3A], 0x1A);
    EXPECT_EQ(m.core.ram.GrRam.Cell(1, 30), "1A");
    EXPECT_EQ(m.core.ram.GrRam.Befehl(30), "JMP 3F");
    m.core.ram.GrRamSelectCell(2, 30);  // nn of line 3A
    typeKey(m.core, 'a');
    EXPECT_EQ(m.core.machine.Ram[0x3B], 0x0A);
    EXPECT_EQ(m.core.ram.GrRam.Befehl(30), "JMP a");  // the partial operand as typed
    typeKey(m.core, '7');
    EXPECT_EQ(m.core.ram.GrRam.Befehl(30), "JMP A7");
    EXPECT_EQ(m.core.machine.Ram[0x3B], 0xA7);
}

TEST(RamEditing, BefehlColumnIsFreeTextUntilTheLineIsRecomputed) {
    Fixture m;
    m.core.machine.Mps[0x1A].Comment = "JMP nn";
    m.core.machine.WriteRam(0x3A, 0x1A);
    m.core.files.RamModified = false;
    m.core.ram.SelectRaRam(1);
    m.core.ram.GrRamSelectCell(3, 30);
    const auto ram = m.core.machine.Ram;
    const std::string typed = "gr\xFC" "n 12345 nn";  // any Windows-1252 bytes
    m.core.ram.GrRam.SetCell(3, 30, typed);
    m.core.ram.GrRamSetEditText(3, 30, typed);
    EXPECT_EQ(m.core.ram.GrRam.Befehl(30), typed);
    EXPECT_EQ(m.core.machine.Ram, ram);
    EXPECT_FALSE(m.core.files.RamModified);
    EXPECT_TRUE(m.host.messages.empty());
    EXPECT_EQ(m.core.ram.GrRamDrawCell(3, 30).text, typed);
    m.core.machine.WriteRam(0x3B, 0x44);
    EXPECT_EQ(m.core.ram.GrRam.Befehl(30), "JMP 44");
}

TEST(RamEditing, SwitchingViewsKeepsTheCursorAddress) {
    const struct {
        int fromView;
        GridCursor from;
        GridCursor to;
    } cases[] = {
        {0, {4, 11}, {1, 30}},   // 3A: onto OP of line 3A
        {1, {1, 30}, {4, 11}},   // and back
        {1, {2, 30}, {4, 12}},   // nn of line 3A: address 3B
        {0, {4, 12}, {2, 30}},
        {0, {16, 16}, {2, 128}},
        {1, {3, 30}, {4, 11}},   // "Befehl" of line 3A: the line's opcode 3A
        {1, {3, 128}, {16, 15}}, // "Befehl" of the last line: FE
        {1, {3, 1}, {1, 1}},
    };
    for (const auto& c : cases) {
        Fixture m;
        m.core.ram.SelectRaRam(c.fromView);
        m.core.ram.GrRamSelectCell(c.from.col, c.from.row);
        ASSERT_EQ(m.core.ram.GrRam.Current, c.from);
        m.core.ram.SelectRaRam(1 - c.fromView);
        EXPECT_EQ(m.core.ram.RamAsmView, c.fromView == 0);
        EXPECT_EQ(m.core.ram.GrRam.Current, c.to) << c.from.col << ',' << c.from.row;
    }
}

TEST(RamEditing, SelectingTheShownViewAgainDoesNothing) {
    Fixture m;
    m.core.ram.GrRamSelectCell(4, 11);
    m.core.ram.GrRam.SetCell(4, 11, "a");  // a partial entry a rebuild would rewrite
    const int moves = m.host.ramCursorMoves;
    m.core.ram.SelectRaRam(0);
    EXPECT_EQ(m.core.ram.GrRam.Cell(4, 11), "a");
    EXPECT_EQ(m.host.ramCursorMoves, moves);
    m.core.ram.SelectRaRam(1);
    EXPECT_GT(m.host.ramCursorMoves, moves);
}

TEST(RamEditing, SelectingCells) {
    Fixture m;
    m.core.machine.WriteRam(0x3A, 0xB7);
    m.core.ram.GrRamSelectCell(4, 11);
    EXPECT_EQ(m.core.ram.GrRam.Current, (GridCursor{4, 11}));
    EXPECT_EQ(m.core.ram.GrRam.Editor.text, "B7");
    EXPECT_EQ(m.core.ram.GrRam.Editor.selStart, 0);
    EXPECT_EQ(m.core.ram.GrRam.Editor.selLength, 2);
    // Fixed and outside cells cannot become the current cell.
    const struct { int col; int row; } refused[] = {
        {0, 3}, {3, 0}, {0, 0}, {17, 1}, {1, 17}, {-1, -1}};
    for (const auto& r : refused) {
        m.core.ram.GrRamSelectCell(r.col, r.row);
        EXPECT_EQ(m.core.ram.GrRam.Current, (GridCursor{4, 11})) << r.col << ',' << r.row;
    }
    m.core.ram.SelectRaRam(1);
    m.core.ram.GrRamSelectCell(3, 128);  // the "Befehl" column can be selected
    EXPECT_EQ(m.core.ram.GrRam.Current, (GridCursor{3, 128}));
}

TEST(RamEditing, EditorIsShownPermanentlyWhileTheGridHasTheFocus) {
    Fixture m;
    EXPECT_FALSE(m.core.ram.GrRam.Editor.alwaysShown);  // manual gate control switched it off
    m.core.ram.GrRamEnter();
    EXPECT_TRUE(m.core.ram.GrRam.Editor.alwaysShown);
    EXPECT_EQ(m.core.ram.GrRam.Editor.text, "00");
    m.core.ram.GrRamExit();
    EXPECT_FALSE(m.core.ram.GrRam.Editor.alwaysShown);
    m.core.ram.GrRamEnter();
    m.selectAutomatic();  // a change of gate control switches it off
    EXPECT_FALSE(m.core.ram.GrRam.Editor.alwaysShown);
}

TEST(RamEditing, TypedUtf8Text) {
    const struct {
        const char* name;
        bool asmView;
        int col;
        const char* utf8;
        const char* text;  // the cell's text afterwards (Windows-1252)
        int messages;
    } cases[] = {
        {"Befehl umlaut", true, 3, "f\xC3\xBCr", "f\xFCr", 0},
        {"Befehl omega refused", true, 3, "a\xCE\xA9" "b", "ab", 1},
        {"Befehl line break refused", true, 3, "a\nb", "ab", 1},
        {"Befehl undefined 9D refused", true, 3, "a\xC2\x9D" "b", "ab", 1},
        {"byte omega refused", false, 1, "1\xCE\xA9", "1", 1},
        {"byte, assembler view", true, 1, "\xCE\xA9", "", 1},
    };
    for (const auto& c : cases) {
        Fixture m;
        m.core.ram.SelectRaRam(c.asmView ? 1 : 0);
        m.core.ram.GrRamSelectCell(c.col, 2);
        m.core.ram.EditCellUtf8(c.col, 2, c.utf8);
        EXPECT_EQ(m.core.ram.GrRam.Cell(c.col, 2), c.text) << c.name;
        EXPECT_EQ(m.core.ram.GrRam.Editor.text, c.text) << c.name;
        EXPECT_EQ(static_cast<int>(m.host.messages.size()), c.messages) << c.name;
        for (const auto& msg : m.host.messages) EXPECT_EQ(msg, text::BadInput) << c.name;
    }
}

}  // namespace zk::test
