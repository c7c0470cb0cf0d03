#pragma once
// The command line of zelkotra-run, parsed and checked before anything runs.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zk::runner {

// How far one press of the clock button runs; None presses nothing.
enum class Until { Phase, Cycle, Instruction, Halt, None };

enum class FileKind { Mps, Ram };

struct InputFile {
    std::string path;
    FileKind kind = FileKind::Mps;
};

struct RegisterSetting {
    int reg = 0;    // zk::Reg number: AX, BX, IP, OP, AR or DR
    int value = 0;  // 0..255
};

struct Options {
    std::vector<InputFile> files;  // in the order given
    std::vector<RegisterSetting> sets;  // in the order given; a later one wins
    Until until = Until::Halt;
    std::uint64_t presses = 1;
    std::uint64_t maxCycles = 10'000'000;
    std::uint64_t back = 0;  // points to step back after the run
    std::string saveMps;  // empty: no save
    std::string saveRam;
    bool trace = false;
    bool json = false;
    bool help = false;  // print the usage and do nothing else
};

// Either the options or the text that says what is wrong with the command line.
struct ParseResult {
    std::optional<Options> options;
    std::string error;
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);

// The text --help prints.
std::string UsageText();

}  // namespace zk::runner
