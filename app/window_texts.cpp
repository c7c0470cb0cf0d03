/*
 * Keeps each widget with its role and German source, so that Retranslate can run every entry
 * through the same Show as Set did.
 */
#include "app/window_texts.h"

#include <QLabel>

#include "display/ui_text.h"

void WindowTexts::Set(QWidget* widget, Role role, const char* german) {
    // Only the pointer to the German text is stored, so the text must outlive this object, as a
    // literal does.
    entries_.push_back({widget, role, german});
    Show(entries_.back());
}

void WindowTexts::Retranslate() const {
    for (const Entry& entry : entries_) Show(entry);
}

void WindowTexts::Show(const Entry& entry) {
    // The QPointer turns null when its widget is destroyed.
    if (!entry.widget) return;
    const QString text = WindowText(entry.german);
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
