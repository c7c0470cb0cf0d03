// The machine's clocks: the micro-sequencer, the ALU clock and the bus clock.
#include <bit>

#include "machine/machine.h"

namespace zk {

void Machine::StepSequencer() {
    // A follow-up that wrapped past FF leaves no row before row 00: start there.
    const int row = RowAt(MicroAddr);
    MicroAddr = row + 1;
    if (ShowCursors) observer_->currentRowMoved(MicroAddr);
    LastRow = row;
    const MpsRow& r = Mps[row];
    const GateSet gates = r.Gates;
    // SetGate changes nothing for a gate already in the row's state (OpenGates
    // mirrors GateOpen), so only the gates that differ are set, in ascending order.
    for (unsigned changed = OpenGates ^ gates; changed != 0; changed &= changed - 1) {
        const int g = std::countr_zero(changed);
        SetGate(g, (gates & GateBit[g]) != 0);
    }
    const Sequenced next = NextMicroAddr(MicroAddr, r.FaValue(), gates, Regs);
    Halted = next.halted;
    MicroAddr = next.microAddr;
}

void Machine::AluClock() {
    observer_->aluClockComing();
    ++AluClocks;
    if (ShowGates) observer_->drawEvenTransfers(false);
    if (AutoGates) StepSequencer();
    const int al = AluValue(OpenGates, Regs);
    if (IsOpen(OpenGates, GB)) WriteRam(Regs[AR], Regs[DR]);
    Regs[AL] = al;
    if (ShowGates) observer_->drawOddTransfers(true);
    if (ShowRegisters) observer_->aluComputed();
}

void Machine::BusClock() {
    observer_->busClockComing();
    LoadFromBus(OpenGates, Regs, Ram);
    if (ShowCursors) observer_->ramAddressed(Regs[AR]);
    if (ShowGates) {
        EndAluPhase();
        observer_->drawEvenTransfers(true);
    }
    if (ShowRegisters) observer_->registersLoaded();
}

}  // namespace zk
