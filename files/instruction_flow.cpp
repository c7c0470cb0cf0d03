#include "files/instruction_flow.h"

namespace zk {

namespace {

// Where the instruction stands in the runs, and its operands: neither operand
// is the address after it, so the two outcomes cannot be mistaken.
constexpr int ProbeAddress = 0x10;
constexpr std::array<int, 2> ProbeOperands = {0x40, 0x81};
// AX and the RAM's other bytes: positive (sign flag 0) and negative.
constexpr std::array<int, 2> ProbeValues = {0x00, 0x80};

}  // namespace

FlowProbe::FlowProbe(const std::array<MpsRow, 256>& store) {
    machine_.Mps = store;
    machine_.AutoGates = true;
}

FlowProbe::Outcome FlowProbe::Run(int opcode, int operand, int ax, int ramFill) {
    Machine& m = machine_;
    m.Ram.fill(static_cast<std::uint8_t>(ramFill));
    m.Ram[ProbeAddress] = static_cast<std::uint8_t>(opcode);
    m.Ram[ProbeAddress + 1] = static_cast<std::uint8_t>(operand);
    m.Regs = {};
    m.Regs[AX] = ax;
    m.Regs[IP] = ProbeAddress;
    m.CloseAllGates();
    m.MicroAddr = 1;  // row 00 next
    m.Halted = false;
    for (int cycle = 0; cycle < CycleBound; ++cycle) {
        m.AluClock();
        m.BusClock();
        if (m.Halted) return Outcome::Halt;
        if (m.MicroAddr > 1) continue;
        if (m.Regs[IP] == ProbeAddress + 2) return Outcome::Next;
        return m.Regs[IP] == operand ? Outcome::Jump : Outcome::Unknown;
    }
    return Outcome::Unknown;
}

InstructionFlow FlowProbe::Of(int opcode) {
    std::optional<InstructionFlow>& known = known_[opcode & 0xFF];
    if (known) return *known;
    InstructionFlow flow{true, false, false};
    for (int operand : ProbeOperands)
        for (int ax : ProbeValues)
            for (int fill : ProbeValues) {
                switch (Run(opcode & 0xFF, operand, ax, fill)) {
                    case Outcome::Halt: break;
                    case Outcome::Next: flow.next = true; break;
                    case Outcome::Jump: flow.jump = true; break;
                    case Outcome::Unknown: flow = {}; break;
                }
                if (!flow.known) return *(known = flow);
            }
    return *(known = flow);
}

}  // namespace zk
