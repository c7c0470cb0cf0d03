/*
 * Turns the core's menu table into Qt actions and keeps them in step with the core. The
 * constructor fills two collections: actions_, by command, serves the check marks and the
 * enabling, and captions_ serves a change of language. A chosen item goes out through the run
 * callback; the state comes back through the Show methods.
 */
#include "app/menu_bar_builder.h"

#include <QMenu>
#include <QMenuBar>

#include "display/ui_text.h"

namespace {

QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), text.size()); }

// The language item's caption is the language's own name in every language,
// so that a reader of either finds it.
constexpr char EnglishCaption[] = "English";
// Must equal an entry name in the core's table: english_ is made only at that entry, and
// ShowLanguage needs it.
constexpr std::string_view LanguageMenu = "MeEinstell";

}  // namespace

MenuBarActions::MenuBarActions(QMenuBar* bar, std::function<void(zk::MenuCommand)> run) {
    auto add = [&](QAction* action, std::string_view name, std::string_view caption, zk::MenuCommand command) {
        action->setObjectName(Latin1(name));
        // Only whether a mark exists counts here, so default settings do; ShowChecks puts the real
        // value later.
        const bool checkable = zk::MenuCheck(zk::SettingsMenu{}, command).has_value();
        action->setCheckable(checkable);
        // The core inverts the mark itself; the action only reports the choice.
        QObject::connect(action, &QAction::triggered, bar, [run, command] { run(command); });
        actions_.insert(static_cast<int>(command), action);
        // Keeps a view, not a copy, so the table's text must outlive this object.
        captions_.emplace_back(action, caption);
    };
    for (const zk::MenuBarEntry& entry : zk::MenuBar) {
        // An entry without items becomes an action directly on the bar and runs its own command.
        if (entry.items.empty()) {
            add(bar->addAction(CoreText(entry.caption)), entry.name, entry.caption, entry.command);
            continue;
        }
        QMenu* menu = bar->addMenu(CoreText(entry.caption));
        menu->setObjectName(Latin1(entry.name));
        // A menu's title belongs to its menuAction, so Retranslate can treat menus and items
        // alike.
        captions_.emplace_back(menu->menuAction(), entry.caption);
        for (const zk::MenuItemEntry& item : entry.items) {
            if (item.separatorBefore) menu->addSeparator();
            QAction* action = menu->addAction(CoreText(item.caption));
            if (!item.shortcut.empty()) {
                action->setShortcut(QKeySequence(Latin1(item.shortcut)));
                // The shortcuts work from every control of the window.
                action->setShortcutContext(Qt::WindowShortcut);
            }
            add(action, item.name, item.caption, item.command);
        }
        if (entry.name == LanguageMenu) {
            menu->addSeparator();
            // Entered in neither collection, so the loops over the core's commands and captions
            // leave it alone.
            english_ = menu->addAction(QString::fromLatin1(EnglishCaption));
            english_->setObjectName(QStringLiteral("MeEnglish"));
            english_->setCheckable(true);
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
        // setChecked would emit toggled; blocked, a mark put by the core cannot pass for a user's
        // choice.
        const QSignalBlocker block(it.value());
        it.value()->setChecked(*check);
    }
}

void MenuBarActions::ShowLanguage(bool english) {
    const QSignalBlocker block(english_);
    english_->setChecked(english);
}

void MenuBarActions::Retranslate() {
    // Starts from the table's caption, not the text shown, so languages can change repeatedly.
    for (const auto& [action, caption] : captions_) action->setText(CoreText(caption));
}
