#include "machine/breakpoints.h"

#include "machine/hex.h"
#include "machine/text_template.h"
#include "machine/texts.h"

namespace zk {

BreakStop BreakBefore(const Breakpoints& marks, const Machine& m) {
    const int row = NextRow(m);
    if (marks.rows[row]) return {BreakStop::Kind::Row, row};
    const int ip = m.Regs[IP] & 0xFF;
    if (row == 0 && marks.addresses[ip]) return {BreakStop::Kind::Address, ip};
    return {};
}

std::string BreakText(const BreakStop& stop) {
    switch (stop.kind) {
        case BreakStop::Kind::Row: return FillText(text::BreakAtRow, {ByteToHex(stop.value)});
        case BreakStop::Kind::Address: return FillText(text::BreakAtAddress, {ByteToHex(stop.value)});
        case BreakStop::Kind::None: break;
    }
    return {};
}

}  // namespace zk
