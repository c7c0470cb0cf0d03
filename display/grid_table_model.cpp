/*
 * Presents a core grid to Qt as a flat table that reads its texts from the core on each request
 * and keeps just the body's row and column counts. Model index (row, column) stands for core cell
 * (column + 1, row + 1), because core row 0 and column 0 hold the headers. The counts follow the
 * core only through gridChanged, so it has to run after the grid's size changes.
 */
#include "display/grid_table_model.h"

#include "display/text_codec.h"
#include "display/ui_text.h"

GridTableModel::GridTableModel(const zk::GridEditor& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid) {}

int GridTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int GridTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int col = index.column() + 1;
    const int row = index.row() + 1;
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return FromCp1252(grid_.DrawCell(col, row).text);
        case Qt::EditRole:
            return FromCp1252(grid_.CellText(col, row));
        case Qt::ToolTipRole: {
            const std::string hint = grid_.CellHint(col, row);
            // An invalid variant means no tool tip, whereas an empty string would still be a
            // value.
            return hint.empty() ? QVariant() : QVariant(FromCp1252(hint));
        }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(grid_.DrawCell(col, row).centred
                                           ? Qt::Alignment(Qt::AlignCenter)
                                           : Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    // The header row names the columns; the label column holds addresses.
    if (orientation == Qt::Horizontal) return CoreText(grid_.DrawCell(section + 1, 0).text);
    return FromCp1252(grid_.DrawCell(0, section + 1).text);
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // The editable flag lets the view open the delegate's editor; typed text reaches the core
    // through the delegate, not through this model.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

// Turns a core cell into the matching Qt signal: (3, 0) reports header section 2, (3, 1) body
// index (0, 2). The corner (0, 0) and cells outside the known size match no branch and are
// ignored.
void GridTableModel::cellChanged(int col, int row) {
    if (row == 0 && col > 0 && col <= cols_) {
        emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
    } else if (col == 0 && row > 0 && row <= rows_) {
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
    } else if (row > 0 && row <= rows_ && col > 0 && col <= cols_) {
        const QModelIndex cell = index(row - 1, col - 1);
        emit dataChanged(cell, cell, {Qt::DisplayRole});
    }
}

// Returns true when the size changed and the model was reset. A reset drops the view's current
// index and selection, so the caller has to restore them.
bool GridTableModel::gridChanged() {
    const int rows = grid_.RowCount() - 1;
    const int cols = grid_.ColCount() - 1;
    if (rows != rows_ || cols != cols_) {
        // The counts may change only between these two calls, or views would hold indexes that no
        // longer fit.
        beginResetModel();
        rows_ = rows;
        cols_ = cols;
        endResetModel();
        return true;
    }
    // With no rows or columns, index(rows_ - 1, cols_ - 1) would be invalid, so each signal is
    // sent only for a range that exists.
    if (rows_ > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
    if (cols_ > 0) emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
    if (rows_ > 0) emit headerDataChanged(Qt::Vertical, 0, rows_ - 1);
    return false;
}
