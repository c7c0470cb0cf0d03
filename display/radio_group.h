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
    // The items offered now; null past them.
    QRadioButton* item(int i) const { return i >= 0 && i < shown_ ? buttons_[i] : nullptr; }
    int count() const { return shown_; }
    // Where the items stand: inside the frame, under the caption.
    QRect itemArea() const;

signals:
    void itemClicked(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange();

    QList<QRadioButton*> buttons_;  // the items offered, then hidden ones kept for later
    std::vector<std::string> sources_;  // each button's text as the core gave it
    int shown_ = 0;
    QStringList items_;  // the items offered, as shown
    int columns_ = 1;
};
