#pragma once
// What the two grids of the window share: a table over one of the core's grid
// models with a fixed header row and label column, the core's column widths,
// row height, font and grid lines, the current cell drawn as selected, and an
// in-place line editor whose every change reaches the core at once.
//
// The view is passive: a user event goes to the core's handler, and the four
// notifications below (which the window forwards from its Host) make the view
// read the core and show it. Showing never feeds back as a user event.
#include <QPointer>
#include <QTableView>
#include <string>

#include "editors/cell_editor.h"
#include "machine/host.h"

class GridTableModel;
class GridCellDelegate;
class QLineEdit;

class CellGridView : public QTableView {
    Q_OBJECT
public:
    static constexpr int FontPixels = 13;  // bold "Courier New"

    // The core's notifications for this grid.
    void cellChanged(int col, int row);
    void gridChanged();
    void currentCellChanged();
    void editorChanged();

    // The grid as the core holds it, in grid coordinates: row 0 is the header
    // row, column 0 the label column.
    virtual int gridColCount() const = 0;
    virtual int gridRowCount() const = 0;
    virtual int gridColWidth(int col) const = 0;
    virtual int gridRowHeight() const = 0;
    virtual int gridLineWidth() const = 0;
    virtual zk::CellDrawing drawCell(int col, int row) const = 0;
    virtual std::string cellText(int col, int row) const = 0;
    // A cell's own hint (Windows-1252); empty: the grid's hint shows.
    virtual std::string cellHint(int /*col*/, int /*row*/) const { return {}; }

    // Every change of the cell editor's text, as the user made it.
    void editCell(int col, int row, const QString& text);
    // A double-click inside the open cell editor; true when the grid acted on it.
    virtual bool editorDoubleClicked() { return false; }
    // Tab or Backtab in the cell editor moves the focus on, out of the grid.
    void tabOut(bool forward);
    // A right press at a point of the viewport, also one that the open cell
    // editor received: the grid's own meaning of it, never a text menu.
    virtual void rightButtonDown(const QPoint& /*viewportPos*/) {}

    // The cell editor open on the current cell, or null.
    QLineEdit* openEditor() const;
    // True while the keyboard focus is in the grid or its cell editor.
    bool gridFocused() const { return focused_; }

protected:
    explicit CellGridView(QWidget* parent);
    ~CellGridView() override;
    // Called by the derived constructor, once the grid can be read.
    void initialise();

    // The core's edit rule for the cell editor's text, as UTF-8.
    virtual void editCellUtf8(int col, int row, std::string_view utf8) = 0;
    virtual const zk::CellEditor& coreEditor() const = 0;
    virtual zk::GridCursor coreCurrent() const = 0;
    virtual void selectCell(int col, int row) = 0;
    virtual void enterGrid() = 0;
    virtual void exitGrid() = 0;
    virtual Qt::ScrollBarPolicy horizontalBar() const = 0;
    virtual Qt::ScrollBarPolicy verticalBar() const = 0;

    // A left click on the label cell of a grid row (1 and up).
    virtual void labelClicked(int /*gridRow*/) {}

    // Whether the core counts the grid as entered. A menu command can leave
    // the grid in the core while the keyboard focus stays in the view.
    virtual bool coreEntered() const { return true; }
    // Before a key or mouse press acts: a grid that holds the focus but was
    // left in the core is entered again, so that the focus always comes first.
    void ensureEntered(bool byMouse);

    // Grid cell of a point of the viewport; {-1, -1} outside the body cells.
    zk::GridCursor cellAt(const QPoint& viewportPos) const;

    // The view's name and hint in the language shown.
    virtual void showTexts() = 0;

    void changeEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusMoved(QWidget* now);
    void enter(bool byMouse);
    void applyLayout();
    void showPermanentEditor();
    QModelIndex indexOf(zk::GridCursor cell) const;
    void paintCorner(QWidget* corner);

    GridTableModel* model_ = nullptr;
    GridCellDelegate* delegate_ = nullptr;
    QWidget* corner_ = nullptr;
    bool focused_ = false;
    Qt::FocusReason focusReason_ = Qt::OtherFocusReason;  // of the view's last focus-in
    bool syncing_ = false;  // showing the core's current cell, not a user move
    QMetaObject::Connection focusWatch_;
};
