/*
 * Connects the generic cell grid to the RAM editor of the core. Size, drawing, text, cursor and
 * cell editor are read from the core whenever the base class asks, and edits, selection, focus
 * changes and label clicks are passed back to it. The view keeps only a reference, so the editor
 * must outlive it.
 */
#include "display/ram_grid_view.h"

#include "display/ui_text.h"

using Ram = zk::RamGridModel;

// Both calls stand in this body because virtual calls made during the base's construction would
// not reach the overrides here, and ram_ would not yet be bound.
RamGridView::RamGridView(zk::RamEditor& ram, QWidget* parent) : CellGridView(parent), ram_(ram) {
    showTexts();
    initialise();
}

void RamGridView::showTexts() {
    setAccessibleName(WindowText("RAM"));
    setToolTip(WindowText("RAM-Werte"));
}

int RamGridView::gridColCount() const { return ram_.GrRam.ColCount; }
int RamGridView::gridRowCount() const { return ram_.GrRam.RowCount; }
int RamGridView::gridColWidth(int col) const { return ram_.GrRam.ColWidth(col); }
int RamGridView::gridRowHeight() const { return Ram::RowHeight; }
int RamGridView::gridLineWidth() const { return Ram::GridLineWidth; }

zk::CellDrawing RamGridView::drawCell(int col, int row) const {
    return ram_.GrRamDrawCell(col, row);
}

// Positions outside the grid give an empty text, so Cell is reached only with valid indices; col
// == ColCount is already outside.
std::string RamGridView::cellText(int col, int row) const {
    const Ram& g = ram_.GrRam;
    if (col < 0 || col >= g.ColCount || row < 0 || row >= g.RowCount) return {};
    return g.Cell(col, row);
}

void RamGridView::editCellUtf8(int col, int row, std::string_view utf8) { ram_.EditCellUtf8(col, row, utf8); }

const zk::CellEditor& RamGridView::coreEditor() const { return ram_.GrRam.Editor; }
zk::GridCursor RamGridView::coreCurrent() const { return ram_.GrRam.Current; }
void RamGridView::selectCell(int col, int row) { ram_.GrRamSelectCell(col, row); }
void RamGridView::enterGrid() { ram_.GrRamEnter(); }
void RamGridView::exitGrid() { ram_.GrRamExit(); }
void RamGridView::labelClicked(int gridRow) { ram_.GrRamLabelClick(gridRow); }

// Only the scroll bars the view names; each shows when the cells need it.
Qt::ScrollBarPolicy RamGridView::horizontalBar() const {
    return ram_.GrRam.HorzScrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
}
Qt::ScrollBarPolicy RamGridView::verticalBar() const {
    return ram_.GrRam.VertScrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
}
