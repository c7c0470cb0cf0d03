// The microprogram store grid: set-up, gate marks, inserting and deleting rows,
// drawing, the mark style and clearing by menu. Editing rules, toggles, focus
// and typed text are in store_editing_test.cpp.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "fixture.h"
#include "machine/texts.h"
#include "store_cells.h"

namespace zk::test {

namespace {


// Gates of a store row as a set.
GateSet Gates(std::initializer_list<int> gates) {
    GateSet s = 0;
    for (int g : gates) s |= GateBit[g];
    return s;
}

// Every row holds a comment naming its address and its default follow-up.
void CommentEveryRow(Fixture& m) {
    for (int a = 0; a < 256; ++a) m.core.machine.SetMpsComment(a, "R" + ByteToHex(a));
}

// Counts the grid notifications besides what RecordingHost records.
struct GridHost : RecordingHost {
    int cellChanges = 0;
    int gridChanges = 0;
    int editorChanges = 0;
    void cellChanged(GridId grid, int, int) override { cellChanges += grid == GridId::Mps; }
    void gridChanged(GridId grid) override { gridChanges += grid == GridId::Mps; }
    void editorChanged(GridId grid) override { editorChanges += grid == GridId::Mps; }
};

}  // namespace

// ---- Set-up ----

TEST(StoreGrid, StateAfterSetUp) {
    Fixture m;
    CommentEveryRow(m);
    m.setRow(0x05, {G0, G1}, "33");
    m.core.store.GrMpsSelectCell(FaCol, GridRow(0x40));
    m.core.store.ClearMps();

    const auto& g = m.core.store.GrMps;
    const auto& rows = m.core.machine.Mps;
    EXPECT_EQ(rows[0x00].Fa(), "01");
    EXPECT_EQ(rows[0x05].Fa(), "06");
    EXPECT_EQ(rows[0xFE].Fa(), "FF");
    EXPECT_EQ(rows[0xFF].Fa(), "00");
    EXPECT_EQ(rows[0xFE].FaValue(), 0xFF);
    EXPECT_EQ(rows[0xFF].FaValue(), 0x00);
    for (int a = 0; a < 256; ++a) {
        EXPECT_EQ(g.Label[a], ByteToHex(a));
        EXPECT_EQ(rows[a].Comment, "");
        EXPECT_EQ(m.core.machine.Mps[a].Gates, 0);
        for (int j = 0; j < GateCount; ++j) EXPECT_EQ(m.core.store.MpsCellText(GateCol(j), GridRow(a)), "");
    }
    EXPECT_EQ(g.Current, (GridCursor{Comment, 1}));  // the comment of address 00
    EXPECT_EQ(g.Editor.text, "");
    EXPECT_FALSE(m.core.files.MpsModified);
}

TEST(StoreGrid, LayoutAndHeaders) {
    Fixture m;
    EXPECT_EQ(MpsGridModel::ColCount, 19);
    EXPECT_EQ(MpsGridModel::RowCount, 257);
    EXPECT_EQ(MpsGridModel::ColWidth(0), 24);
    EXPECT_EQ(MpsGridModel::ColWidth(1), 102);
    EXPECT_EQ(MpsGridModel::ColWidth(2), 20);
    EXPECT_EQ(MpsGridModel::ColWidth(17), 20);
    EXPECT_EQ(MpsGridModel::ColWidth(18), 24);
    EXPECT_EQ(m.core.store.MpsCellText(0, 0), "AD");
    EXPECT_EQ(m.core.store.MpsCellText(1, 0), "Befehl");
    EXPECT_EQ(m.core.store.MpsCellText(GateCol(0), 0), "0");
    EXPECT_EQ(m.core.store.MpsCellText(GateCol(GA), 0), "A");
    EXPECT_EQ(m.core.store.MpsCellText(GateCol(GF), 0), "F");
    EXPECT_EQ(m.core.store.MpsCellText(FaCol, 0), "FA");
    EXPECT_EQ(m.core.store.MpsCellText(0, GridRow(0xFF)), "FF");
    EXPECT_EQ(m.core.store.MpsCellText(FaCol, GridRow(0x09)), "0A");
    EXPECT_EQ(m.core.store.MpsCellText(19, 1), "");  // outside the grid
    EXPECT_EQ(m.core.store.MpsCellText(1, 257), "");
}

// ---- Gate marks ----

TEST(StoreGrid, GateMarkIsXOrTheGateDigit) {
    const struct { bool torKz; int gate; const char* mark; } cases[] = {
        {false, G0, "X"}, {false, GF, "X"}, {true, G0, "0"}, {true, GA, "A"}, {true, GF, "F"},
    };
    for (const auto& c : cases) {
        Fixture m;
        m.core.store.TorKz = c.torKz;
        m.core.machine.SetMpsGate(c.gate, 0x20, true);
        EXPECT_EQ(m.core.store.MpsCellText(GateCol(c.gate), GridRow(0x20)), c.mark) << c.gate;
        m.core.machine.SetMpsGate(c.gate, 0x20, false);
        EXPECT_EQ(m.core.store.MpsCellText(GateCol(c.gate), GridRow(0x20)), "") << c.gate;
    }
}

TEST(StoreGrid, ShowGateMarkWritesOnlyTheCell) {
    Fixture m;
    m.core.store.ShowGateMark(G3, 0x10, true);  // as the .mps reader does after filling MpsGates
    EXPECT_EQ(m.core.store.MpsCellText(GateCol(G3), GridRow(0x10)), "3");
    EXPECT_EQ(m.core.machine.Mps[0x10].Gates, 0);
    EXPECT_FALSE(m.core.files.MpsModified);
}

// ---- Inserting and deleting rows ----

TEST(StoreGrid, InsertAtAddress10) {
    Fixture m;
    m.setRow(0x10, {G0, G1});
    m.setRow(0x20, {}, "00");
    m.setRow(0x30, {}, "FF");
    m.core.machine.SetMpsFa(0x40, "");  // an empty text reads as 00
    m.setRow(0xFF, {G2}, "07");
    CommentEveryRow(m);  // setRow empties the comment
    m.core.files.MpsModified = false;
    m.core.store.GrMpsSelectCell(Comment, GridRow(0x10));
    m.core.store.InsertMpsRow();

    const auto& rows = m.core.machine.Mps;
    // The inserted row: empty, no gates, its former follow-up text kept.
    EXPECT_EQ(rows[0x10].Comment, "");
    EXPECT_EQ(m.core.machine.Mps[0x10].Gates, 0);
    EXPECT_EQ(rows[0x10].Fa(), "11");
    EXPECT_EQ(m.core.store.MpsCellText(GateCol(G0), GridRow(0x10)), "");
    // The former row 10 moved down with its follow-up plus 1.
    EXPECT_EQ(rows[0x11].Comment, "R10");
    EXPECT_EQ(m.core.machine.Mps[0x11].Gates, Gates({G0, G1}));
    EXPECT_EQ(m.core.store.MpsCellText(GateCol(G1), GridRow(0x11)), "1");
    EXPECT_EQ(rows[0x11].Fa(), "12");
    EXPECT_EQ(rows[0x11].FaValue(), 0x12);
    const struct { int address; const char* comment; const char* fa; } moved[] = {
        {0x21, "R20", "00"},  // a follow-up 00 is never adjusted
        {0x31, "R30", "00"},  // FF moved down wraps to 00, as the sequencer counts
        {0x41, "R40", "00"},  // an empty follow-up has the value 00
        {0x12, "R11", "13"},
        {0xFE, "RFD", "FF"},
        {0xFF, "RFE", "00"},  // the last row's follow-up is always 00
    };
    for (const auto& c : moved) {
        EXPECT_EQ(rows[c.address].Comment, c.comment) << c.address;
        EXPECT_EQ(rows[c.address].Fa(), c.fa) << c.address;
    }
    // Rows above are not adjusted; the former row FF is gone.
    EXPECT_EQ(rows[0x0F].Comment, "R0F");
    EXPECT_EQ(rows[0x0F].Fa(), "10");
    EXPECT_EQ(m.core.machine.Mps[0xFF].Gates, 0);
    EXPECT_TRUE(m.core.files.MpsModified);
}

TEST(StoreGrid, DeleteAtAddress10) {
    Fixture m;
    m.setRow(0x11, {G2, G7}, "01");  // the successor's follow-up 01 becomes 00
    m.setRow(0x12, {}, "00");
    m.setRow(0xFF, {G4}, "00");
    CommentEveryRow(m);  // setRow empties the comment
    m.core.files.MpsModified = false;
    m.core.store.GrMpsSelectCell(GateCol(G5), GridRow(0x10));
    m.core.store.DeleteMpsRow();

    const auto& rows = m.core.machine.Mps;
    EXPECT_EQ(rows[0x10].Comment, "R11");
    EXPECT_EQ(m.core.machine.Mps[0x10].Gates, Gates({G2, G7}));
    EXPECT_EQ(rows[0x10].Fa(), "00");
    EXPECT_EQ(rows[0x11].Fa(), "00");  // former 12 with 00 stays 00
    EXPECT_EQ(rows[0x13].Comment, "R14");
    EXPECT_EQ(rows[0x13].Fa(), "14");  // former 14 had 15
    EXPECT_EQ(rows[0xFE].Comment, "RFF");
    EXPECT_EQ(m.core.machine.Mps[0xFE].Gates, Gates({G4}));
    EXPECT_EQ(rows[0xFE].Fa(), "00");
    EXPECT_EQ(rows[0xFF].Comment, "");
    EXPECT_EQ(m.core.machine.Mps[0xFF].Gates, 0);
    EXPECT_EQ(rows[0xFF].Fa(), "00");
    EXPECT_EQ(rows[0x0F].Comment, "R0F");  // rows above untouched
    EXPECT_EQ(rows[0x0F].Fa(), "10");
    EXPECT_TRUE(m.core.files.MpsModified);
}

TEST(StoreGrid, InsertOrDeleteAtFFOnlyEmptiesThatRow) {
    for (bool insert : {true, false}) {
        Fixture m;
        m.setRow(0xFE, {G1}, "33");
        m.setRow(0xFF, {G0, GD}, "44");
        CommentEveryRow(m);  // setRow empties the comment
        m.core.store.GrMpsSelectCell(FaCol, GridRow(0xFF));
        insert ? m.core.store.InsertMpsRow() : m.core.store.DeleteMpsRow();
        const auto& g = m.core.store.GrMps;
        const auto& rows = m.core.machine.Mps;
        EXPECT_EQ(rows[0xFF].Comment, "") << insert;
        EXPECT_EQ(m.core.machine.Mps[0xFF].Gates, 0) << insert;
        EXPECT_EQ(rows[0xFF].Fa(), "00") << insert;
        EXPECT_EQ(rows[0xFE].Comment, "RFE") << insert;
        EXPECT_EQ(m.core.machine.Mps[0xFE].Gates, Gates({G1})) << insert;
        EXPECT_EQ(rows[0xFE].Fa(), "33") << insert;
        // The editor sits on the rewritten follow-up cell and shows it selected.
        EXPECT_EQ(g.Editor.text, "00") << insert;
        EXPECT_EQ(g.Editor.selLength, 2) << insert;
    }
}

TEST(StoreGrid, InsertThenDeleteRestoresTheRowsBelow) {
    Fixture m;
    CommentEveryRow(m);
    m.setRow(0x30, {G1, G7, G0}, "40", "INC AX");
    m.setRow(0x31, {GF}, "2F");
    m.core.store.GrMpsSelectCell(Comment, GridRow(0x30));
    m.core.store.InsertMpsRow();
    EXPECT_EQ(m.core.machine.Mps[0x31].Comment, "INC AX");
    EXPECT_EQ(m.core.machine.Mps[0x31].Fa(), "41");
    m.core.store.DeleteMpsRow();
    EXPECT_EQ(m.core.machine.Mps[0x30].Comment, "INC AX");
    EXPECT_EQ(m.core.machine.Mps[0x30].Gates, Gates({G0, G1, G7}));
    EXPECT_EQ(m.core.machine.Mps[0x30].Fa(), "40");
    EXPECT_EQ(m.core.machine.Mps[0x31].Gates, Gates({GF}));
    EXPECT_EQ(m.core.machine.Mps[0x31].Fa(), "2F");
    EXPECT_EQ(m.core.machine.Mps[0xFE].Comment, "RFE");
}

TEST(StoreGrid, InsertAndDeleteNeedACurrentRow) {
    Fixture m;  // manual gate control: no current cell
    CommentEveryRow(m);
    ASSERT_EQ(m.core.store.GrMps.Current, (GridCursor{-1, -1}));
    m.core.store.InsertMpsRow();
    m.core.store.DeleteMpsRow();
    EXPECT_EQ(m.core.machine.Mps[0x00].Comment, "R00");
    EXPECT_EQ(m.core.machine.Mps[0xFF].Comment, "RFF");
    EXPECT_FALSE(m.core.files.MpsModified);
}

TEST(StoreGrid, TheSequencerFollowsAnInsertedRow) {
    Fixture m;
    m.setRow(0x00, {}, "02");            // row 00 -> row 02
    m.setRow(0x02, {G1, G7, G0}, "02");  // AX + 1, then halt at itself
    m.core.store.GrMpsSelectCell(Comment, GridRow(0x01));
    m.core.store.InsertMpsRow();
    // Row 00 is above and still names 02, now the former row 01 (follow-up 03);
    // row 03 is the former row 02, halting at itself.
    m.selectAutomatic();
    m.selectRunMode(HaltRun);
    m.press();
    EXPECT_TRUE(m.core.machine.Halted);
    EXPECT_EQ(m.core.machine.LastRow, 0x03);
    EXPECT_EQ(m.core.machine.Regs[AX], 1);
}

// ---- Drawing ----

TEST(StoreGrid, DrawingRules) {
    Fixture m;
    m.setRow(0x05, {G3}, "", "LDA nn");
    m.core.machine.SetMpsFa(0x06, "a");  // being typed
    m.core.machine.SetMpsFa(0x07, "");
    const struct { int col; int row; const char* text; bool centred; } cases[] = {
        {0, 0, "AD", true},
        {Comment, 0, "Befehl", false},
        {GateCol(G3), 0, "3", true},
        {FaCol, 0, "FA", true},
        {0, GridRow(0x05), "05", true},
        {Comment, GridRow(0x05), "LDA nn", false},
        {GateCol(G3), GridRow(0x05), "3", true},
        {GateCol(G4), GridRow(0x05), "", true},
        {FaCol, GridRow(0x05), "06", true},
        {FaCol, GridRow(0x06), "0A", true},
        {FaCol, GridRow(0x07), "00", true},
    };
    for (bool automatic : {false, true}) {
        automatic ? m.selectAutomatic() : m.selectManual();
        for (const auto& c : cases) {
            const CellDrawing d = m.core.store.GrMpsDrawCell(c.col, c.row);
            EXPECT_EQ(d.text, c.text) << c.col << ',' << c.row;
            EXPECT_EQ(d.centred, c.centred) << c.col << ',' << c.row;
            // Silver, headers included, while gates are worked by hand.
            EXPECT_EQ(d.silver, !automatic) << c.col << ',' << c.row;
        }
    }
}

// ---- Mark style ----

TEST(StoreGrid, TorStattKreuzRewritesEveryMark) {
    Fixture m;  // start-up checks the option: digits
    ASSERT_TRUE(m.core.Menu().torKz);
    m.setRow(0x00, {G1, G7, G0});
    m.setRow(0xFF, {GF});
    m.core.files.MpsModified = false;
    m.core.store.MeTorKzClick();
    EXPECT_FALSE(m.core.Menu().torKz);
    EXPECT_TRUE(m.core.files.MpsModified);
    EXPECT_EQ(m.core.store.MpsCellText(GateCol(G7), GridRow(0x00)), "X");
    EXPECT_EQ(m.core.store.MpsCellText(GateCol(GF), GridRow(0xFF)), "X");
    EXPECT_EQ(m.core.store.MpsCellText(GateCol(G2), GridRow(0x00)), "");
    m.core.store.MeTorKzClick();
    EXPECT_TRUE(m.core.Menu().torKz);
    EXPECT_EQ(m.core.store.MpsCellText(GateCol(G7), GridRow(0x00)), "7");
    EXPECT_EQ(m.core.store.MpsCellText(GateCol(GF), GridRow(0xFF)), "F");
    EXPECT_EQ(m.core.machine.Mps[0x00].Gates, Gates({G0, G1, G7}));
}

TEST(StoreGrid, TorStattKreuzOnAnEmptyStoreLeavesItUnmodified) {
    Fixture m;
    m.core.store.MeTorKzClick();
    EXPECT_FALSE(m.core.files.MpsModified);
}

// ---- Clearing by menu ----

TEST(StoreGrid, ClearMpsByMenu) {
    for (bool focused : {false, true}) {
        Fixture m;
        CommentEveryRow(m);
        m.setRow(0x10, {G1}, "");
        if (focused) {
            m.core.store.GrMpsEnter();
            m.core.store.GrMpsSelectCell(FaCol, GridRow(0x33));
        }
        m.core.store.MeClrMpsClick();
        EXPECT_EQ(m.core.machine.Mps[0x10].Comment, "") << focused;
        EXPECT_EQ(m.core.machine.Mps[0x10].Fa(), "11") << focused;
        EXPECT_EQ(m.core.machine.Mps[0x10].Gates, 0) << focused;
        EXPECT_FALSE(m.core.files.MpsModified) << focused;
        EXPECT_FALSE(m.core.store.MpsGridFocused) << focused;
        EXPECT_FALSE(m.core.store.GrMps.Editor.alwaysShown) << focused;
        // Left on manual gate control, which removes the current cell.
        EXPECT_EQ(m.core.run.RaTor.itemIndex, 1) << focused;
        EXPECT_FALSE(m.core.machine.AutoGates) << focused;
        EXPECT_EQ(m.core.store.GrMps.Current, (GridCursor{-1, -1})) << focused;
        EXPECT_TRUE(m.host.messages.empty()) << focused;
    }
}

// ---- Notifications and the editor ----

TEST(StoreGrid, RewritingTheEditedCellSelectsItsText) {
    GridHost host;
    Simulator core(host);
    core.StartUp();
    core.store.GrMpsSelectCell(GateCol(G4), GridRow(0x08));
    const int editorChanges = host.editorChanges;
    core.machine.SetMpsGate(G4, 0x08, true);
    EXPECT_EQ(core.store.GrMps.Editor.text, "4");
    EXPECT_EQ(core.store.GrMps.Editor.selStart, 0);
    EXPECT_EQ(core.store.GrMps.Editor.selLength, 1);
    EXPECT_EQ(host.editorChanges, editorChanges + 1);
    // A cell that is not being edited is only redrawn.
    const int cellChanges = host.cellChanges;
    core.machine.SetMpsGate(G4, 0x09, true);
    EXPECT_EQ(host.cellChanges, cellChanges + 1);
    EXPECT_EQ(host.editorChanges, editorChanges + 1);
    EXPECT_EQ(core.store.GrMps.Editor.text, "4");
}

// The editor's new text is announced as in the RAM grid, so a window that
// shows the editor on editorChanged never shows the old cell's text.
TEST(StoreGrid, MovingTheCurrentCellMovesTheEditor) {
    GridHost host;
    Simulator core(host);
    core.StartUp();
    core.machine.SetMpsComment(0x03, "ADD");
    int editors = host.editorChanges;
    core.store.GrMpsSelectCell(Comment, GridRow(0x03));
    EXPECT_EQ(core.store.GrMps.Editor.text, "ADD");
    EXPECT_EQ(core.store.GrMps.Editor.selLength, 3);
    EXPECT_EQ(host.editorChanges, editors + 1);
    editors = host.editorChanges;
    core.store.SetMpsCurrentRow(GridRow(0x04));  // the clock engine shows the next row
    EXPECT_EQ(core.store.GrMps.Current, (GridCursor{Comment, GridRow(0x04)}));
    EXPECT_EQ(core.store.GrMps.Editor.text, "");
    EXPECT_EQ(host.editorChanges, editors + 1);
    // Staying on the cell announces nothing.
    editors = host.editorChanges;
    core.store.SetMpsCurrentRow(GridRow(0x04));
    core.store.GrMpsSelectCell(Comment, GridRow(0x04));
    EXPECT_EQ(host.editorChanges, editors);
}

TEST(StoreGrid, RowOperationsRepaintTheGrid) {
    GridHost host;
    Simulator core(host);
    core.StartUp();
    core.store.GrMpsSelectCell(Comment, GridRow(0x80));
    const int before = host.gridChanges;
    core.store.InsertMpsRow();
    core.store.DeleteMpsRow();
    core.store.ClearMps();
    EXPECT_EQ(host.gridChanges, before + 3);
}

}  // namespace zk::test
