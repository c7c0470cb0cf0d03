#include "machine/breakpoints.h"

#include "machine/hex.h"
#include "machine/text_template.h"
#include "machine/texts.h"

namespace zk {

std::string BreakText(const BreakStop& stop) {
    switch (stop.kind) {
        case BreakStop::Kind::Row: return FillText(text::BreakAtRow, {ByteToHex(stop.value)});
        case BreakStop::Kind::Address: return FillText(text::BreakAtAddress, {ByteToHex(stop.value)});
        case BreakStop::Kind::None: break;
    }
    return {};
}

}  // namespace zk
