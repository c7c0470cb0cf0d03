#pragma once
// The core's texts as the page shows them: Windows-1252 bytes turned into
// UTF-8 and translated into the language chosen. A text the core filled from
// one of its templates shows as the template's translation with the same
// pieces, as in the desktop window.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace web {

class CoreTexts {
public:
    // German source text (UTF-8) to its translation; empty: German.
    void SetTranslations(std::map<std::string, std::string> translations) { table_ = std::move(translations); }
    std::string Shown(std::string_view cp1252) const;
    // A template of the core's (Windows-1252) translated and filled with
    // its pieces (Windows-1252).
    std::string Filled(std::string_view templ, const std::vector<std::string>& cp1252Pieces) const;
    // A template of the core translated, in the core's Windows-1252 (for the
    // core's line makers, machine/protocol_lines.h).
    std::string Template(const char* cp1252) const;

private:
    std::string Translated(const std::string& utf8) const;
    std::map<std::string, std::string> table_;
};

}  // namespace web
