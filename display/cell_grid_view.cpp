#include "display/cell_grid_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include "display/fonts.h"
#include "display/grid_cell_delegate.h"
#include "display/grid_header_view.h"
#include "display/grid_table_model.h"
#include "display/text_codec.h"
#include "display/ui_text.h"

CellGridView::CellGridView(zk::GridEditor& grid, GridTexts texts, QWidget* parent)
    : QTableView(parent), grid_(grid), texts_(texts) {
    setFont(DesignFont(QStringLiteral("Courier New"), FontPixels, true));
    // A right click has its own meaning in a grid, never a menu of the toolkit.
    setContextMenuPolicy(Qt::PreventContextMenu);

    setHorizontalHeader(new GridHeaderView(Qt::Horizontal, *this));
    setVerticalHeader(new GridHeaderView(Qt::Vertical, *this));
    delegate_ = new GridCellDelegate(*this, this);
    setItemDelegate(delegate_);
    model_ = new GridTableModel(grid_, this);

    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::SelectedClicked);
    setTabKeyNavigation(false);  // Tab moves the focus on to the next control
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // Tab gives the focus; a click gives it here, not through the toolkit,
    // which would give it for a click on an address cell too (that click
    // only sets or clears a mark).
    setFocusPolicy(Qt::TabFocus);

    // The corner cell (the header of the label column) is drawn like the
    // other fixed cells.
    corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (corner_) corner_->installEventFilter(this);
    // A press on a column header gives the grid the focus, as on any cell.
    horizontalHeader()->viewport()->installEventFilter(this);
    verticalHeader()->viewport()->installEventFilter(this);

    // The grid's focus is the focus of the view or its cell editor; a message
    // box or menu of another window does not take it away.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                          [this](QWidget*, QWidget* now) { focusMoved(now); });

    retranslate();
    model_->gridChanged();
    setModel(model_);
    applyLayout();
    currentCellChanged();
}

void CellGridView::retranslate() {
    setAccessibleName(WindowText(texts_.name));
    setToolTip(WindowText(texts_.hint));
}

void CellGridView::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    retranslate();
    horizontalHeader()->viewport()->update();
    if (corner_) corner_->update();
}

CellGridView::~CellGridView() {
    // Deleting the view's children moves the focus: by then this view is
    // half destroyed and must not be told.
    disconnect(focusWatch_);
}

// ---- Notifications ----

void CellGridView::cellChanged(int col, int row) {
    if (col == 0 && row == 0) {
        if (corner_) corner_->update();
        return;
    }
    model_->cellChanged(col, row);
}

void CellGridView::gridChanged() {
    // A new layout closes the editor; the focus it had stays with the grid
    // instead of moving on to the next control.
    if (QLineEdit* line = delegate_->openEditor(); line && line->hasFocus())
        setFocus(Qt::OtherFocusReason);
    model_->gridChanged();
    applyLayout();
    if (corner_) corner_->update();
    viewport()->update();
    currentCellChanged();
}

void CellGridView::currentCellChanged() {
    const QModelIndex want = indexOf(grid_.Current());
    if (want != currentIndex()) {
        QScopedValueRollback<bool> guard(syncing_, true);
        if (want.isValid()) {
            selectionModel()->setCurrentIndex(want, QItemSelectionModel::ClearAndSelect);
        } else {
            selectionModel()->clearCurrentIndex();
            selectionModel()->clearSelection();
        }
    }
    if (want.isValid()) scrollTo(want);
    showPermanentEditor();
}

void CellGridView::editorChanged() {
    showPermanentEditor();
    QLineEdit* line = openEditor();
    if (!line) return;
    // The core rewrote the text being edited: show it with its selection,
    // without reporting it as a new change.
    const zk::CellEditor& ed = grid_.Editor();
    const QSignalBlocker block(line);
    const QString text = FromCp1252(ed.text);
    if (line->text() != text) line->setText(text);
    line->setSelection(ed.selStart, ed.selLength);
}

// ---- Editing ----

void CellGridView::editCell(int col, int row, const QString& text) {
    ensureEntered(false);
    const QByteArray utf8 = text.toUtf8();
    grid_.EditCellUtf8(col, row, std::string_view(utf8.constData(), utf8.size()));
}

QLineEdit* CellGridView::openEditor() const {
    QLineEdit* line = delegate_->openEditor();
    if (!line || delegate_->editedIndex() != currentIndex()) return nullptr;
    return line;
}

void CellGridView::tabOut(bool forward) {
    setFocus(Qt::TabFocusReason);
    focusNextPrevChild(forward);
}

void CellGridView::showPermanentEditor() {
    if (!focused_ || !grid_.Editor().alwaysShown) return;
    const QModelIndex current = currentIndex();
    if (!current.isValid() || delegate_->editedIndex() == current) return;
    edit(current);
}

// ---- User events ----


void CellGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // Before the grid is entered (the view picking a first cell as it takes
    // the focus) the core is not asked: entering shows the core's current cell.
    if (syncing_ || !current.isValid() || !focused_) return;
    grid_.SelectCell(current.column() + 1, current.row() + 1);
    currentCellChanged();  // show where the core put the current cell
}

