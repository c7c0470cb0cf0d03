#pragma once
// The arithmetic of one machine cycle on plain values: the sequencer's next
// row, the ALU's value and the bus loads. The machine's clocks and its
// batched run both use these, so the two cannot part ways.
#include <array>
#include <cstdint>

#include "machine/gates.h"
#include "machine/machine_state.h"

namespace zk {

using Registers = std::array<std::int32_t, RegCount>;  // each 0..255

constexpr bool IsOpen(GateSet gates, int gate) { return (gates & GateBit[gate]) != 0; }

// The sign flag of a value of AX: negative as a signed byte. The sign panel,
// the sequencer's gate E and the protocol all read it so.
constexpr bool SignFlag(int ax) { return ax > 127; }

// The store row the sequencer runs next at a MicroAddr (an address past FF
// starts at row 00).
constexpr int RowAt(int microAddr) { return microAddr >= 1 && microAddr <= 255 ? microAddr - 1 : 0; }

struct Sequenced {
    int microAddr;  // counted from 1; 0 when it wrapped past FF
    bool halted;
};

// The row after row microAddr - 1, whose gates and follow-up address fa are
// given: fa, plus OP with gate F, plus 1 with gate E while AX is negative.
constexpr Sequenced NextMicroAddr(int microAddr, int fa, GateSet gates, const Registers& regs) {
    int next = fa + 1;
    // A row that names itself as its follow-up halts; row 00 never does.
    const bool halted = next == microAddr && next > 1;
    if (IsOpen(gates, GF)) next += regs[OP];
    if (IsOpen(gates, GE) && SignFlag(regs[AX])) next += 1;
    return {next % 256, halted};
}

// AL of an ALU clock. Several open sources of one input: IP wins over BX over
// AX, DR over 1.
constexpr int AluValue(GateSet gates, const Registers& regs) {
    int a = 0;
    int b = 0;
    if (IsOpen(gates, G1)) a = regs[AX];
    if (IsOpen(gates, G3)) a = regs[BX];
    if (IsOpen(gates, G5)) a = regs[IP];
    if (IsOpen(gates, G7)) b = 1;
    if (IsOpen(gates, G9)) b = regs[DR];
    return (IsOpen(gates, GD) ? a - b : a + b) & 0xFF;
}

// The bus clock's loads: the even gates put AL into their registers (0 AX, 2
// BX, 4 IP, 6 OP, 8 AR, A DR), then gate C reads the RAM at the new AR.
constexpr void LoadFromBus(GateSet gates, Registers& regs, const std::array<std::uint8_t, 256>& ram) {
    const int al = regs[AL];
    if (IsOpen(gates, G0)) regs[AX] = al;
    if (IsOpen(gates, G2)) regs[BX] = al;
    if (IsOpen(gates, G4)) regs[IP] = al;
    if (IsOpen(gates, G6)) regs[OP] = al;
    if (IsOpen(gates, G8)) regs[AR] = al;
    if (IsOpen(gates, GA)) regs[DR] = al;
    if (IsOpen(gates, GC)) regs[DR] = ram[regs[AR] & 0xFF];
}

// After a bus clock of a run: it goes on, it ends, or it ends at a breakpoint.
enum class RunVerdict { GoesOn, Ends, AtBreak };

}  // namespace zk
