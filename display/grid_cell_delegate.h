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
    // Runs a handler of the grid on behalf of the editor's own event. The
    // handler may show a message box, and a timed run going on meanwhile may
    // move the current cell and so close the editor: the editor is then only
    // hidden, and deleted once its event is done, not under its own feet.
    template <typename Handler>
    auto forEditor(Handler handler) const;

    CellGridView& grid_;
    mutable QPointer<QLineEdit> editor_;
    mutable QPersistentModelIndex edited_;
    mutable int editorEventDepth_ = 0;
    mutable QList<QPointer<QWidget>> closedDuringEvent_;
};
