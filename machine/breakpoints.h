#pragma once
// Breakpoints of a run: store rows the run stops before, and instruction
// addresses it stops at when an instruction is about to be fetched (the next
// row is 00 and IP holds the address). They belong to the session, not to the
// machine: no file holds them and a copy of the machine does not carry them.
#include <bitset>
#include <string>

#include "machine/machine.h"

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

// The store row the sequencer runs next (an address past FF starts at row 00).
inline int NextRow(const Machine& m) { return m.MicroAddr >= 1 && m.MicroAddr <= 255 ? m.MicroAddr - 1 : 0; }

// After a cycle of a run that goes on: the breakpoint that ends the run here.
// A marked row comes first; a marked address counts only where the next
// instruction is fetched.
BreakStop BreakBefore(const Breakpoints& marks, const Machine& m);

// "Haltepunkt: Zeile 1A", "Haltepunkt: Adresse 0C", or empty.
std::string BreakText(const BreakStop& stop);

}  // namespace zk
