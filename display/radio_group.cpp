#include "display/radio_group.h"

#include <QSignalBlocker>

#include "display/ui_text.h"

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent) {}

void RadioGroup::showState(const zk::RadioGroupState& state) {
    const QString caption = CoreText(state.caption);
    if (title() != caption) {
        setTitle(caption);
        setAccessibleName(QString(caption).remove('&'));
    }
    QStringList items;
    for (const std::string& item : state.items) items << CoreText(item);
    if (items_ != items || columns_ != state.columns) {
        items_ = items;
        columns_ = std::max(1, state.columns);
        while (buttons_.size() > items_.size()) delete buttons_.takeLast();
        for (qsizetype i = 0; i < items_.size(); ++i) {
            if (i == buttons_.size()) {
                auto* b = new QRadioButton(this);
                const int index = static_cast<int>(i);
                connect(b, &QRadioButton::clicked, this, [this, index] { emit itemClicked(index); });
                b->show();
                buttons_.append(b);
            }
            buttons_[i]->setText(items_[i]);
            buttons_[i]->setAccessibleName(QString(items_[i]).remove('&'));
        }
        arrange();
    }
    for (int i = 0; i < count(); ++i) {
        const QSignalBlocker block(buttons_[i]);
        // Unchecking needs the exclusivity off for a moment.
        buttons_[i]->setAutoExclusive(false);
        buttons_[i]->setChecked(i == state.itemIndex);
        buttons_[i]->setAutoExclusive(true);
    }
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    arrange();
}

void RadioGroup::arrange() {
    if (buttons_.isEmpty()) return;
    const int top = fontMetrics().height();
    const int margin = 6;
    const int perColumn = (count() + columns_ - 1) / columns_;
    const int w = (width() - 2 * margin) / columns_;
    const int h = std::max(1, (height() - top - 2) / perColumn);
    for (int i = 0; i < count(); ++i)
        buttons_[i]->setGeometry(margin + (i / perColumn) * w, top + (i % perColumn) * h, w, h);
}
