#include "web/web_texts.h"

#include <vector>

#include "machine/cp1252.h"
#include "machine/text_template.h"
#include "machine/texts.h"

namespace web {

std::string CoreTexts::Translated(const std::string& utf8) const {
    const auto it = table_.find(utf8);
    return it == table_.end() ? utf8 : it->second;
}

std::string CoreTexts::Shown(std::string_view cp1252) const {
    const std::string utf8 = zk::Cp1252ToUtf8(cp1252);
    if (table_.empty() || table_.count(utf8)) return Translated(utf8);
    for (const char* templ : zk::text::Templates) {
        const auto pieces = zk::MatchText(templ, cp1252);
        if (pieces) return Filled(templ, *pieces);
    }
    return utf8;
}

std::string CoreTexts::Filled(std::string_view templ, const std::vector<std::string>& cp1252Pieces) const {
    std::vector<std::string> utf8Pieces;
    for (const std::string& piece : cp1252Pieces) utf8Pieces.push_back(zk::Cp1252ToUtf8(piece));
    // The template's "%n" are ASCII, so the core fills the UTF-8 translation.
    return zk::FillText(Translated(zk::Cp1252ToUtf8(templ)), utf8Pieces);
}

std::string CoreTexts::Template(const char* cp1252) const {
    std::string bytes;
    zk::Utf8ToCp1252(Translated(zk::Cp1252ToUtf8(cp1252)), bytes, '?');
    return bytes;
}

}  // namespace web
