#pragma once
// What zelkotra-run prints: the trace line of a cycle and the final state, as
// one JSON object or as a short summary for people. Texts of the core are
// Windows-1252 and are printed as UTF-8.
#include <cstdint>
#include <string>

#include "machine/breakpoints.h"
#include "machine/machine.h"

namespace zk::runner {

// One cycle after its bus clock: cycle number, store row executed, its gates,
// AL (as the ALU clock computed it), registers, sign flag and the row's comment.
std::string TraceLine(const Machine& machine, int al);

// The final state on one line, with the keys AX, BX, IP, OP, AR, DR, AL, SF,
// MicroAddr, halted, cycles, limit, break (only when the run stopped at a
// breakpoint: {"row": "1A"} or {"address": "0C"}) and ram.
std::string FinalJson(const Machine& machine, bool limit, const BreakStop& stop = {});

// The same for people, a few lines ending with a dump of the RAM.
std::string FinalSummary(const Machine& machine, bool limit, const BreakStop& stop = {});

}  // namespace zk::runner
