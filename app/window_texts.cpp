#include "app/window_texts.h"

#include <QLabel>

#include "display/ui_text.h"

void WindowTexts::Set(QWidget* widget, Role role, const char* german, const QString& piece) {
    entries_.push_back({widget, role, german, piece});
    Show(entries_.back());
}

void WindowTexts::Retranslate() const {
    for (const Entry& entry : entries_) Show(entry);
}

void WindowTexts::Show(const Entry& entry) {
    if (!entry.widget) return;
    const QString text = FillPieces(WindowText(entry.german), {entry.piece});
    switch (entry.role) {
        case Role::LabelCaption:
            if (auto* label = qobject_cast<QLabel*>(entry.widget.data())) {
                label->setText(text);
                label->adjustSize();
            }
            break;
        case Role::Hint: entry.widget->setToolTip(text); break;
        case Role::AccessibleName: entry.widget->setAccessibleName(text); break;
    }
}
