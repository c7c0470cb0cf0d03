// The batched run of the fastest speed: the clocks of Machine::AluClock,
// StepSequencer and BusClock without their notifications, on local copies of
// the state that changes at every cycle.
#include "machine/machine.h"
#include "machine/run_end.h"

namespace zk {

RunVerdict Machine::RunQuietCycles(const RunEnd& end, std::uint64_t cycles, MachineObserver* points) {
    Registers regs = Regs;
    GateSet open = OpenGates;
    int micro = MicroAddr;
    bool halted = Halted;
    std::uint64_t clocks = AluClocks;
    int lastRow = LastRow;
    const auto store = [&] {
        Regs = regs;
        OpenGates = open;
        for (int g = 0; g < GateCount; ++g) GateOpen[g] = IsOpen(open, g);
        MicroAddr = micro;
        Halted = halted;
        AluClocks = clocks;
        LastRow = lastRow;
    };
    for (; cycles > 0; --cycles) {
        if (points != nullptr) {
            store();
            points->busClockComing();
        }
        LoadFromBus(open, regs, Ram);
        if (const RunVerdict verdict = end.After(micro, halted, clocks, regs[IP]); verdict != RunVerdict::GoesOn) {
            store();
            BusPhaseNext = false;
            return verdict;
        }
        if (points != nullptr) {
            store();
            BusPhaseNext = false;
            points->aluClockComing();
        }
        // The ALU clock of the next row, its sequencer first.
        ++clocks;
        lastRow = RowAt(micro);
        micro = lastRow + 1;
        const MpsRow& row = Mps[lastRow];
        open = row.Gates;
        const Sequenced next = NextMicroAddr(micro, row.FaValue(), open, regs);
        micro = next.microAddr;
        halted = next.halted;
        const int al = AluValue(open, regs);
        if (IsOpen(open, GB)) {
            // The observer sees the machine as the clocks one by one leave it.
            store();
            WriteRam(regs[AR], regs[DR]);
        }
        regs[AL] = al;
    }
    store();
    BusPhaseNext = true;
    return RunVerdict::GoesOn;
}

}  // namespace zk
