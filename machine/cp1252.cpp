/*
 * Converts text between Windows-1252 and UTF-8 one character at a time, with one table serving
 * both directions. Towards UTF-8, each byte becomes a code point that is then encoded. Towards
 * Windows-1252, each sequence is decoded and its code point searched in the same table. ByteOf
 * undoes CodePoint for every byte value.
 */
#include "machine/cp1252.h"

#include <array>
#include <cstdint>

#include "machine/utf8.h"

namespace zk {

namespace {
// Code points of the bytes 80..9F; the rest of the bytes equal their code point.
constexpr std::array<char32_t, 32> High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CodePoint(unsigned char b) { return (b >= 0x80 && b < 0xA0) ? High[b - 0x80] : b; }

// Three bytes are enough, as the largest code point in the table is 0x2122. Byte 80 is 0x20AC and
// becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

int ByteOf(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    // Code points 80..9F also end up here: 0x81 is in the table and gives 81, 0x80 is not and
    // gives -1.
    for (int i = 0; i < 32; ++i)
        if (High[i] == c) return 0x80 + i;
    return -1;
}
}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char b : bytes) AppendUtf8(out, CodePoint(static_cast<unsigned char>(b)));
    return out;
}

bool Utf8ToCp1252(std::string_view utf8, std::string& out, char standIn) {
    // Cleared before the input is read, so utf8 must not be a view of out.
    out.clear();
    bool complete = true;
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t c = 0;
        const std::size_t len = Utf8SequenceAt(utf8, i, c);
        if (len == 0) {
            complete = false;
            if (standIn) out += standIn;
            ++i;
            continue;
        }
        i += len;
        const int b = ByteOf(c);
        if (b < 0) {
            complete = false;
            if (standIn) out += standIn;
            continue;
        }
        out += static_cast<char>(b);
    }
    return complete;
}

}  // namespace zk
