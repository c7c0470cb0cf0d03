#pragma once
// The RAM grid's cells in the view shown: data view (17 x 17) or assembler
// view (4 x 129). Row 0 is the header, column 0 the labels. The cells hold the
// texts as the grid keeps them, so a byte cell being typed into may hold an
// empty, one-digit or lower-case entry; the byte itself is the machine's Ram.
#include <array>
#include <string>

#include "editors/cell_editor.h"
#include "machine/machine_state.h"

namespace zk {

struct RamGridModel {
    static constexpr int MaxCols = 17;
    static constexpr int MaxRows = 129;

    // Layout of the two views.
    static constexpr int DataCols = 17;
    static constexpr int DataRows = 17;
    static constexpr int AsmCols = 4;
    static constexpr int AsmRows = 129;
    static constexpr int OpCol = 1;      // assembler view: the opcode byte
    static constexpr int OperandCol = 2; // assembler view: the operand byte
    static constexpr int BefehlCol = 3;  // assembler view: the assembler text

    // Look of the grid, the same in both views.
    static constexpr int RowHeight = 20;
    static constexpr int GridLineWidth = 1;  // lines between all cells
    static constexpr int DefaultColWidth = 21;
    static constexpr int LabelColWidth = 30;
    static constexpr int BefehlColWidth = 102;

    int ColCount = DataCols;
    int RowCount = DataRows;
    std::array<int, MaxCols> ColWidths{};  // pixels, per column of the view built
    bool HorzScrollBar = true;
    bool VertScrollBar = false;

    std::array<std::string, MaxCols * MaxRows> Cells;
    GridCursor Current{1, 1};
    // The in-place editor on the current cell. Its text follows the current
    // cell; whenever the core rewrites that cell the editor shows the new text
    // fully selected (CellEditor::Rewrite).
    CellEditor Editor;

    const std::string& Cell(int col, int row) const { return Cells[row * MaxCols + col]; }
    void SetCell(int col, int row, const std::string& text) { Cells[row * MaxCols + col] = text; }

    // True while the cells hold the assembler layout. The view builders build
    // their own layout whatever view is selected (the window measures the
    // assembler view while the data view may be selected), so drawing and the
    // assembler texts follow the layout, not the selection.
    bool AsmLayout() const { return ColCount == AsmCols; }
    bool IsCell(int col, int row) const {
        return col >= 0 && col < ColCount && row >= 0 && row < RowCount;
    }
    bool IsBodyCell(int col, int row) const {
        return col >= 1 && col < ColCount && row >= 1 && row < RowCount;
    }
    int ColWidth(int col) const { return col >= 0 && col < ColCount ? ColWidths[col] : 0; }
    // The assembler text of line r (1..128) while the assembler layout is built.
    const std::string& Befehl(int row) const { return Cell(BefehlCol, row); }

    // Writes a cell; when it is the current cell the editor shows the new text
    // fully selected. Answers whether the editor was rewritten.
    bool RewriteCell(int col, int row, const std::string& text) {
        SetCell(col, row, text);
        if (Current != GridCursor{col, row}) return false;
        Editor.Rewrite(text);
        return true;
    }
};

// The assembler text of a line whose opcode cell holds opText and whose operand
// cell holds operandText: empty for opcodes 00 to 09, else the comment of the
// store row of the opcode with its first "nn" replaced by operandText.
std::string AsmText(const std::string& opText, const std::string& operandText,
                    const std::array<MpsRow, 256>& store);

}  // namespace zk
