/*
 * Checks text as it is typed: bad input is reported to the host, and the answer true tells the
 * caller to put the replacement into the field. Empty text and a single valid digit pass
 * untouched, so typing can go on.
 */
#include "machine/hex_input.h"

#include "machine/hex.h"
#include "machine/texts.h"

namespace zk {

bool IsBadHex(Host& host, const std::string& text) {
    if (text.empty() || IsHexNumber(text)) return false;
    host.message(text::BadInput);
    return true;
}

bool IsBadGateMark(Host& host, const std::string& text) {
    // Unlike in IsBadHex, empty text is bad here.
    if (text.size() == 1) return false;
    host.message(text::BadInput);
    return true;
}

bool CheckHexInput(Host& host, const std::string& text, std::string& replacement) {
    if (IsBadHex(host, text)) {
        // Only the last character goes: "1G" becomes "1". IsBadHex has ruled out empty text.
        replacement = text.substr(0, text.size() - 1);
        return true;
    }
    if (text.size() == 2) {
        replacement = NormalizeHex(text);
        return true;
    }
    return false;
}

bool CheckHexCellInput(Host& host, const std::string& text, std::string& replacement) {
    if (text.size() <= 2) return CheckHexInput(host, text, replacement);
    host.message(text::BadInput);
    // One character more than two is removed; a longer paste keeps the valid
    // start of its first two.
    replacement = text.substr(0, 2);
    while (!replacement.empty() && !IsHexNumber(replacement)) replacement.pop_back();
    // "abc" ends as "AB", "1G5" as "1".
    if (replacement.size() == 2) replacement = NormalizeHex(replacement);
    return true;
}

}  // namespace zk