void CellGridView::keyPressEvent(QKeyEvent* event) {
    // Keys that act on the grid; the gate keys with Control are the key
    // hook's, and a modifier alone does nothing.
    const bool modifierKey = event->key() == Qt::Key_Control || event->key() == Qt::Key_Alt ||
                             event->key() == Qt::Key_Shift || event->key() == Qt::Key_Meta;
    if (!modifierKey && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        ensureEntered(false);
    // Enter opens the editor on the current cell, as F2 does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        state() != QAbstractItemView::EditingState && currentIndex().isValid()) {
        edit(currentIndex());
        return;
    }
    QTableView::keyPressEvent(event);
}

void CellGridView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton && grid_.TakesRightPress()) {
        rightButtonDown(event->position().toPoint());
        return;
    }
    setFocus(Qt::MouseFocusReason);
    ensureEntered(true);
    QTableView::mousePressEvent(event);
}

void CellGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton && grid_.TakesRightPress()) {
        rightButtonDown(event->position().toPoint());  // a second press of the right button
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) grid_.DoubleClick();
}

void CellGridView::rightButtonDown(const QPoint& viewportPos) {
    if (!grid_.TakesRightPress()) return;
    // The focus comes first (entering the grid may select automatic gate
    // control), then the core acts on the cell.
    setFocus(Qt::MouseFocusReason);
    ensureEntered(true);
    const zk::GridCursor cell = cellAt(viewportPos);
    grid_.RightPress(cell.col, cell.row);
}

void CellGridView::ensureEntered(bool byMouse) {
    if (focused_ && !grid_.Entered()) enter(byMouse);
}

bool CellGridView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == corner_ && event->type() == QEvent::Paint) {
        paintCorner(corner_);
        return true;
    }
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (press && watched == verticalHeader()->viewport()) {
        // A click on an address cell sets or clears its mark and nothing
        // else: the focus and the current cell stay where they are.
        const auto* click = static_cast<QMouseEvent*>(event);
        if (click->button() == Qt::LeftButton) {
            const int index = verticalHeader()->logicalIndexAt(click->position().toPoint());
            if (index >= 0) grid_.LabelClick(index + 1);
        }
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress && watched != corner_) {
        setFocus(Qt::MouseFocusReason);
        ensureEntered(true);
    }
    return QTableView::eventFilter(watched, event);
}

void CellGridView::focusInEvent(QFocusEvent* event) {
    focusReason_ = event->reason();
    QTableView::focusInEvent(event);
}

void CellGridView::focusMoved(QWidget* now) {
    // Focus moving to another window (a message box) or to none leaves the
    // grid's state as it is; so does focus moving between the view and its
    // own cell editor.
    if (!now || now->window() != window()) return;
    const bool inside = now == this || isAncestorOf(now);
    if (inside == focused_) return;
    focused_ = inside;
    if (inside)
        enter(now == this && focusReason_ == Qt::MouseFocusReason);
    else
        grid_.Exit();
}

void CellGridView::enter(bool byMouse) {
    // Entered by a mouse press: the press is to land on the cell the user
    // aimed at, so entering (which may set the current cell) must not scroll
    // the grid under the mouse.
    const int h = horizontalScrollBar()->value();
    const int v = verticalScrollBar()->value();
    grid_.Enter();
    currentCellChanged();
    if (byMouse) {
        horizontalScrollBar()->setValue(h);
        verticalScrollBar()->setValue(v);
    }
}

// ---- Layout ----

void CellGridView::applyLayout() {
    const int line = grid_.GridLineWidth();
    const int rowStep = grid_.RowHeight() + line;
    horizontalHeader()->setFixedHeight(rowStep);
    verticalHeader()->setFixedWidth(grid_.ColWidth(0) + line);
    verticalHeader()->setDefaultSectionSize(rowStep);
    horizontalHeader()->setDefaultSectionSize(grid_.ColWidth(1) + line);
    for (int c = 1; c < grid_.ColCount(); ++c)
        horizontalHeader()->resizeSection(c - 1, grid_.ColWidth(c) + line);
    // Only the scroll bars the grid names; each shows when the cells need it.
    const auto bar = [](bool shown) { return shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff; };
    setHorizontalScrollBarPolicy(bar(grid_.HorzScrollBar()));
    setVerticalScrollBarPolicy(bar(grid_.VertScrollBar()));
}

QModelIndex CellGridView::indexOf(zk::GridCursor cell) const {
    if (cell.col < 1 || cell.row < 1) return {};
    return model_->index(cell.row - 1, cell.col - 1);
}

zk::GridCursor CellGridView::cellAt(const QPoint& viewportPos) const {
    const QModelIndex index = indexAt(viewportPos);
    if (!index.isValid()) return {};
    return {index.column() + 1, index.row() + 1};
}

void CellGridView::paintCorner(QWidget* corner) {
    QPainter painter(corner);
    PaintFixedCell(painter, corner->rect(), *this, 0, 0);
}
