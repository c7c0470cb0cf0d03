#include "web/web_texts.h"

#include <vector>

#include "machine/cp1252.h"

namespace web {

std::string CoreTexts::Translated(const std::string& utf8) const {
    const auto it = table_.find(utf8);
    return it == table_.end() ? utf8 : it->second;
}

std::string CoreTexts::Shown(const zk::ShownText& text) const {
    std::vector<std::string> pieces;
    for (const std::string& piece : text.pieces) pieces.push_back(zk::Cp1252ToUtf8(piece));
    // The template's "%n" are ASCII, so the UTF-8 translation is filled as it is.
    return zk::FillText(Translated(zk::Cp1252ToUtf8(text.templ)), pieces);
}

std::string CoreTexts::Template(const char* cp1252) const {
    std::string bytes;
    zk::Utf8ToCp1252(Translated(zk::Cp1252ToUtf8(cp1252)), bytes, '?');
    return bytes;
}

}  // namespace web
