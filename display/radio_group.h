#pragma once
// A radio group whose items, caption and columns change at run time. Items
// stand column by column; a click on an item reports its index.
#include <QGroupBox>
#include <QList>
#include <QRadioButton>

#include "machine/controls.h"

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget* parent);
    // Caption, items, columns and selection as the core holds them.
    void showState(const zk::RadioGroupState& state);
    QRadioButton* item(int i) const { return buttons_.value(i); }
    int count() const { return static_cast<int>(buttons_.size()); }

signals:
    void itemClicked(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange();

    QList<QRadioButton*> buttons_;
    QStringList items_;  // as shown
    int columns_ = 1;
};
