/*
 * Turns language codes from the command line or the settings into a Language, and picks the
 * translations and help file for it. Both sources go through LanguageFromCode, so they accept the
 * same codes. The two loaders complement each other: each refuses the language the other serves.
 */
#include "app/language.h"

#include <QSettings>
#include <QLibraryInfo>
#include <QTranslator>

#include "files/help_file.h"

namespace {

constexpr std::string_view Option = "--lang";
constexpr char SettingKey[] = "language";

// Folds only A to Z, whatever the locale; other bytes must match exactly.
bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

std::optional<Language> LanguageFromCode(std::string_view code) {
    if (SameLetters(code, "de")) return Language::German;
    if (SameLetters(code, "en")) return Language::English;
    return std::nullopt;
}

const char* LanguageCode(Language language) { return language == Language::English ? "en" : "de"; }

LanguageOption TakeLanguageOption(const std::vector<std::string>& args) {
    LanguageOption option;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::optional<std::string> code;
        if (arg == Option) {
            // The next argument is taken as the code whatever it looks like. With none left, code
            // stays empty and the error below is set.
            if (i + 1 < args.size()) code = args[++i];
        } else if (arg.starts_with(std::string(Option) + "=")) {
            // For "--lang=en" this cuts after seven characters and leaves "en"; "--lang=" leaves
            // an empty code, which is an error too.
            code = arg.substr(Option.size() + 1);
        } else {
            option.rest.push_back(arg);
            continue;
        }
        if (!code || code->empty()) {
            option.error = "--lang needs a language: de (German) or en (English)";
        } else if (const auto language = LanguageFromCode(*code)) {
            option.language = language;
        } else {
            // An error stays set even if a later option is good, so callers must check it before
            // using language.
            option.error = "unknown language \"" + *code + "\" for --lang: use de (German) or en (English)";
        }
    }
    return option;
}

Language RememberedLanguage(const QSettings& settings) {
    const QString code = settings.value(QLatin1String(SettingKey)).toString();
    // A setting never written reads as an empty string, which matches no code and so gives German.
    return LanguageFromCode(code.toStdString()).value_or(Language::German);
}

void RememberLanguage(QSettings& settings, Language language) {
    settings.setValue(QLatin1String(SettingKey), QLatin1String(LanguageCode(language)));
}

bool LoadTranslation(QTranslator& translator, Language language) {
    if (language != Language::English) return false;
    return translator.load(QStringLiteral(":/translations/zelkotra_en.qm"));
}

bool LoadToolkitTranslation(QTranslator& translator, Language language) {
    if (language != Language::German) return false;
    // QTranslator tries the name with ".qm" appended, so the suffix is left out.
    return translator.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

std::string_view HelpFileFor(Language language) {
    return language == Language::English ? zk::EnglishHelpFileName : zk::HelpFileName;
}
