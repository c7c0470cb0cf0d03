/*
 * Walks bytes one UTF-8 sequence at a time, with a length of 0 from Utf8SequenceAt marking a byte
 * that starts no valid sequence. IsUtf8 stops there, HasControl steps over it, and Printable
 * escapes it.
 */
#include "grading/printable.h"

#include "machine/utf8.h"

#include <cstdint>
#include <cstdio>

namespace zk {

namespace {

bool IsControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code < 0xA0); }

void AppendEscape(std::string& out, unsigned char byte) {
    // Four characters such as \x1B and the terminating zero.
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\x%02X", byte);
    out += escape;
}

}  // namespace

bool IsUtf8(std::string_view bytes) {
    char32_t code = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = Utf8SequenceAt(bytes, i, code);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

bool HasControl(std::string_view utf8) {
    char32_t code = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t length = Utf8SequenceAt(utf8, i, code);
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
        // Tested before the next character is read, so a text of exactly maxChars characters gets
        // no ellipsis.
        if (chars == maxChars) return out + "\xE2\x80\xA6";  // …
        const std::size_t length = Utf8SequenceAt(bytes, i, code);
        if (length == 0) {
            AppendEscape(out, static_cast<unsigned char>(bytes[i++]));
        } else if (IsControl(code)) {
            // Every byte of the sequence is escaped, yet it counts as one character: U+0085
            // becomes \xC2\x85.
            for (std::size_t k = 0; k < length; ++k) AppendEscape(out, static_cast<unsigned char>(bytes[i + k]));
            i += length;
        } else {
            out.append(bytes.substr(i, length));
            i += length;
        }
    }
    return out;
}

}  // namespace zk
