#pragma once
// The settings of one run that the command line and a grading suite share:
// register presets, run mode, presses and the cycle bound, and the readers of
// their values. Both report a wrong value in the same words, led by the name
// of the option or keyword that carried it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

// How far one press of the clock button runs; None presses nothing.
enum class Until { Phase, Cycle, Instruction, Halt, None };

struct RegisterSetting {
    int reg = 0;    // zk::Reg number: AX, BX, IP, OP, AR or DR
    int value = 0;  // 0..255
};

struct RunSettings {
    std::vector<RegisterSetting> sets;  // in the order given; a later one wins
    Until until = Until::Halt;
    std::uint64_t presses = 1;
    std::uint64_t maxCycles = 10'000'000;
};

// A register preset REG=HH; AL is the ALU output, not a register to preset.
std::optional<std::string> ParseSet(std::string_view who, std::string_view text, RunSettings& out);
// One of phase, cycle, instruction, halt, none, in any letter case.
std::optional<std::string> ParseUntil(std::string_view who, std::string_view text, RunSettings& out);
// A whole decimal number from min up.
std::optional<std::string> ParseNumber(std::string_view who, std::string_view text,
                                       std::uint64_t min, std::uint64_t& out);

// The register of a name (AX, BX, IP, OP, AR, DR, any letter case), with AL
// too when withAl is set; -1 for any other name.
int RegisterNamed(std::string_view name, bool withAl);

}  // namespace zk
