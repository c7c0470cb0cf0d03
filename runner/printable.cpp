/*
 * Reads bytes as UTF-8, one sequence at a time, to test them or make them fit to print. SequenceAt
 * checks and decodes in one go, and its length moves the loops on. Where it gives 0, IsUtf8 ends
 * with false, HasControl steps over one byte, and Printable escapes that byte.
 */
#include "runner/printable.h"

#include <cstdint>
#include <cstdio>

namespace zk::runner {

namespace {

// The length of the valid UTF-8 sequence at i, 0 when the byte there begins
// none; code gets its code point.
std::size_t SequenceAt(std::string_view bytes, std::size_t i, char32_t& code) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t min = 0;
    // C0 and C1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, min = 0x80, code = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, min = 0x800, code = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, min = 0x10000, code = lead & 0x07;
    else
        return 0;
    // A sequence cut off by the end must not be read past it.
    if (i + length > bytes.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // Rejects overlong forms, surrogates and values past the Unicode range: E0 80 80 decodes to 0,
    // below the least value 0x800 for three bytes.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

bool IsControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code < 0xA0); }

void AppendEscape(std::string& out, unsigned char byte) {
    // Backslash, x, two digits and the closing zero.
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\x%02X", byte);
    out += escape;
}

}  // namespace

bool IsUtf8(std::string_view bytes) {
    char32_t code = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = SequenceAt(bytes, i, code);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

bool HasControl(std::string_view utf8) {
    char32_t code = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t length = SequenceAt(utf8, i, code);
        if (length == 0) {
            ++i;
            continue;
        }
        if (IsControl(code)) return true;
        i += length;
    }
    return false;
}

std::string Printable(std::string_view bytes, std::size_t maxChars) {
    std::string out;
    std::size_t chars = 0;
    char32_t code = 0;
    for (std::size_t i = 0; i < bytes.size(); ++chars) {
        // Tested only while bytes remain, so a text of exactly maxChars characters gets no
        // ellipsis.
        if (chars == maxChars) return out + "\xE2\x80\xA6";  // …
        const std::size_t length = SequenceAt(bytes, i, code);
        if (length == 0) {
            AppendEscape(out, static_cast<unsigned char>(bytes[i++]));
        } else if (IsControl(code)) {
            // U+0085 is the bytes C2 85 and becomes \xC2\x85, yet counts as one character.
            for (std::size_t k = 0; k < length; ++k) AppendEscape(out, static_cast<unsigned char>(bytes[i + k]));
            i += length;
        } else {
            out.append(bytes.substr(i, length));
            i += length;
        }
    }
    return out;
}

}  // namespace zk::runner
