#pragma once
// GrMps: the microprogram store grid of the window, a view of the core's
// store model. Double-click and the right mouse button toggle a gate; entering
// the grid selects automatic gate control, leaving it normalises the
// follow-up addresses (both in the core).
#include "display/cell_grid_view.h"
#include "editors/store_editor.h"

class StoreGridView : public CellGridView {
    Q_OBJECT
public:
    StoreGridView(zk::StoreEditor& store, QWidget* parent);

    int gridColCount() const override;
    int gridRowCount() const override;
    int gridColWidth(int col) const override;
    int gridRowHeight() const override;
    int gridLineWidth() const override;
    zk::CellDrawing drawCell(int col, int row) const override;
    std::string cellText(int col, int row) const override;
    std::string cellHint(int col, int row) const override;  // a gate cell: its row's transfers
    bool editorDoubleClicked() override;

protected:
    void editCellUtf8(int col, int row, std::string_view utf8) override;
    void showTexts() override;
    const zk::CellEditor& coreEditor() const override;
    zk::GridCursor coreCurrent() const override;
    void selectCell(int col, int row) override;
    void enterGrid() override;
    void exitGrid() override;
    void labelClicked(int gridRow) override;
    bool coreEntered() const override;
    Qt::ScrollBarPolicy horizontalBar() const override { return Qt::ScrollBarAlwaysOff; }
    Qt::ScrollBarPolicy verticalBar() const override { return Qt::ScrollBarAsNeeded; }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

public:
    // A right click on a gate cell toggles its gate, edited or not.
    void rightButtonDown(const QPoint& viewportPos) override;

private:

    zk::StoreEditor& store_;
};
