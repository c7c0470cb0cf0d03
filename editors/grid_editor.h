#pragma once
// What a front end's grid view reads and tells of a grid: its layout and
// cells in grid coordinates (row 0 the header row, column 0 the label
// column), the current cell with its editor, and the user's events. The
// store grid and the RAM grid each implement it, so that one view class shows
// either.
#include <string>
#include <string_view>

#include "editors/cell_editor.h"

namespace zk {

class GridEditor {
public:
    // ---- Layout, in pixels ----
    virtual int ColCount() const = 0;
    virtual int RowCount() const = 0;
    virtual int ColWidth(int col) const = 0;
    virtual int RowHeight() const = 0;
    virtual int GridLineWidth() const = 0;
    // Whether each scroll bar may show (when the cells need it).
    virtual bool HorzScrollBar() const = 0;
    virtual bool VertScrollBar() const = 0;

    // ---- Cells ----
    virtual CellDrawing DrawCell(int col, int row) const = 0;
    virtual std::string CellText(int col, int row) const = 0;
    // A cell's own hint (Windows-1252); empty: the grid's hint shows.
    virtual std::string CellHint(int /*col*/, int /*row*/) const { return {}; }
    virtual const CellEditor& Editor() const = 0;
    virtual GridCursor Current() const = 0;
    // Whether the grid counts as entered: a menu command can leave the grid
    // while the keyboard focus stays in the view.
    virtual bool Entered() const { return true; }

    // ---- The user's events ----
    // Every change of the cell editor's text, as UTF-8.
    virtual void EditCellUtf8(int col, int row, std::string_view utf8) = 0;
    virtual void SelectCell(int col, int row) = 0;  // the user moves the current cell
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    // A left click on the label cell of a grid row (1 and up).
    virtual void LabelClick(int gridRow) = 0;
    // A double-click on the current cell; false when the grid gives it no
    // meaning of its own.
    virtual bool DoubleClick() { return false; }
    // Whether a right press has a meaning of its own in the grid (then never
    // that of the toolkit), and that meaning for the cell under the mouse
    // ({-1, -1}: outside the cells).
    virtual bool TakesRightPress() const { return false; }
    virtual void RightPress(int /*col*/, int /*row*/) {}

protected:
    GridEditor() = default;
    GridEditor(const GridEditor&) = default;
    GridEditor& operator=(const GridEditor&) = default;
    ~GridEditor() = default;
};

}  // namespace zk
