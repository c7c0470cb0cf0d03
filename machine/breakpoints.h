#pragma once
// Breakpoints of a run: store rows the run stops before, and instruction
// addresses it stops at when an instruction is about to be fetched (the next
// row is 00 and IP holds the address). They belong to the session, not to the
// machine: no file holds them and a copy of the machine does not carry them.
#include <bitset>
#include <string>

#include "machine/machine.h"
#include "machine/shown_text.h"

namespace zk {

struct Breakpoints {
    std::bitset<256> rows;
    std::bitset<256> addresses;
    bool any() const { return rows.any() || addresses.any(); }
    bool operator==(const Breakpoints&) const = default;
};

// Why a run stopped at a breakpoint, if it did.
struct BreakStop {
    enum class Kind { None, Row, Address };
    Kind kind = Kind::None;
    int value = 0;  // the store row or the instruction address
    explicit operator bool() const { return kind != Kind::None; }
    bool operator==(const BreakStop&) const = default;
};

inline int NextRow(const Machine& m) { return RowAt(m.MicroAddr); }

// After a cycle of a run that goes on to store row `row` with IP at ip: the
// breakpoint that ends the run here. A marked row comes first; a marked
// address counts only where the next instruction is fetched.
inline BreakStop BreakAt(const Breakpoints& marks, int row, int ip) {
    if (marks.rows[row]) return {BreakStop::Kind::Row, row};
    ip &= 0xFF;
    if (row == 0 && marks.addresses[ip]) return {BreakStop::Kind::Address, ip};
    return {};
}
inline BreakStop BreakBefore(const Breakpoints& marks, const Machine& m) {
    return BreakAt(marks, NextRow(m), m.Regs[IP]);
}

// "Haltepunkt: Zeile 1A", "Haltepunkt: Adresse 0C", or empty.
ShownText BreakText(const BreakStop& stop);

}  // namespace zk
