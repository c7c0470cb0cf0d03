#pragma once
// The menu bar built from the core's table: captions with access keys,
// shortcut keys, check marks read from the core's settings; and last in
// "&Einstellungen", after a line, the window's own check item "English".
#include <QAction>
#include <QHash>
#include <functional>
#include <string_view>
#include <vector>

#include "machine/controls.h"
#include "shell/menu_bar.h"

class QMenuBar;

class MenuBarActions {
public:
    // Builds the entries into bar; choosing an item of the table runs
    // run(command). The "English" item only reports its choice (EnglishItem).
    MenuBarActions(QMenuBar* bar, std::function<void(zk::MenuCommand)> run);

    // Puts the check marks of "&Einstellungen" as the core holds them.
    void ShowChecks(const zk::SettingsMenu& menu);
    // Enables the items that can be chosen now.
    void ShowEnabled(bool canStepBack);
    // The check mark of "English".
    void ShowLanguage(bool english);
    // Every caption in the language now installed.
    void Retranslate();

    QAction* EnglishItem() const { return english_; }

private:
    QHash<int, QAction*> actions_;
    // Every entry and item of the table with its caption.
    std::vector<std::pair<QAction*, std::string_view>> captions_;
    QAction* english_ = nullptr;
};
