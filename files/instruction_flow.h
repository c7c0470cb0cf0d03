#pragma once
// What an instruction does to the program flow, learned by running it: the
// store's comments name instructions but do not say which of them jump, so
// the disassembler runs each opcode once on a machine of its own, from row
// 00 until the next instruction's fetch would begin (as "1 Befehl" does),
// with the sign flag and the RAM both ways and two operands, and looks where
// IP went.
#include <array>
#include <optional>

#include "machine/machine.h"

namespace zk {

struct InstructionFlow {
    // Every run ended in a halt, with IP after the instruction, or with IP at
    // its operand. Otherwise nothing is known of where the program goes on.
    bool known = false;
    bool next = false;  // some run went on after the instruction
    bool jump = false;  // some run went on at the operand
    bool operator==(const InstructionFlow&) const = default;
};

class FlowProbe {
public:
    explicit FlowProbe(const std::array<MpsRow, 256>& store);

    // The opcode's flow, learned on first asking.
    InstructionFlow Of(int opcode);

    // Cycles an instruction may take before its flow counts as unknown.
    static constexpr int CycleBound = 1000;

private:
    enum class Outcome { Halt, Next, Jump, Unknown };
    Outcome Run(int opcode, int operand, int ax, int ramFill);

    Machine machine_;
    std::array<std::optional<InstructionFlow>, 256> known_;
};

}  // namespace zk
