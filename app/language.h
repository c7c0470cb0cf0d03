#pragma once
// The language of the window: German, the core's own, or English through
// the translation built into the program. Chosen with "--lang CODE" for one
// start, or in the menu, which is remembered for the next starts.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QSettings;
class QTranslator;

enum class Language { German, English };

// "de" or "en" (any letter case), else nothing.
std::optional<Language> LanguageFromCode(std::string_view code);
const char* LanguageCode(Language language);

// "--lang CODE" or "--lang=CODE" taken out of the command line's arguments
// (the last one counts). A missing or unknown code leaves error set.
struct LanguageOption {
    std::optional<Language> language;
    std::vector<std::string> rest;  // the other arguments, in their order
    std::string error;
};
LanguageOption TakeLanguageOption(const std::vector<std::string>& args);

// The language the menu chose last; German when none was chosen or the
// setting holds no known code.
Language RememberedLanguage(const QSettings& settings);
void RememberLanguage(QSettings& settings, Language language);

// Loads the translation of a language other than German; false when the
// program holds none for it.
bool LoadTranslation(QTranslator& translator, Language language);

// Loads the toolkit's own translation of its texts (standard buttons, the
// file dialog, text menus) into the language, from the system's Qt
// translations (Debian qt6-translations-l10n); false when it is English,
// the toolkit's own, or the system has none.
bool LoadToolkitTranslation(QTranslator& translator, Language language);

// The help file's name for the language.
std::string_view HelpFileFor(Language language);
