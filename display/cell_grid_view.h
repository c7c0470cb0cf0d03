#pragma once
// A grid of the window: a table over one of the core's grid editors (the
// store's or the RAM's) with a fixed header row and label column, the core's
// column widths, row height, font and grid lines, the current cell drawn as selected, and an
// in-place line editor whose every change reaches the core at once.
//
// The view is passive: a user event goes to the core's handler, and the four
// notifications below (which the window forwards from its Host) make the view
// read the core and show it. Showing never feeds back as a user event.
#include <QPointer>
#include <QTableView>
#include <string>

#include "editors/cell_editor.h"
#include "editors/grid_editor.h"
#include "machine/host.h"

class GridTableModel;
class GridCellDelegate;
class QLineEdit;

// A grid's accessible name and hint, German: the window's own texts.
struct GridTexts {
    const char* name;
    const char* hint;
};
// GrMps: the microprogram store. Double-click and the right mouse button
// toggle a gate; entering the grid selects automatic gate control, leaving it
// normalises the follow-up addresses (both in the core).
inline constexpr GridTexts StoreGridTexts{"Mikroprogrammspeicher", "Mikro-Programm-Speicher"};
// GrRam: the RAM in the data or the assembler view. Its cell editor is shown
// permanently while the grid has the focus; its current cell is the RAM cursor.
inline constexpr GridTexts RamGridTexts{"RAM", "RAM-Werte"};

class CellGridView : public QTableView {
    Q_OBJECT
public:
    static constexpr int FontPixels = 13;  // bold "Courier New"

    CellGridView(zk::GridEditor& grid, GridTexts texts, QWidget* parent);
    ~CellGridView() override;

    // The grid as the core holds it.
    const zk::GridEditor& gridEditor() const { return grid_; }

    // The core's notifications for this grid.
    void cellChanged(int col, int row);
    void gridChanged();
    void currentCellChanged();
    void editorChanged();

    // Every change of the cell editor's text, as the user made it.
    void editCell(int col, int row, const QString& text);
    // A double-click inside the open cell editor; true when the grid acted on it.
    bool editorDoubleClicked() { return grid_.DoubleClick(); }
    // Tab or Backtab in the cell editor moves the focus on, out of the grid.
    void tabOut(bool forward);
    // A right press at a point of the viewport, also one that the open cell
    // editor received: the grid's own meaning of it, never a text menu.
    void rightButtonDown(const QPoint& viewportPos);

    // The cell editor open on the current cell, or null.
    QLineEdit* openEditor() const;
    // True while the keyboard focus is in the grid or its cell editor.
    bool gridFocused() const { return focused_; }

protected:
    void changeEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The view's name and hint in the language shown.
    void retranslate();
    // Before a key or mouse press acts: a grid that holds the focus but was
    // left in the core is entered again, so that the focus always comes first.
    void ensureEntered(bool byMouse);
    // Grid cell of a point of the viewport; {-1, -1} outside the body cells.
    zk::GridCursor cellAt(const QPoint& viewportPos) const;
    void focusMoved(QWidget* now);
    void enter(bool byMouse);
    void applyLayout();
    void showPermanentEditor();
    QModelIndex indexOf(zk::GridCursor cell) const;
    void paintCorner(QWidget* corner);

    zk::GridEditor& grid_;
    GridTexts texts_;
    GridTableModel* model_ = nullptr;
    GridCellDelegate* delegate_ = nullptr;
    QWidget* corner_ = nullptr;
    bool focused_ = false;
    Qt::FocusReason focusReason_ = Qt::OtherFocusReason;  // of the view's last focus-in
    bool syncing_ = false;  // showing the core's current cell, not a user move
    QMetaObject::Connection focusWatch_;
};
