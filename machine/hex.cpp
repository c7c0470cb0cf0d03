/*
 * Reads and writes hexadecimal text, with DigitValue alone deciding what counts as a digit.
 * Unreadable text gives 0, so only IsHexNumber tells it from a real zero.
 */
#include "machine/hex.h"

namespace zk {

namespace {
int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

bool IsHexNumber(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (DigitValue(c) < 0) return false;
    return true;
}

int HexToByte(std::string_view text) {
    if (!IsHexNumber(text)) return 0;
    int value = 0;
    // Masking at each digit keeps the last two: "1FF" goes 01, 1F, FF.
    for (char c : text) value = ((value << 4) | DigitValue(c)) & 0xFF;
    return value;
}

std::string ByteToHex(int value) {
    static constexpr char digits[] = "0123456789ABCDEF";
    // Unsigned, so the shift brings in zeros and the loop ends for negative values too.
    unsigned v = static_cast<unsigned>(value);
    std::string out;
    do {
        out.insert(out.begin(), digits[v & 0xF]);
        v >>= 4;
    } while (v != 0);
    if (out.size() < 2) out.insert(out.begin(), '0');
    return out;
}

std::string NormalizeHex(std::string_view text) { return ByteToHex(HexToByte(text) & 0xFF); }

}  // namespace zk
