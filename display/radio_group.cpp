#include "display/radio_group.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include "display/ui_text.h"

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent) {}

void RadioGroup::showState(const zk::RadioGroupState& state) {
    const QString caption = CoreText(state.caption);
    if (title() != caption) {
        setTitle(caption);
        setAccessibleName(QString(caption).remove('&'));
    }
    // The items as shown: a new language changes them too.
    QStringList items;
    for (const std::string& item : state.items) items << CoreText(item);
    const bool itemsChange = items_ != items || columns_ != state.columns;
    if (itemsChange) {
        items_ = items;
        columns_ = std::max(1, state.columns);
        shown_ = static_cast<int>(items_.size());
        while (buttons_.size() < shown_) {
            auto* b = new QRadioButton(this);
            const int index = static_cast<int>(buttons_.size());
            connect(b, &QRadioButton::clicked, this, [this, index] {
                if (index < shown_) emit itemClicked(index);
            });
            buttons_.append(b);
            sources_.emplace_back();
        }
        for (int i = 0; i < shown_; ++i) sources_[i] = state.items[i];
        // The hidden items too, so that every text is in the language shown.
        for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
            const QString text = CoreText(sources_[i]);
            buttons_[i]->setText(text);
            buttons_[i]->setAccessibleName(QString(text).remove('&'));
        }
    }
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
        const QSignalBlocker block(buttons_[i]);
        // Unchecking needs the exclusivity off for a moment.
        buttons_[i]->setAutoExclusive(false);
        buttons_[i]->setChecked(i == state.itemIndex && i < shown_);
        buttons_[i]->setAutoExclusive(true);
    }
    if (!itemsChange) return;
    // Items that go are hidden and kept for when they come back, never
    // deleted: the event that removes them (a gate key) may still be on its
    // way to the one that has the focus. The focus moves to the item now
    // selected first, so that it stays in the group instead of wandering on
    // to the next control.
    QWidget* focus = QApplication::focusWidget();
    for (int i = shown_; i < static_cast<int>(buttons_.size()); ++i) {
        if (buttons_[i] == focus && shown_ > 0) {
            QRadioButton* to = item(state.itemIndex) ? item(state.itemIndex) : buttons_[shown_ - 1];
            to->setVisible(true);
            to->setFocus(Qt::OtherFocusReason);
        }
        buttons_[i]->hide();
    }
    for (int i = 0; i < shown_; ++i) buttons_[i]->setVisible(true);
    arrange();
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    arrange();
}

QRect RadioGroup::itemArea() const {
    // Inside the frame, under its caption: the style says where that is.
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect contents = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
    const QRect frame = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
    const int line = std::max(1, option.lineWidth);
    QRect area = contents.intersected(frame.adjusted(line, line, -line, -line));
    area.setLeft(frame.left() + 4);
    return area;
}

void RadioGroup::arrange() {
    if (shown_ == 0) return;
    const QRect area = itemArea();
    const int perColumn = (shown_ + columns_ - 1) / columns_;
    const int w = area.width() / columns_;
    const int h = std::max(1, area.height() / perColumn);
    for (int i = 0; i < shown_; ++i)
        buttons_[i]->setGeometry(area.left() + (i / perColumn) * w, area.top() + (i % perColumn) * h, w, h);
}
