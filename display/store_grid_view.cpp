#include "display/store_grid_view.h"

#include <QMouseEvent>

#include "display/ui_text.h"
#include "machine/simulator.h"

using Mps = zk::MpsGridModel;

StoreGridView::StoreGridView(zk::Simulator& core, QWidget* parent)
    : CellGridView(core, zk::GridId::Mps, parent) {
    showTexts();
    initialise();
}

void StoreGridView::showTexts() {
    setAccessibleName(WindowText("Mikroprogrammspeicher"));
    setToolTip(WindowText("Mikro-Programm-Speicher"));
}

int StoreGridView::gridColCount() const { return Mps::ColCount; }
int StoreGridView::gridRowCount() const { return Mps::RowCount; }
int StoreGridView::gridColWidth(int col) const { return Mps::ColWidth(col); }
int StoreGridView::gridRowHeight() const { return Mps::RowHeight; }
int StoreGridView::gridLineWidth() const { return Mps::GridLineWidth; }

zk::CellDrawing StoreGridView::drawCell(int col, int row) const {
    return core().GrMpsDrawCell(col, row);
}

std::string StoreGridView::cellText(int col, int row) const { return core().MpsCellText(col, row); }

const zk::CellEditor& StoreGridView::coreEditor() const { return core().GrMps.Editor; }
zk::GridCursor StoreGridView::coreCurrent() const { return core().GrMps.Current; }
void StoreGridView::selectCell(int col, int row) { core().GrMpsSelectCell(col, row); }
void StoreGridView::enterGrid() { core().GrMpsEnter(); }
void StoreGridView::exitGrid() { core().GrMpsExit(); }
void StoreGridView::labelClicked(int gridRow) { core().GrMpsLabelClick(gridRow); }
bool StoreGridView::coreEntered() const { return core().MpsGridFocused; }

bool StoreGridView::editorDoubleClicked() {
    core().GrMpsDblClick();
    return true;
}

void StoreGridView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        rightButtonDown(event->position().toPoint());
        return;
    }
    CellGridView::mousePressEvent(event);
}

void StoreGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        rightButtonDown(event->position().toPoint());  // a second press of the right button
        return;
    }
    CellGridView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) core().GrMpsDblClick();
}

void StoreGridView::rightButtonDown(const QPoint& viewportPos) {
    // The focus comes first (entering the grid selects automatic gate
    // control), then the core selects the cell and toggles its gate.
    setFocus(Qt::MouseFocusReason);
    ensureEntered(true);
    const zk::GridCursor cell = cellAt(viewportPos);
    core().GrMpsMouseDown(true, cell.col, cell.row);
}
