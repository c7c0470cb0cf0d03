#pragma once
// The menu bar built from the core's table: captions with access keys,
// shortcut keys, check marks read from the core's settings.
#include <QAction>
#include <QHash>
#include <functional>

#include "machine/controls.h"
#include "machine/menu_bar.h"

class QMenuBar;

class MenuBarActions {
public:
    // Builds the entries into bar; choosing an item runs run(command).
    MenuBarActions(QMenuBar* bar, std::function<void(zk::MenuCommand)> run);

    // Puts the check marks of "&Einstellungen" as the core holds them.
    void ShowChecks(const zk::SettingsMenu& menu);
    // Enables the items that can be chosen now.
    void ShowEnabled(bool canStepBack);

    QAction* Action(zk::MenuCommand command) const { return actions_.value(static_cast<int>(command)); }

private:
    QHash<int, QAction*> actions_;
};
