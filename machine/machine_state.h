#pragma once
// The shared types of the machine state: register numbers, run modes and the
// microprogram store's row. The state itself and its operations are the
// class Machine (machine/machine.h).
#include <cstdint>
#include <string>

#include "machine/gates.h"
#include "machine/hex.h"

namespace zk {

// Register numbers; a register field's tag is its number.
enum Reg : int { AX = 0, BX = 1, IP = 2, OP = 3, AR = 4, DR = 5, AL = 6 };
constexpr int RegCount = 7;

// Items of the run-mode selector RaTakt.
enum RunModeId : int { PhaseRun = 0, CycleRun = 1, InstructionRun = 2, HaltRun = 3 };

// One row of the microprogram store: the gates it opens, its comment and its
// follow-up address. The follow-up address is kept as the text entered (empty,
// one or two digits, any letter case) with its value beside it, which the
// sequencer reads at every step without touching the text.
class MpsRow {
public:
    static constexpr std::size_t MaxComment = 12;  // characters (Windows-1252 bytes)

    GateSet Gates = 0;
    std::string Comment;

    const std::string& Fa() const { return fa_; }
    std::uint8_t FaValue() const { return faValue_; }
    // The only way the follow-up text changes, so its value stays in step.
    void SetFa(std::string text) {
        faValue_ = static_cast<std::uint8_t>(HexToByte(text) & 0xFF);
        fa_ = std::move(text);
    }

    bool operator==(const MpsRow&) const = default;

private:
    std::string fa_;
    std::uint8_t faValue_ = 0;
};

}  // namespace zk
