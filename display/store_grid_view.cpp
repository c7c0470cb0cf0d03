/*
 * Connects the generic cell grid to the microprogram store of the core, which supplies contents
 * and cursor and receives edits and selection. The mouse handlers add what the base lacks: a left
 * double-click and each right press go on to the core as gate actions. The store editor is held by
 * reference and must outlive the view.
 */
#include "display/store_grid_view.h"

#include <QMouseEvent>

#include "display/ui_text.h"

using Mps = zk::MpsGridModel;

StoreGridView::StoreGridView(zk::StoreEditor& store, QWidget* parent) : CellGridView(parent), store_(store) {
    showTexts();
    initialise();
}

void StoreGridView::showTexts() {
    setAccessibleName(WindowText("Mikroprogrammspeicher"));
    setToolTip(WindowText("Mikro-Programm-Speicher"));
}

// Unlike the RAM grid's, this shape belongs to the model's type and not to an instance.
int StoreGridView::gridColCount() const { return Mps::ColCount; }
int StoreGridView::gridRowCount() const { return Mps::RowCount; }
int StoreGridView::gridColWidth(int col) const { return Mps::ColWidth(col); }
int StoreGridView::gridRowHeight() const { return Mps::RowHeight; }
int StoreGridView::gridLineWidth() const { return Mps::GridLineWidth; }

zk::CellDrawing StoreGridView::drawCell(int col, int row) const {
    return store_.GrMpsDrawCell(col, row);
}

std::string StoreGridView::cellText(int col, int row) const { return store_.MpsCellText(col, row); }

std::string StoreGridView::cellHint(int col, int row) const { return store_.MpsCellHint(col, row); }

void StoreGridView::editCellUtf8(int col, int row, std::string_view utf8) { store_.EditCellUtf8(col, row, utf8); }

const zk::CellEditor& StoreGridView::coreEditor() const { return store_.GrMps.Editor; }
zk::GridCursor StoreGridView::coreCurrent() const { return store_.GrMps.Current; }
void StoreGridView::selectCell(int col, int row) { store_.GrMpsSelectCell(col, row); }
void StoreGridView::enterGrid() { store_.GrMpsEnter(); }
void StoreGridView::exitGrid() { store_.GrMpsExit(); }
void StoreGridView::labelClicked(int gridRow) { store_.GrMpsLabelClick(gridRow); }
bool StoreGridView::coreEntered() const { return store_.MpsGridFocused; }

bool StoreGridView::editorDoubleClicked() {
    store_.GrMpsDblClick();
    return true;
}

void StoreGridView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        rightButtonDown(event->position().toPoint());
        return;
    }
    CellGridView::mousePressEvent(event);
}

// Qt reports the second of two quick presses as a double-click instead of a press, so without this
// branch every other fast right click would be lost.
void StoreGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        rightButtonDown(event->position().toPoint());  // a second press of the right button
        return;
    }
    CellGridView::mouseDoubleClickEvent(event);
    // GrMpsDblClick takes no cell, so the base handles the event first and the core then acts on
    // its own state.
    if (event->button() == Qt::LeftButton) store_.GrMpsDblClick();
}

void StoreGridView::rightButtonDown(const QPoint& viewportPos) {
    // The focus comes first (entering the grid selects automatic gate
    // control), then the core selects the cell and toggles its gate.
    setFocus(Qt::MouseFocusReason);
    // Setting the focus sends no focus event if the view already has it, so entering is requested
    // explicitly and not left to that event.
    ensureEntered(true);
    const zk::GridCursor cell = cellAt(viewportPos);
    // The cell under the pointer is passed along, so the toggle does not depend on where the
    // cursor stood before.
    store_.GrMpsMouseDown(true, cell.col, cell.row);
}
