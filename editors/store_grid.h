#pragma once
// The microprogram store as its grid shows it: per row the address label and
// the gate marks, plus the current cell and the cell editor. Grid row r + 1
// shows store row r; grid row 0 is the header, grid column 0 the address
// labels. The rows themselves (gate sets, comments and follow-up address
// texts) are the machine's MpsRow values, which the comment and follow-up
// columns show as they are.
#include <array>
#include <string>

#include "editors/cell_editor.h"
#include "machine/machine_state.h"

namespace zk {

struct MpsGridModel {
    // ---- Layout, fixed by ClearMps for the life of the program ----
    static constexpr int ColCount = 19;   // AD, Befehl, 0..F, FA
    static constexpr int RowCount = 257;  // header and 256 rows
    static constexpr int LabelCol = 0;
    static constexpr int CommentCol = 1;
    static constexpr int FirstGateCol = 2;  // gate j is shown in column j + 2
    static constexpr int LastGateCol = 17;
    static constexpr int FaCol = 18;
    static constexpr int MaxComment = MpsRow::MaxComment;
    static constexpr int DefaultColWidth = 20;  // pixels
    static constexpr int RowHeight = 20;
    static constexpr int GridLineWidth = 1;  // lines between all cells

    static constexpr int ColWidth(int col) {
        return col == LabelCol ? 24 : col == CommentCol ? 102 : col == FaCol ? 24 : DefaultColWidth;
    }
    static constexpr bool IsBodyRow(int row) { return row >= 1 && row < RowCount; }
    static constexpr bool IsGateCol(int col) { return col >= FirstGateCol && col <= LastGateCol; }
    // A cell the user can edit: a body row, not the address column.
    static constexpr bool IsBodyCell(int col, int row) {
        return IsBodyRow(row) && col >= CommentCol && col < ColCount;
    }

    // ---- Cell texts of their own, indexed by store row 00..FF ----
    std::array<std::string, 256> Label;            // column 0
    std::array<std::array<char, 16>, 256> Mark{};  // columns 2..17; '\0': empty cell

    // The current cell; {-1, -1} while gates are worked by hand.
    GridCursor Current{1, 1};
    // The editor on the current cell: its text is the current cell's text;
    // alwaysShown is the grid's "always show the editor" option.
    CellEditor Editor;
};

}  // namespace zk
