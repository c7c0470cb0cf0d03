#pragma once
// Paints a grid's body cells from the core's drawing rules and provides the
// in-place line editor. Every change the user makes to the editor's text goes
// to the core at once; the core, not the model, holds what was typed, so
// committing the editor writes nothing.
#include <QPersistentModelIndex>
#include <QPointer>
#include <QLineEdit>
#include <QStyledItemDelegate>

class CellGridView;

class GridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    GridCellDelegate(CellGridView& grid, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

    // The editor open now and the cell it edits.
    QLineEdit* openEditor() const { return editor_; }
    QModelIndex editedIndex() const { return edited_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CellGridView& grid_;
    mutable QPointer<QLineEdit> editor_;
    mutable QPersistentModelIndex edited_;
};
