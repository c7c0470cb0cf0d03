#pragma once
// The window's own texts (labels, hints, accessible names): each kept with
// its German source, so that it is shown in the language chosen and shown
// anew when the language changes.
#include <QPointer>
#include <QWidget>
#include <vector>

class WindowTexts {
public:
    enum class Role { LabelCaption, Hint, AccessibleName };

    // Shows the text now and keeps it.
    void Set(QWidget* widget, Role role, const char* german);
    // Shows every text kept in the language now installed.
    void Retranslate() const;

private:
    struct Entry {
        QPointer<QWidget> widget;
        Role role;
        const char* german;
    };
    static void Show(const Entry& entry);

    std::vector<Entry> entries_;
};
