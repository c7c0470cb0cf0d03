#include "display/grid_cell_delegate.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "display/cell_colours.h"
#include "display/cell_grid_view.h"
#include "display/draw_cell_text.h"
#include "display/text_codec.h"

GridCellDelegate::GridCellDelegate(CellGridView& grid, QObject* parent)
    : QStyledItemDelegate(parent), grid_(grid) {}

template <typename Handler>
auto GridCellDelegate::forEditor(Handler handler) const {
    struct Depth {
        const GridCellDelegate& d;
        explicit Depth(const GridCellDelegate& delegate) : d(delegate) { ++d.editorEventDepth_; }
        ~Depth() {
            if (--d.editorEventDepth_ > 0) return;
            // Posted from here, the deletion waits until the editor's event
            // has returned to the event loop.
            for (const QPointer<QWidget>& editor : d.closedDuringEvent_)
                if (editor) editor->deleteLater();
            d.closedDuringEvent_.clear();
        }
    } depth(*this);
    return handler();
}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const zk::CellDrawing d = grid_.gridEditor().DrawCell(index.column() + 1, index.row() + 1);
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    const CellColours colours = d.marked ? MarkedCellColours() : BodyCellColours(option.palette, selected, d.silver);
    painter->setPen(colours.text);
    DrawCellText(*painter, option.rect, d.centred, FromCp1252(d.text), colours.background);
}

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    // The line editor's text menu would offer its own Ctrl+Z and Ctrl+A,
    // which mean something else here; a right press is the grid's.
    editor->setContextMenuPolicy(Qt::PreventContextMenu);
    const int col = index.column() + 1;
    const int row = index.row() + 1;
    // textEdited comes only from the user (keystroke, paste, cut, deletion);
    // the texts the view puts into the editor are not reported back.
    connect(editor, &QLineEdit::textEdited, this,
            [this, col, row](const QString& text) { forEditor([&] { grid_.editCell(col, row, text); }); });
    editor_ = editor;
    edited_ = index;
    return editor;
}

void GridCellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    if (editor == editor_) {
        editor_ = nullptr;
        edited_ = QPersistentModelIndex();
    }
    if (editorEventDepth_ > 0) {
        editor->hide();
        closedDuringEvent_ << editor;
        return;
    }
    QStyledItemDelegate::destroyEditor(editor, index);
}

void GridCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // Only when the editor opens: afterwards the core's editor state is shown
    // (CellGridView::editorChanged), not the cell's redrawn text.
    if (editor->property("zkLoaded").toBool()) return;
    editor->setProperty("zkLoaded", true);
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setText(FromCp1252(grid_.gridEditor().CellText(index.column() + 1, index.row() + 1)));
}

void GridCellDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {
    // Every keystroke has reached the core already.
}

bool GridCellDelegate::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::FocusOut: {
            // A message box or a popup menu takes the focus for a moment: the
            // editor stays open, as the grid keeps its focus.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
                QApplication::activeModalWidget() != nullptr)
                return false;
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* press = static_cast<QMouseEvent*>(event);
            if (press->button() == Qt::RightButton) {
                const QPoint at = static_cast<QWidget*>(watched)->mapTo(grid_.viewport(), press->position().toPoint());
                forEditor([&] { grid_.rightButtonDown(at); });
                return true;
            }
            if (event->type() == QEvent::MouseButtonDblClick && forEditor([this] { return grid_.editorDoubleClicked(); }))
                return true;
            break;
        }
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
                // Tab leaves the grid, it does not walk its cells.
                forEditor([&] { grid_.tabOut(key == Qt::Key_Tab); });
                return true;
            }
            break;
        }
        default:
            break;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}
