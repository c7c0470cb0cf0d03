#include "display/ram_grid_view.h"

#include "display/ui_text.h"
#include "machine/simulator.h"

using Ram = zk::RamGridModel;

RamGridView::RamGridView(zk::Simulator& core, QWidget* parent)
    : CellGridView(core, zk::GridId::Ram, parent) {
    showTexts();
    initialise();
}

void RamGridView::showTexts() {
    setAccessibleName(WindowText("RAM"));
    setToolTip(WindowText("RAM-Werte"));
}

int RamGridView::gridColCount() const { return core().GrRam.ColCount; }
int RamGridView::gridRowCount() const { return core().GrRam.RowCount; }
int RamGridView::gridColWidth(int col) const { return core().GrRam.ColWidth(col); }
int RamGridView::gridRowHeight() const { return Ram::RowHeight; }
int RamGridView::gridLineWidth() const { return Ram::GridLineWidth; }

zk::CellDrawing RamGridView::drawCell(int col, int row) const {
    return core().GrRamDrawCell(col, row);
}

std::string RamGridView::cellText(int col, int row) const {
    const Ram& g = core().GrRam;
    if (col < 0 || col >= g.ColCount || row < 0 || row >= g.RowCount) return {};
    return g.Cell(col, row);
}

const zk::CellEditor& RamGridView::coreEditor() const { return core().GrRam.Editor; }
zk::GridCursor RamGridView::coreCurrent() const { return core().GrRam.Current; }
void RamGridView::selectCell(int col, int row) { core().GrRamSelectCell(col, row); }
void RamGridView::enterGrid() { core().GrRamEnter(); }
void RamGridView::exitGrid() { core().GrRamExit(); }
void RamGridView::labelClicked(int gridRow) { core().GrRamLabelClick(gridRow); }

// Only the scroll bars the view names; each shows when the cells need it.
Qt::ScrollBarPolicy RamGridView::horizontalBar() const {
    return core().GrRam.HorzScrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
}
Qt::ScrollBarPolicy RamGridView::verticalBar() const {
    return core().GrRam.VertScrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
}
