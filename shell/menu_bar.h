#pragma once
// The main window's menu bar: entries, items, captions with their "&" access
// keys, shortcut keys, and which items carry a check mark. The window builds
// its menus from this table and runs the command of each item.
#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace zk {

// Check marks of the "&Einstellungen" menu.
struct SettingsMenu {
    bool bus8 = false;    // "&Bus-8-Bit"
    bool hints = false;   // "&Hints"
    bool konfl = false;   // "&Konfliktfrei"
    bool pfeil = false;   // "Ohne &Pfeile"
    bool torKz = false;   // "&Tor statt Kreuz"
};

enum class MenuCommand {
    LoadRam, LoadMps, SaveRam, SaveMps, PrnRam, PrnMps, ClrRam, ClrMps, SavePicture, Ende,
    Bus8, Hints, Konfl, Pfeil, TorKz,
    ClrReg,
    StepBack,
    ClrBreaks,
    Info, Hilf,
    MpsText,
    ProgramText,
    Restart,
    Protocol,
    CheckExercise,
};

struct MenuItemEntry {
    std::string_view name;      // MeLoadRam, ...
    std::string_view caption;
    std::string_view shortcut;  // "F3", or empty
    MenuCommand command;
    bool separatorBefore = false;
};

struct MenuBarEntry {
    std::string_view name;
    std::string_view caption;
    std::span<const MenuItemEntry> items;  // empty: the entry itself is the command
    MenuCommand command = MenuCommand::ClrReg;
};

inline constexpr std::array<MenuItemEntry, 10> DateiItems = {{
    {"MeLoadRam", "&Load RAM", "F3", MenuCommand::LoadRam},
    {"MeLoadMps", "L&oad MPS", "F4", MenuCommand::LoadMps},
    {"MeSaveRam", "&SaveRAM", "F5", MenuCommand::SaveRam},
    {"MeSaveMps", "S&aveMPS", "F6", MenuCommand::SaveMps},
    {"MePrnRam", "Print RAM", "F7", MenuCommand::PrnRam},
    {"MePrnMps", "Print MPS", "F8", MenuCommand::PrnMps},
    {"MeClrRam", "ClearRAM", "F9", MenuCommand::ClrRam},
    {"MeClrMps", "ClearMPS", "F10", MenuCommand::ClrMps},
    {"MeSaveBild", "&Bild speichern...", "", MenuCommand::SavePicture, true},
    {"MeEnde", "&Ende", "", MenuCommand::Ende, true},
}};
inline constexpr std::array<MenuItemEntry, 5> EinstellItems = {{
    {"MeBus_8", "&Bus-8-Bit", "", MenuCommand::Bus8},
    {"MeHints", "&Hints", "", MenuCommand::Hints},
    {"MeKonfl", "&Konfliktfrei", "", MenuCommand::Konfl},
    {"MePfeil", "Ohne &Pfeile", "", MenuCommand::Pfeil},
    {"MeTorKz", "&Tor statt Kreuz", "", MenuCommand::TorKz},
}};
// Ctrl+Z, Ctrl+R and Ctrl+L are taken by the key hook from every control.
inline constexpr std::array<MenuItemEntry, 5> AblaufItems = {{
    {"MeZurueck", "Schritt &zur\xFC" "ck", "Ctrl+Z", MenuCommand::StepBack},
    {"MeClrBreaks", "&Haltepunkte l\xF6" "schen", "", MenuCommand::ClrBreaks},
    {"MeNeustart", "&Neustart", "Ctrl+R", MenuCommand::Restart, true},
    {"MeProtokoll", "&Protokoll", "Ctrl+L", MenuCommand::Protocol},
    {"MeAufgabe", "&Aufgabe pr\xFC" "fen...", "", MenuCommand::CheckExercise, true},
}};
inline constexpr std::array<MenuItemEntry, 2> HilfeItems = {{
    {"MeInfo", "Info", "", MenuCommand::Info},
    {"MeHilf", "&Hilfe", "F1", MenuCommand::Hilf},
}};

inline constexpr std::array<MenuBarEntry, 7> MenuBar = {{
    {"MeDatei", "&Datei", DateiItems},
    {"MeEinstell", "&Einstellungen", EinstellItems},
    {"MeClrReg", "&ClearRegister", {}, MenuCommand::ClrReg},
    {"MeAblauf", "Abla&uf", AblaufItems},
    // The two text windows; also Ctrl+M and Ctrl+G, which the key hook takes
    // from every control.
    {"MeMpsText", "Mi&kroprogramm als Text", {}, MenuCommand::MpsText},
    {"MeProgText", "Pro&gramm als Text", {}, MenuCommand::ProgramText},
    {"MeHilfe", "&Hilfe", HilfeItems},
}};

// Whether an item can be chosen now; canStepBack: the history has a point.
inline bool MenuEnabled(bool canStepBack, MenuCommand command) {
    return command != MenuCommand::StepBack || canStepBack;
}

// The check mark an item shows, or nothing for an item without one.
inline std::optional<bool> MenuCheck(const SettingsMenu& menu, MenuCommand command) {
    switch (command) {
        case MenuCommand::Bus8: return menu.bus8;
        case MenuCommand::Hints: return menu.hints;
        case MenuCommand::Konfl: return menu.konfl;
        case MenuCommand::Pfeil: return menu.pfeil;
        case MenuCommand::TorKz: return menu.torKz;
        default: return std::nullopt;
    }
}

}  // namespace zk
