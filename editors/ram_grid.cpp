// The RAM grid: clearing, cell/address mapping, showing a byte, the assembler
// text of a line and the drawing of a cell. The views are built in
// ram_views.cpp, the editing rules live in ram_editing.cpp.
#include "machine/hex.h"
#include "machine/simulator.h"

namespace zk {

std::string AsmText(const std::string& opText, const std::string& operandText,
                    const std::array<MpsRow, 256>& store) {
    const int opcode = HexToByte(opText) & 0xFF;
    if (opcode < 0x0A) return {};  // opcodes 00 to 09 have no assembler text
    std::string text = store[opcode].Comment;
    // Only the lower-case "nn" stands for the operand, and only its first use.
    const std::size_t at = text.find("nn");
    if (at != std::string::npos) text.replace(at, 2, operandText);
    return text;
}

void Simulator::ClearRam() { machine.ClearRam(); }

void Simulator::MeClrRamClick() {
    TakeEditPoint();
    ClearRam();
    host_.gridChanged(GridId::Ram);  // repainted at once
}

// The formulas hold for the byte cells. In the assembler view the "Befehl"
// column gives the address two above the line's opcode (256 for the last
// line); callers that may pass it handle that themselves.
int Simulator::RamCellAddress(int col, int row) const {
    if (RamAsmView) return 2 * (row - 1) + (col - 1);
    return (col - 1) * 16 + (row - 1);
}

GridCursor Simulator::RamAddressCell(int address) const {
    if (RamAsmView) return GridCursor{address % 2 + 1, address / 2 + 1};
    return GridCursor{address / 16 + 1, address % 16 + 1};
}

void Simulator::MoveRamCursor(int address) {
    const GridCursor cell = RamAddressCell(address);
    if (GrRam.Current == cell) return;
    GrRamSelectCell(cell.col, cell.row);  // the cell editor follows the cursor
}

void Simulator::ShowRamByte(int address, int value) {
    const GridCursor cell = RamAddressCell(address & 0xFF);
    if (GrRam.RewriteCell(cell.col, cell.row, ByteToHex(value & 0xFF)))
        host_.editorChanged(GridId::Ram);
    host_.cellChanged(GridId::Ram, cell.col, cell.row);
    if (RamAsmView) AsmLineText(cell.row);
}

void Simulator::AsmLineText(int row) {
    // Only the assembler layout has lines; other rows are ignored.
    if (!GrRam.AsmLayout() || row < 1 || row >= GrRam.RowCount) return;
    using G = RamGridModel;
    const std::string text =
        AsmText(GrRam.Cell(G::OpCol, row), GrRam.Cell(G::OperandCol, row), machine.Mps);
    if (GrRam.RewriteCell(G::BefehlCol, row, text)) host_.editorChanged(GridId::Ram);
    host_.cellChanged(GridId::Ram, G::BefehlCol, row);
}

CellDrawing Simulator::GrRamDrawCell(int col, int row) const {
    if (col < 0 || col >= GrRam.ColCount || row < 0 || row >= GrRam.RowCount) return {};
    const std::string& text = GrRam.Cell(col, row);
    if (GrRam.AsmLayout() && col == RamGridModel::BefehlCol) return CellDrawing{text, false, false};
    if (row == 0) return CellDrawing{text, true, false};
    // Labels and bytes: a partial or lower-case entry is drawn as its byte.
    // A marked instruction address shows on its label in the assembler view
    // and on its byte in the data view, whose labels are no addresses.
    const bool marked = GrRam.AsmLayout() ? col == 0 && run.Breaks.addresses[2 * (row - 1)]
                                          : col >= 1 && run.Breaks.addresses[(col - 1) * 16 + (row - 1)];
    return CellDrawing{NormalizeHex(text), true, false, marked};
}

}  // namespace zk
