#pragma once
// The fixed header row or label column of a grid: not clickable, not
// resizable, each section drawn from the core's drawing rule for its cell,
// with the grid line on its right and bottom edge.
#include <QHeaderView>

class CellGridView;

class GridHeaderView : public QHeaderView {
    Q_OBJECT
public:
    GridHeaderView(Qt::Orientation orientation, CellGridView& grid);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    CellGridView& grid_;
};

// Draws the fixed cell (col, row) of a grid into rect, grid lines included.
void PaintFixedCell(QPainter& painter, const QRect& rect, const CellGridView& grid, int col,
                    int row);
