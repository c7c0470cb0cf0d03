// The two views of the RAM grid and switching between them.
#include "editors/ram_editor.h"
#include "machine/hex.h"

namespace zk {

namespace {

using G = RamGridModel;

// A new layout keeps the current cell where the platform's grid would: inside
// the body of the new layout. The editor shows the current cell's new text.
void FinishBuild(G& grid, Host& host) {
    host.gridChanged(GridId::Ram);
    GridCursor cell = grid.Current;
    if (cell.col < 1) cell.col = 1;
    if (cell.row < 1) cell.row = 1;
    if (cell.col > grid.ColCount - 1) cell.col = grid.ColCount - 1;
    if (cell.row > grid.RowCount - 1) cell.row = grid.RowCount - 1;
    if (cell != grid.Current) {
        grid.Current = cell;
        host.currentCellChanged(GridId::Ram);
    }
    grid.Editor.Rewrite(grid.Cell(cell.col, cell.row));
    host.editorChanged(GridId::Ram);
}

}  // namespace

// Puts every byte into the cell of the data view, whatever view is selected.
void RamEditor::ShowRamData() {
    GrRam.ColCount = G::DataCols;
    GrRam.RowCount = G::DataRows;
    GrRam.ColWidths.fill(G::DefaultColWidth);
    GrRam.ColWidths[0] = G::LabelColWidth;
    GrRam.HorzScrollBar = true;
    GrRam.VertScrollBar = false;
    GrRam.SetCell(0, 0, "RAD");
    for (int i = 0; i < 16; ++i) {
        GrRam.SetCell(i + 1, 0, ByteToHex(i * 16));
        GrRam.SetCell(0, i + 1, ByteToHex(i));
    }
    for (int a = 0; a < 256; ++a) GrRam.SetCell(a / 16 + 1, a % 16 + 1, ByteToHex(machine_.Ram[a]));
    FinishBuild(GrRam, host_);
}

// Puts every byte into the cell of the assembler view, whatever view is
// selected, and computes the assembler text of every line.
void RamEditor::ShowRamAsm() {
    GrRam.ColCount = G::AsmCols;
    GrRam.RowCount = G::AsmRows;
    GrRam.ColWidths.fill(G::DefaultColWidth);
    GrRam.ColWidths[0] = G::LabelColWidth;
    GrRam.ColWidths[G::BefehlCol] = G::BefehlColWidth;
    GrRam.HorzScrollBar = true;
    GrRam.VertScrollBar = true;
    GrRam.SetCell(0, 0, "RAS");
    GrRam.SetCell(G::OpCol, 0, "OP");
    GrRam.SetCell(G::OperandCol, 0, "nn");
    GrRam.SetCell(G::BefehlCol, 0, "Befehl");
    for (int a = 0; a < 256; ++a) GrRam.SetCell(a % 2 + 1, a / 2 + 1, ByteToHex(machine_.Ram[a]));
    for (int r = 1; r < G::AsmRows; ++r) {
        GrRam.SetCell(0, r, ByteToHex(2 * (r - 1)));
        GrRam.SetCell(G::BefehlCol, r,
                      AsmText(GrRam.Cell(G::OpCol, r), GrRam.Cell(G::OperandCol, r),
                              machine_.Mps));
    }
    FinishBuild(GrRam, host_);
}

void RamEditor::ShowRamView() {
    if (RamAsmView)
        ShowRamAsm();
    else
        ShowRamData();
}

void RamEditor::RaRamClick() {
    const GridCursor cur = GrRam.Current;
    int address = 0;
    if (RamAsmView && cur.col == G::BefehlCol && GrRam.IsBodyCell(cur.col, cur.row))
        // The "Befehl" column holds no byte: the cursor keeps the line's opcode.
        address = 2 * (cur.row - 1);
    else if (GrRam.IsBodyCell(cur.col, cur.row))
        address = RamCellAddress(cur.col, cur.row);
    RamAsmView = RaRam.itemIndex == 1;
    ShowRamView();
    const GridCursor cell = RamAddressCell(address);
    GrRamSelectCell(cell.col, cell.row);
}

void RamEditor::SelectRaRam(int item) {
    if (RaRam.itemIndex == item) return;
    RaRam.itemIndex = item;
    host_.controlsChanged();
    RaRamClick();
}

}  // namespace zk
