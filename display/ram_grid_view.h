#pragma once
// GrRam: the RAM grid of the window in the data or the assembler view, a view
// of the core's RAM grid model. Its cell editor is shown permanently while the
// grid has the focus; its current cell is the RAM cursor.
#include "display/cell_grid_view.h"
#include "editors/ram_editor.h"

class RamGridView : public CellGridView {
    Q_OBJECT
public:
    RamGridView(zk::RamEditor& ram, QWidget* parent);

    int gridColCount() const override;
    int gridRowCount() const override;
    int gridColWidth(int col) const override;
    int gridRowHeight() const override;
    int gridLineWidth() const override;
    zk::CellDrawing drawCell(int col, int row) const override;
    std::string cellText(int col, int row) const override;

protected:
    void editCellUtf8(int col, int row, std::string_view utf8) override;
    void showTexts() override;
    const zk::CellEditor& coreEditor() const override;
    zk::GridCursor coreCurrent() const override;
    void selectCell(int col, int row) override;
    void enterGrid() override;
    void exitGrid() override;
    void labelClicked(int gridRow) override;
    Qt::ScrollBarPolicy horizontalBar() const override;
    Qt::ScrollBarPolicy verticalBar() const override;

private:
    zk::RamEditor& ram_;
};
