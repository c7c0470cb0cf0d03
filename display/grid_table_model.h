#pragma once
// The body cells of a grid as a table model: model row r, column c is grid
// row r + 1, column c + 1; the header row and the label column are the header
// data. Texts are read from the core's grid editor at every request, so the
// model keeps nothing but the shape it last announced.
#include <QAbstractTableModel>

#include "editors/grid_editor.h"

class GridTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    GridTableModel(const zk::GridEditor& grid, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // One cell of the grid changed (header and label cells included).
    void cellChanged(int col, int row);
    // The whole grid changed; a new shape resets the model. True on a reset.
    bool gridChanged();

private:
    const zk::GridEditor& grid_;
    int rows_ = 0;  // body rows
    int cols_ = 0;  // body columns
};
