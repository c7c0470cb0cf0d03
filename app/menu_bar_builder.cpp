#include "app/menu_bar_builder.h"

#include <QMenu>
#include <QMenuBar>

namespace {

QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), text.size()); }

}  // namespace

MenuBarActions::MenuBarActions(QMenuBar* bar, std::function<void(zk::MenuCommand)> run) {
    auto add = [&](QAction* action, std::string_view name, zk::MenuCommand command) {
        action->setObjectName(Latin1(name));
        const bool checkable = zk::MenuCheck(zk::SettingsMenu{}, command).has_value();
        action->setCheckable(checkable);
        // The core inverts the mark itself; the action only reports the choice.
        QObject::connect(action, &QAction::triggered, bar, [run, command] { run(command); });
        actions_.insert(static_cast<int>(command), action);
    };
    for (const zk::MenuBarEntry& entry : zk::MenuBar) {
        if (entry.items.empty()) {
            add(bar->addAction(Latin1(entry.caption)), entry.name, entry.command);
            continue;
        }
        QMenu* menu = bar->addMenu(Latin1(entry.caption));
        menu->setObjectName(Latin1(entry.name));
        for (const zk::MenuItemEntry& item : entry.items) {
            if (item.separatorBefore) menu->addSeparator();
            QAction* action = menu->addAction(Latin1(item.caption));
            if (!item.shortcut.empty()) {
                action->setShortcut(QKeySequence(Latin1(item.shortcut)));
                // The shortcuts work from every control of the window.
                action->setShortcutContext(Qt::WindowShortcut);
            }
            add(action, item.name, item.command);
        }
    }
}

void MenuBarActions::ShowEnabled(bool canStepBack) {
    for (auto it = actions_.begin(); it != actions_.end(); ++it)
        it.value()->setEnabled(zk::MenuEnabled(canStepBack, static_cast<zk::MenuCommand>(it.key())));
}

void MenuBarActions::ShowChecks(const zk::SettingsMenu& menu) {
    for (auto it = actions_.begin(); it != actions_.end(); ++it) {
        const auto check = zk::MenuCheck(menu, static_cast<zk::MenuCommand>(it.key()));
        if (!check) continue;
        const QSignalBlocker block(it.value());
        it.value()->setChecked(*check);
    }
}
