/*
 * Turns the reason a run stopped into a message text with the row or address in hex, or an empty
 * text without a stop.
 */
#include "machine/breakpoints.h"

#include "machine/hex.h"
#include "machine/shown_text.h"
#include "machine/texts.h"

namespace zk {

ShownText BreakText(const BreakStop& stop) {
    switch (stop.kind) {
        case BreakStop::Kind::Row: return {text::BreakAtRow, {ByteToHex(stop.value)}};
        case BreakStop::Kind::Address: return {text::BreakAtAddress, {ByteToHex(stop.value)}};
        case BreakStop::Kind::None: break;
    }
    return {};
}

}  // namespace zk
