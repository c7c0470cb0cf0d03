#pragma once
// The RAM grid's cells in the view shown: data view (17 x 17) or assembler
// view (4 x 129). Row 0 is the header, column 0 the labels.
#include <array>
#include <string>

#include "editors/cell_editor.h"

namespace zk {

struct RamGridModel {
    static constexpr int MaxCols = 17;
    static constexpr int MaxRows = 129;

    int ColCount = 17;
    int RowCount = 17;
    std::array<std::string, MaxCols * MaxRows> Cells;
    GridCursor Current{1, 1};
    CellEditor Editor;

    const std::string& Cell(int col, int row) const { return Cells[row * MaxCols + col]; }
    void SetCell(int col, int row, const std::string& text) { Cells[row * MaxCols + col] = text; }
};

}  // namespace zk
