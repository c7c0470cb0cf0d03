// The RAM grid: clearing, cell/address mapping, showing a byte, the assembler
// text of a line and the drawing of a cell. The views are built in
// ram_views.cpp, the editing rules live in ram_editing.cpp.
#include "editors/instruction_set.h"
#include "editors/ram_editor.h"
#include "machine/hex.h"
#include "machine/texts.h"

namespace zk {

std::string AsmText(const std::string& opText, const std::string& operandText,
                    const std::array<MpsRow, 256>& store) {
    const int opcode = HexToByte(opText) & 0xFF;
    if (opcode < FirstOpcode) return {};
    std::string text = store[opcode].Comment;
    const std::size_t at = OperandPlace(text);
    if (at != std::string::npos) text.replace(at, 2, operandText);
    return text;
}

RamEditor::RamEditor(Machine& machine, RunControl& run, HistoryPoints& points, Host& host)
    : machine_(machine), run_(run), points_(points), host_(host) {
    RaRam.caption = text::RamViewCaption;
    RaRam.items.assign(text::RamViewItems.begin(), text::RamViewItems.end());
}

void RamEditor::stateRestored(const RestoredState& state) {
    if (RamAsmView && state.parts.rows.any()) {
        ShowRamView();
    } else {
        for (int a = 0; a < 256; ++a)
            if (state.parts.ram[a]) ShowRamByte(a, machine_.Ram[a]);
    }
    if (GrRam.IsBodyCell(state.marks.ramCol, state.marks.ramRow)) GrRamSelectCell(state.marks.ramCol, state.marks.ramRow);
    if (machine_.ResumeRow && machine_.AutoGates) MoveRamCursor(machine_.Regs[AR]);
}

void RamEditor::ClearRam() { machine_.ClearRam(); }

void RamEditor::MeClrRamClick() {
    TakeEditPoint();
    ClearRam();
    host_.gridChanged(GridId::Ram);  // repainted at once
}

// The formulas hold for the byte cells. In the assembler view the "Befehl"
// column gives the address two above the line's opcode (256 for the last
// line); callers that may pass it handle that themselves.
int RamEditor::RamCellAddress(int col, int row) const {
    if (RamAsmView) return 2 * (row - 1) + (col - 1);
    return (col - 1) * 16 + (row - 1);
}

GridCursor RamEditor::RamAddressCell(int address) const {
    if (RamAsmView) return GridCursor{address % 2 + 1, address / 2 + 1};
    return GridCursor{address / 16 + 1, address % 16 + 1};
}

void RamEditor::MoveRamCursor(int address) {
    const GridCursor cell = RamAddressCell(address);
    if (GrRam.Current == cell) return;
    GrRamSelectCell(cell.col, cell.row);  // the cell editor follows the cursor
}

void RamEditor::ShowRamByte(int address, int value) {
    const GridCursor cell = RamAddressCell(address & 0xFF);
    if (GrRam.RewriteCell(cell.col, cell.row, ByteToHex(value & 0xFF)))
        host_.editorChanged(GridId::Ram);
    host_.cellChanged(GridId::Ram, cell.col, cell.row);
    if (RamAsmView) AsmLineText(cell.row);
}

void RamEditor::AsmLineText(int row) {
    // Only the assembler layout has lines; other rows are ignored.
    if (!GrRam.AsmLayout() || row < 1 || row >= GrRam.RowCount) return;
    using G = RamGridModel;
    const std::string text =
        AsmText(GrRam.Cell(G::OpCol, row), GrRam.Cell(G::OperandCol, row), machine_.Mps);
    if (GrRam.RewriteCell(G::BefehlCol, row, text)) host_.editorChanged(GridId::Ram);
    host_.cellChanged(GridId::Ram, G::BefehlCol, row);
}

std::string RamEditor::CellText(int col, int row) const {
    return GrRam.IsCell(col, row) ? GrRam.Cell(col, row) : std::string();
}

CellDrawing RamEditor::GrRamDrawCell(int col, int row) const {
    if (!GrRam.IsCell(col, row)) return {};
    const std::string& text = GrRam.Cell(col, row);
    if (GrRam.AsmLayout() && col == RamGridModel::BefehlCol) return CellDrawing{text, false, false};
    if (row == 0) return CellDrawing{text, true, false};
    // Labels and bytes: a partial or lower-case entry is drawn as its byte.
    // A marked instruction address shows on its label in the assembler view
    // and on its byte in the data view, whose labels are no addresses.
    const bool marked = GrRam.AsmLayout() ? col == 0 && run_.Breaks.addresses[2 * (row - 1)]
                                          : col >= 1 && run_.Breaks.addresses[(col - 1) * 16 + (row - 1)];
    return CellDrawing{NormalizeHex(text), true, false, marked};
}

}  // namespace zk
