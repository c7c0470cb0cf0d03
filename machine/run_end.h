#pragma once
// What ends a run of cycles after a bus clock, on plain values, for the run
// loop one step at a time and for the batched run alike.
#include <cstdint>
#include <limits>

#include "machine/breakpoints.h"
#include "machine/cycle_rules.h"

namespace zk {

struct RunEnd {
    int runMode = HaltRun;
    const Breakpoints* breaks = nullptr;  // null while none is marked
    std::uint64_t cycleBound = std::numeric_limits<std::uint64_t>::max();

    // With MicroAddr after the bus clock, the halt flag of the row just run,
    // the cycles run in all and IP. First the run mode's test ("1 Befehl": the
    // next row is 00, the follow-up wrapped or a halt; "bis Halt": a halt or
    // the wrap; otherwise the one cycle), then, where the run would go on, the
    // breakpoints, and last the bound on the cycles, as Stop pressed then.
    RunVerdict After(int microAddr, bool halted, std::uint64_t cycles, int ip) const {
        bool ends = true;
        switch (runMode) {
            case InstructionRun: ends = microAddr <= 1 || halted; break;
            case HaltRun: ends = microAddr == 0 || halted; break;
            default: break;
        }
        if (ends) return RunVerdict::Ends;
        if (breaks != nullptr && BreakAt(*breaks, RowAt(microAddr), ip)) return RunVerdict::AtBreak;
        return cycles >= cycleBound ? RunVerdict::Ends : RunVerdict::GoesOn;
    }
};

}  // namespace zk
