/*
 * Pads, cuts and cleans listing text by counting bytes, so columns are right only for one-byte
 * characters.
 */
#include "files/listing_text.h"

namespace zk {

void AppendLeft(std::string& line, std::string_view text, std::size_t width) {
    line += text;
    if (text.size() < width) line.append(width - text.size(), ' ');
}

void AppendRight(std::string& line, std::string_view text, std::size_t width) {
    if (text.size() < width) line.append(width - text.size(), ' ');
    line += text;
}

std::string_view Columns(std::string_view line, std::size_t first, std::size_t count) {
    // substr throws when the start lies past the end, so a short line is answered here.
    if (first >= line.size()) return {};
    return line.substr(first, count);
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::string WithoutControls(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Where char is signed, bytes from 0x80 up would otherwise compare below 0x20 and be
        // blanked.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) c = ' ';
    }
    return out;
}

}  // namespace zk
