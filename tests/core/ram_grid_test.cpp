// The RAM grid's two views: layout, cell/address mapping, showing bytes, the
// assembler texts, drawing and clearing.
#include <gtest/gtest.h>

#include "fixture.h"

namespace zk::test {

using G = RamGridModel;

// Counts what the RAM grid tells the host.
struct RamNotingHost : RecordingHost {
    // Tests compare these counters with a value read just before the step under test, since
    // start-up and view changes may count as well.
    int cellChanges = 0;
    int gridChanges = 0;
    int editorChanges = 0;
    // The comparison adds 1 for the RAM grid and 0 for any other grid.
    void cellChanged(GridId grid, int, int) override { cellChanges += grid == GridId::Ram; }
    void gridChanged(GridId grid) override { gridChanges += grid == GridId::Ram; }
    void editorChanged(GridId grid) override { editorChanges += grid == GridId::Ram; }
};

struct NotingFixture {
    RamNotingHost host;
    // Must stay below host: members are built in the order of declaration, and the simulator is
    // given a reference to the host.
    Simulator core{host};
    NotingFixture() { core.StartUp(); }
};

TEST(RamGrid, StartsInTheDataViewWithEveryByteZero) {
    Fixture m;
    const RamGridModel& g = m.core.ram.GrRam;
    EXPECT_FALSE(m.core.ram.RamAsmView);
    EXPECT_EQ(m.core.ram.RaRam.itemIndex, 0);
    EXPECT_FALSE(m.core.files.RamModified);
    // One label column and 16 columns of bytes; the rows are divided in the same way.
    EXPECT_EQ(g.ColCount, 17);
    EXPECT_EQ(g.RowCount, 17);
    EXPECT_TRUE(g.HorzScrollBar);
    EXPECT_FALSE(g.VertScrollBar);
    EXPECT_EQ(g.ColWidth(0), 30);
    for (int c = 1; c <= 16; ++c) EXPECT_EQ(g.ColWidth(c), 21) << c;
    EXPECT_EQ(g.Cell(0, 0), "RAD");
    EXPECT_EQ(g.Cell(1, 0), "00");
    EXPECT_EQ(g.Cell(2, 0), "10");
    EXPECT_EQ(g.Cell(16, 0), "F0");
    EXPECT_EQ(g.Cell(0, 1), "00");
    // Row r is labelled r - 1, the low digit of its addresses, while the column heads give the
    // high digit.
    EXPECT_EQ(g.Cell(0, 11), "0A");
    EXPECT_EQ(g.Cell(0, 16), "0F");
    for (int c = 1; c <= 16; ++c)
        for (int r = 1; r <= 16; ++r) EXPECT_EQ(g.Cell(c, r), "00") << c << ',' << r;
    EXPECT_EQ(g.Current, (GridCursor{1, 1}));
}

TEST(RamGrid, AssemblerViewLayout) {
    Fixture m;
    m.core.ram.SelectRaRam(1);
    const RamGridModel& g = m.core.ram.GrRam;
    EXPECT_TRUE(m.core.ram.RamAsmView);
    EXPECT_EQ(g.ColCount, 4);
    // A header and 128 lines of two bytes each.
    EXPECT_EQ(g.RowCount, 129);
    EXPECT_TRUE(g.HorzScrollBar);
    EXPECT_TRUE(g.VertScrollBar);
    EXPECT_EQ(g.ColWidth(0), 30);
    EXPECT_EQ(g.ColWidth(1), 21);
    EXPECT_EQ(g.ColWidth(2), 21);
    EXPECT_EQ(g.ColWidth(3), 102);
    EXPECT_EQ(g.ColWidth(4), 0);  // outside the layout
    EXPECT_EQ(g.Cell(0, 0), "RAS");
    EXPECT_EQ(g.Cell(1, 0), "OP");
    EXPECT_EQ(g.Cell(2, 0), "nn");
    EXPECT_EQ(g.Cell(3, 0), "Befehl");
    EXPECT_EQ(g.Cell(0, 1), "00");
    EXPECT_EQ(g.Cell(0, 2), "02");
    // Row r is labelled 2 * (r - 1): row 30 gives 58, which is 3A.
    EXPECT_EQ(g.Cell(0, 30), "3A");
    EXPECT_EQ(g.Cell(0, 128), "FE");
}

// In the data view an address a stands in column a / 16 + 1, row a % 16 + 1, so 3A is at (4, 11).
// In the assembler view it is column a % 2 + 1, row a / 2 + 1, so 3A, which is 58, is at (1, 30).
TEST(RamGrid, CellOfAnAddressAndBack) {
    const struct { int address; GridCursor data; GridCursor asmCell; } cases[] = {
        {0x00, {1, 1}, {1, 1}},   {0x01, {1, 2}, {2, 1}},    {0x3A, {4, 11}, {1, 30}},
        {0x3B, {4, 12}, {2, 30}}, {0x1F, {2, 16}, {2, 16}},  {0xFF, {16, 16}, {2, 128}},
        {0xF0, {16, 1}, {1, 121}}, {0x0F, {1, 16}, {2, 8}},
    };
    Fixture m;
    for (const auto& c : cases) {
        EXPECT_EQ(m.core.ram.RamAddressCell(c.address), c.data) << std::hex << c.address;
        EXPECT_EQ(m.core.ram.RamCellAddress(c.data.col, c.data.row), c.address);
    }
    // Both mapping functions answer for the selected view, so the same addresses now give other
    // cells.
    m.core.ram.SelectRaRam(1);
    for (const auto& c : cases) {
        EXPECT_EQ(m.core.ram.RamAddressCell(c.address), c.asmCell) << std::hex << c.address;
        EXPECT_EQ(m.core.ram.RamCellAddress(c.asmCell.col, c.asmCell.row), c.address);
    }
}

TEST(RamGrid, EveryAddressHasItsOwnCellInBothViews) {
    Fixture m;
    for (int view = 0; view < 2; ++view) {
        m.core.ram.SelectRaRam(view);
        // Sized for the largest layout and declared inside the loop, so each view starts with
        // nothing marked.
        bool seen[G::MaxCols][G::MaxRows] = {};
        for (int a = 0; a < 256; ++a) {
            const GridCursor cell = m.core.ram.RamAddressCell(a);
            // Has to stop the test on failure, because the cell is used as an array index next.
            ASSERT_TRUE(m.core.ram.GrRam.IsBodyCell(cell.col, cell.row)) << view << ' ' << a;
            EXPECT_FALSE(seen[cell.col][cell.row]) << view << ' ' << a;
            seen[cell.col][cell.row] = true;
            EXPECT_EQ(m.core.ram.RamCellAddress(cell.col, cell.row), a) << view;
        }
    }
}

// Each byte holds its own address, so a misplaced byte shows.
TEST(RamGrid, BothViewsShowEachByteInItsCell) {
    Fixture m;
    // Written while the data view is shown. The assembler view checked further down is built from
    // the RAM when it is selected.
    for (int a = 0; a < 256; ++a) m.core.machine.WriteRam(a, a);
    const RamGridModel& g = m.core.ram.GrRam;
    // The byte at 3A stands in the column headed 30 and the row labelled 0A.
    EXPECT_EQ(g.Cell(4, 0), "30");
    EXPECT_EQ(g.Cell(0, 11), "0A");
    EXPECT_EQ(g.Cell(4, 11), "3A");
    EXPECT_EQ(g.Cell(16, 16), "FF");
    for (int a = 0; a < 256; ++a) EXPECT_EQ(g.Cell(a / 16 + 1, a % 16 + 1), ByteToHex(a));
    m.core.ram.SelectRaRam(1);
    // The line labelled 3A holds byte 3A under "OP" and byte 3B under "nn".
    EXPECT_EQ(g.Cell(0, 30), "3A");
    EXPECT_EQ(g.Cell(1, 30), "3A");
    EXPECT_EQ(g.Cell(2, 30), "3B");
    for (int a = 0; a < 256; ++a) EXPECT_EQ(g.Cell(a % 2 + 1, a / 2 + 1), ByteToHex(a));
    m.core.ram.SelectRaRam(0);
    for (int a = 0; a < 256; ++a) EXPECT_EQ(g.Cell(a / 16 + 1, a % 16 + 1), ByteToHex(a));
}

// The window measures the assembler view while the data view is selected.
TEST(RamGrid, ViewBuildersUseTheirOwnLayoutWhateverIsSelected) {
    Fixture m;
    // Stored directly and not through WriteRam, so the grid shows these bytes only once a builder
    // has run.
    m.core.machine.Ram[0x3A] = 0x1A;
    m.core.machine.Ram[0x3B] = 0x3F;
    m.core.machine.Mps[0x1A].Comment = "JMP nn";
    m.core.ram.ShowRamAsm();
    // The builder changes the layout of the grid but not the selection, so RamAsmView stays false
    // while four columns are shown.
    EXPECT_FALSE(m.core.ram.RamAsmView);
    EXPECT_EQ(m.core.ram.GrRam.ColCount, 4);
    EXPECT_EQ(m.core.ram.GrRam.Cell(1, 30), "1A");
    EXPECT_EQ(m.core.ram.GrRam.Cell(2, 30), "3F");
    EXPECT_EQ(m.core.ram.GrRam.Befehl(30), "JMP 3F");
    m.core.ram.ShowRamData();
    EXPECT_EQ(m.core.ram.GrRam.ColCount, 17);
    EXPECT_EQ(m.core.ram.GrRam.Cell(4, 11), "1A");
    EXPECT_EQ(m.core.ram.GrRam.Cell(4, 12), "3F");
}

TEST(RamGrid, ANewLayoutKeepsTheCurrentCellInsideIt) {
    Fixture m;
    m.core.ram.GrRamSelectCell(16, 16);
    m.core.ram.ShowRamAsm();
    // A builder only limits column and row to the new layout: column 16 becomes 3 and row 16 fits.
    // It does not follow the address as SelectRaRam does, which would go from FF to (2, 128).
    EXPECT_EQ(m.core.ram.GrRam.Current, (GridCursor{3, 16}));
    // Still a real change of view, because ShowRamAsm left the data view selected.
    m.core.ram.SelectRaRam(1);
    m.core.ram.GrRamSelectCell(2, 128);
    m.core.ram.ShowRamData();
    EXPECT_EQ(m.core.ram.GrRam.Current, (GridCursor{2, 16}));
}

TEST(RamGrid, WriteRamShowsTheByteAndTheLinesAssemblerText) {
    NotingFixture m;
    m.core.machine.Mps[0x1A].Comment = "JMP nn";
    m.core.machine.WriteRam(0x3A, 0x1A);
    EXPECT_EQ(m.core.ram.GrRam.Cell(4, 11), "1A");
    m.core.ram.SelectRaRam(1);
    // The operand at 3B is still zero, hence 00.
    EXPECT_EQ(m.core.ram.GrRam.Befehl(30), "JMP 00");
    const int cellsBefore = m.host.cellChanges;
    m.core.machine.WriteRam(0x3B, 0x3F + 0x100);  // only the low 8 bits are kept
    EXPECT_EQ(m.core.ram.GrRam.Cell(2, 30), "3F");
    EXPECT_EQ(m.core.ram.GrRam.Befehl(30), "JMP 3F");
    EXPECT_GE(m.host.cellChanges - cellsBefore, 2);  // the byte and the text
    // An opcode below 0A has no text, so the old one must be removed and not left standing.
    m.core.machine.WriteRam(0x3A, 0x05);
    EXPECT_EQ(m.core.ram.GrRam.Befehl(30), "");
}

// In the data view the cell of column 3 is the byte at 20..2F, not a text.
TEST(RamGrid, NoAssemblerTextIsWrittenIntoTheDataView) {
    Fixture m;
    m.core.machine.Mps[0x1A].Comment = "JMP nn";
    m.core.machine.WriteRam(0x00, 0x1A);
    EXPECT_EQ(m.core.ram.GrRam.Cell(3, 1), "00");
    // A direct call must hold back as well: in this view column 3, row 1 is the byte at address
    // 20.
    m.core.ram.AsmLineText(1);
    EXPECT_EQ(m.core.ram.GrRam.Cell(3, 1), "00");
    m.core.ram.SelectRaRam(1);
    m.core.ram.AsmLineText(129);  // beyond the last line: ignored
    // Row 0 is the header, which would lose its "Befehl" if the row were not checked.
    m.core.ram.AsmLineText(0);
    EXPECT_EQ(m.core.ram.GrRam.Cell(3, 0), "Befehl");
}

TEST(RamGrid, AssemblerTextFromTheStoreComment) {
    const struct { int opcode; const char* comment; int operand; const char* text; } cases[] = {
        {0x05, "LDA nn", 0x3F, ""},           // opcodes 00..09 have no text
        {0x09, "LDA nn", 0x3F, ""},
        {0x0A, "LDA nn", 0x3F, "LDA 3F"},
        {0x1A, "JMP nn", 0x3F, "JMP 3F"},
        {0x1A, "HLT", 0x3F, "HLT"},           // no "nn": as it stands
        {0x1A, "nn,nn", 0x07, "07,nn"},       // only the first "nn"
        {0x1A, "ADD NN", 0x3F, "ADD NN"},     // upper case is not the operand
        {0x1A, "ADD nN", 0x3F, "ADD nN"},
        {0x1A, "", 0x3F, ""},
        {0xFF, "x nn y", 0xFF, "x FF y"},
        {0x1A, "\xC4" "nnern", 0x12, "\xC4" "12ern"},  // Windows-1252 bytes stay
    };
    for (const auto& c : cases) {
        // A new simulator for each case, so no comment or byte is left from the one before.
        Fixture m;
        m.core.ram.SelectRaRam(1);
        m.core.machine.Mps[c.opcode].Comment = c.comment;
        // Address 10 is 16, so its line is row 16 / 2 + 1 = 9. The text is made again when the
        // operand is written next.
        m.core.machine.WriteRam(0x10, c.opcode);
        m.core.machine.WriteRam(0x11, c.operand);
        EXPECT_EQ(m.core.ram.GrRam.Befehl(9), c.text) << c.comment;
    }
}

TEST(RamGrid, AssemblerTextsIgnoreStoreChangesUntilRecomputed) {
    Fixture m;
    m.core.machine.Mps[0x1A].Comment = "JMP nn";
    m.core.machine.WriteRam(0x00, 0x1A);
    m.core.machine.WriteRam(0x04, 0x1A);
    m.core.ram.SelectRaRam(1);
    EXPECT_EQ(m.core.ram.GrRam.Befehl(1), "JMP 00");
    // Changing the store sends nothing to the grid; a text is made again only when a byte of its
    // line is written or the view is rebuilt.
    m.core.machine.Mps[0x1A].Comment = "SPR nn";
    EXPECT_EQ(m.core.ram.GrRam.Befehl(1), "JMP 00");
    EXPECT_EQ(m.core.ram.GrRam.Befehl(3), "JMP 00");
    m.core.machine.WriteRam(0x01, 0x22);  // a byte of line 00 is written: its text only
    EXPECT_EQ(m.core.ram.GrRam.Befehl(1), "SPR 22");
    EXPECT_EQ(m.core.ram.GrRam.Befehl(3), "JMP 00");
    // The detour is needed because selecting the view already shown does nothing.
    m.core.ram.SelectRaRam(0);
    m.core.ram.SelectRaRam(1);  // rebuilt: every line
    EXPECT_EQ(m.core.ram.GrRam.Befehl(3), "SPR 00");
}

TEST(RamGrid, DrawingRules) {
    Fixture m;
    m.core.machine.Mps[0x1A].Comment = "JMP nn";
    m.core.machine.WriteRam(0x3A, 0x1A);
    // SetCell changes the grid's text and not the RAM. The byte behind (2, 3) is still 0, so
    // drawing 0A shows that the cell text is what gets padded to two digits.
    m.core.ram.GrRam.SetCell(2, 3, "a");  // a partial entry left by the editor
    m.core.ram.GrRam.SetCell(2, 4, "");
    m.core.ram.GrRam.SetCell(3, 2, "b");  // column 3 holds bytes in this view
    const struct { int col; int row; const char* text; bool centred; } data[] = {
        {0, 0, "RAD", true}, {4, 0, "30", true}, {0, 11, "0A", true}, {4, 11, "1A", true},
        {2, 3, "0A", true},  {2, 4, "00", true},   {3, 2, "0B", true},
    };
    for (const auto& c : data) {
        const CellDrawing d = m.core.ram.GrRamDrawCell(c.col, c.row);
        EXPECT_EQ(d.text, c.text) << c.col << ',' << c.row;
        EXPECT_EQ(d.centred, c.centred) << c.col << ',' << c.row;
        EXPECT_FALSE(d.silver);
    }
    m.core.ram.SelectRaRam(1);
    // The "Befehl" column is not centred, its header included, and an empty text there stays empty
    // where a byte cell would show 00.
    const struct { int col; int row; const char* text; bool centred; } assembler[] = {
        {0, 0, "RAS", true},   {1, 0, "OP", true},      {2, 0, "nn", true},
        {3, 0, "Befehl", false}, {0, 30, "3A", true},   {1, 30, "1A", true},
        {3, 30, "JMP 00", false}, {3, 1, "", false},
    };
    for (const auto& c : assembler) {
        const CellDrawing d = m.core.ram.GrRamDrawCell(c.col, c.row);
        EXPECT_EQ(d.text, c.text) << c.col << ',' << c.row;
        EXPECT_EQ(d.centred, c.centred) << c.col << ',' << c.row;
        EXPECT_FALSE(d.silver);
    }
    // Gates worked by hand do not make this grid silver.
    EXPECT_FALSE(m.core.machine.AutoGates);
    EXPECT_EQ(m.core.ram.GrRamDrawCell(5, 1).text, "");  // outside the layout
}

TEST(RamGrid, ClearRamInEitherView) {
    for (int view = 0; view < 2; ++view) {
        NotingFixture m;
        m.core.machine.Mps[0x1A].Comment = "JMP nn";
        m.core.ram.SelectRaRam(view);
        // In the assembler view this gives all 128 lines the text "JMP 1A", so empty texts
        // afterwards prove that they were cleared together with the bytes.
        for (int a = 0; a < 256; ++a) m.core.machine.WriteRam(a, 0x1A);
        // Makes sure the flag was set, so that finding it false later is the work of the clearing.
        ASSERT_TRUE(m.core.files.RamModified);
        const int grids = m.host.gridChanges;
        m.core.ram.MeClrRamClick();
        EXPECT_GT(m.host.gridChanges, grids);
        // Clearing goes ahead without asking, even though the RAM counts as modified.
        EXPECT_TRUE(m.host.questions.empty());
        EXPECT_FALSE(m.core.files.RamModified);
        EXPECT_EQ(m.core.ram.RamAsmView, view == 1);
        const RamGridModel& g = m.core.ram.GrRam;
        for (int a = 0; a < 256; ++a) {
            EXPECT_EQ(m.core.machine.Ram[a], 0);
            const GridCursor cell = m.core.ram.RamAddressCell(a);
            EXPECT_EQ(g.Cell(cell.col, cell.row), "00") << view << ' ' << a;
        }
        if (view == 1) {
            for (int r = 1; r <= 128; ++r) EXPECT_EQ(g.Befehl(r), "") << r;
        }
    }
}

TEST(RamGrid, WritingTheCurrentCellRewritesTheEditorFullySelected) {
    NotingFixture m;
    // The editor belongs to the current cell, so a write to 3A has to reach it. With the whole
    // text selected, the next key typed replaces the value.
    m.core.ram.GrRamSelectCell(4, 11);  // address 3A
    const int before = m.host.editorChanges;
    m.core.machine.WriteRam(0x3A, 0xC4);
    EXPECT_EQ(m.core.ram.GrRam.Editor.text, "C4");
    EXPECT_EQ(m.core.ram.GrRam.Editor.selStart, 0);
    EXPECT_EQ(m.core.ram.GrRam.Editor.selLength, 2);
    EXPECT_GT(m.host.editorChanges, before);
    // Another cell leaves the editor alone.
    m.core.machine.WriteRam(0x3B, 0x11);
    EXPECT_EQ(m.core.ram.GrRam.Editor.text, "C4");
}

// The window shows the editor's text only when told: a rewrite tells it, a
// keystroke the editor already shows does not.
TEST(RamGrid, EditsTellTheHostOnlyAboutRewrites) {
    NotingFixture m;
    m.core.ram.GrRamSelectCell(4, 11);
    int editors = m.host.editorChanges;
    // The entry is accepted as typed, so the editor has nothing new to show and the count stays.
    m.core.ram.GrRamSetEditText(4, 11, "a");
    EXPECT_EQ(m.host.editorChanges, editors);
    // Completing the byte turns "ab" into "AB", a text the editor does not have yet, so the host
    // is told exactly once.
    m.core.ram.GrRamSetEditText(4, 11, "ab");
    EXPECT_EQ(m.host.editorChanges, editors + 1);
    EXPECT_EQ(m.core.ram.GrRam.Editor.text, "AB");
    // Read again, because the rewrite above has already been counted.
    editors = m.host.editorChanges;
    const int grids = m.host.gridChanges;
    const int moves = m.host.ramCursorMoves;
    // The cursor keeps address 3A and moves to (1, 30), so the editor is filled again from the new
    // cell and still reads AB.
    m.core.ram.SelectRaRam(1);
    EXPECT_GT(m.host.gridChanges, grids);
    EXPECT_GT(m.host.ramCursorMoves, moves);
    EXPECT_GT(m.host.editorChanges, editors);
    EXPECT_EQ(m.core.ram.GrRam.Editor.text, "AB");  // OP of line 3A
}

}  // namespace zk::test
