#pragma once
// The core's texts as the page shows them: a template translated into the
// language chosen and filled with its pieces, Windows-1252 turned into
// UTF-8, as in the desktop window.
#include <map>
#include <string>

#include "machine/shown_text.h"

namespace web {

class CoreTexts {
public:
    // German source text (UTF-8) to its translation; empty: German.
    void SetTranslations(std::map<std::string, std::string> translations) { table_ = std::move(translations); }
    // The text in UTF-8.
    std::string Shown(const zk::ShownText& text) const;
    // A template of the core translated, in the core's Windows-1252 (for the
    // core's line makers, machine/protocol_lines.h).
    std::string Template(const char* cp1252) const;

private:
    std::string Translated(const std::string& utf8) const;
    std::map<std::string, std::string> table_;
};

}  // namespace web
