// The machine's clocks: the micro-sequencer, the ALU clock and the bus clock.
#include <bit>

#include "machine/machine.h"

namespace zk {

void Machine::StepSequencer() {
    // A follow-up that wrapped past FF leaves no row before row 00: start there.
    if (MicroAddr < 1 || MicroAddr > 255) MicroAddr = 1;
    if (ShowCursors) observer_->currentRowMoved(MicroAddr);
    const int row = MicroAddr - 1;
    LastRow = row;
    const MpsRow& r = Mps[row];
    const GateSet gates = r.Gates;
    // SetGate changes nothing for a gate already in the row's state (OpenGates
    // mirrors GateOpen), so only the gates that differ are set, in ascending order.
    for (unsigned changed = OpenGates ^ gates; changed != 0; changed &= changed - 1) {
        const int g = std::countr_zero(changed);
        SetGate(g, (gates & GateBit[g]) != 0);
    }
    const int next = r.FaValue() + 1;
    // A row that names itself as its follow-up halts; row 00 never does.
    Halted = next == MicroAddr && next > 1;
    MicroAddr = next;
    if (GateOpen[GF]) MicroAddr += Regs[OP];
    if (GateOpen[GE] && SignFlag()) MicroAddr += 1;
    MicroAddr %= 256;
}

void Machine::AluClock() {
    ++AluClocks;
    if (ShowGates) observer_->drawEvenTransfers(false);
    if (AutoGates) StepSequencer();
    int a = 0;
    int b = 0;
    // Several open sources of one input: IP wins over BX over AX, DR over 1.
    if (GateOpen[G1]) a = Regs[AX];
    if (GateOpen[G3]) a = Regs[BX];
    if (GateOpen[G5]) a = Regs[IP];
    if (GateOpen[G7]) b = 1;
    if (GateOpen[G9]) b = Regs[DR];
    if (GateOpen[GB]) WriteRam(Regs[AR], Regs[DR]);
    Regs[AL] = (GateOpen[GD] ? a - b : a + b) & 0xFF;
    if (ShowGates) observer_->drawOddTransfers(true);
    if (ShowRegisters) observer_->aluComputed();
}

void Machine::BusClock() {
    for (int g = G0; g <= GA; g += 2)
        if (GateOpen[g]) Regs[g / 2] = Regs[AL];
    if (GateOpen[GC]) Regs[DR] = ReadRam(Regs[AR]);
    if (ShowCursors) observer_->ramAddressed(Regs[AR]);
    if (ShowGates) {
        observer_->drawOddTransfers(false);
        CloseOddGates();
        observer_->drawEvenTransfers(true);
    }
    if (ShowRegisters) observer_->registersLoaded();
}

}  // namespace zk
