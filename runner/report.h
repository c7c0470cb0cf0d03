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

// How the presses ended, taken before any step back: a step back changes the
// state printed but not what the run did.
struct RunOutcome {
    bool limit = false;           // the cycle bound ended the run
    BreakStop stop;               // the breakpoint the last press stopped at
    std::uint64_t cycles = 0;     // ALU clocks the run ran
    bool halted = false;          // the run ended in a halt
    std::uint64_t steppedBack = 0;  // points stepped back afterwards
};

// The final state on one line, with the keys AX, BX, IP, OP, AR, DR, AL, SF,
// MicroAddr, halted, cycles (of the state), limit, break (only when the run
// stopped at a breakpoint: {"row": "1A"} or {"address": "0C"}) and ram.
std::string FinalJson(const Machine& machine, const RunOutcome& run);

// The same for people, a few lines ending with a dump of the RAM; after steps
// back the cycle line also says how the run itself ended.
std::string FinalSummary(const Machine& machine, const RunOutcome& run);

}  // namespace zk::runner
