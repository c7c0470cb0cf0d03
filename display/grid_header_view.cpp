/*
 * Draws a grid's fixed cells from the core's drawing rule. The header view only turns its section
 * number into a core cell, and PaintFixedCell does the painting for whichever fixed cell it is
 * given.
 */
#include "display/grid_header_view.h"
#include "display/text_codec.h"

#include <QPainter>

#include "display/cell_colours.h"
#include "display/cell_grid_view.h"
#include "display/draw_cell_text.h"
#include "display/ui_text.h"

GridHeaderView::GridHeaderView(Qt::Orientation orientation, CellGridView& grid)
    : QHeaderView(orientation, &grid), grid_(grid) {
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionsMovable(false);
    // Without this the style's minimum would widen columns that the core wants narrower.
    setMinimumSectionSize(0);
    setSectionResizeMode(QHeaderView::Fixed);
}

void GridHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    const bool across = orientation() == Qt::Horizontal;
    // Core row 0 and column 0 are the fixed ones, so section 2 is cell (3, 0) across and (0, 3)
    // down.
    PaintFixedCell(*painter, rect, grid_, across ? logicalIndex + 1 : 0,
                   across ? 0 : logicalIndex + 1);
}

void PaintFixedCell(QPainter& painter, const QRect& rect, const CellGridView& grid, int col,
                    int row) {
    const zk::CellDrawing d = grid.gridEditor().DrawCell(col, row);
    const CellColours colours = d.marked ? MarkedCellColours() : FixedCellColours(grid.palette(), d.silver);
    const int line = grid.gridEditor().GridLineWidth();
    const QRect cell = rect.adjusted(0, 0, -line, -line);
    painter.save();
    // Set before DrawCellText, which measures the text with the painter's font.
    painter.setFont(grid.font());
    painter.setPen(colours.text);
    // The header row names the columns; the label column holds addresses.
    const QString text = row == 0 ? CoreText(d.text) : FromCp1252(d.text);
    DrawCellText(painter, cell, d.centred, text, colours.background);
    // The grid lines right of and below the cell.
    const QColor lineColour = grid.palette().color(QPalette::Active, QPalette::Dark);
    // In a rect 50 wide with a line width of 1, the cell takes 49 pixels and the line the last
    // one. A width of 0 draws no line.
    painter.fillRect(QRect(cell.left() + cell.width(), rect.top(), line, rect.height()), lineColour);
    painter.fillRect(QRect(rect.left(), cell.top() + cell.height(), rect.width(), line), lineColour);
    painter.restore();
}
