#pragma once
// A grading suite: tests that each run a microprogram on a RAM program and
// check the state the run ends in.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/program_text.h"
#include "files/ram_image.h"

#include "grading/run_settings.h"

namespace zk {

enum class CheckKind { Register, Ram, Halted, Cycles };

struct Check {
    CheckKind kind = CheckKind::Register;
    int reg = 0;                      // Register: zk::Reg number, AL included
    int first = 0;                    // Ram: the addresses first to last
    int last = 0;
    std::vector<std::uint8_t> bytes;  // Register: its value; Ram: one per address
    bool halted = true;               // Halted: whether the run must end in a halt
    std::uint64_t maxCycles = 0;      // Cycles: at most this many
};

struct SuiteTest {
    std::string name;      // one word; heads the test's column
    int line = 0;          // of the line that began the test
    std::string ramPath;   // joined to the suite's folder; empty: the RAM stays cleared
    int ramLine = 0;       // of the line that named the RAM file
    std::optional<RamBytes> ramImage;  // the RAM after loading that file; filled in later
    // A program text (.asm) instead, read once and assembled against every
    // microprogram graded, as its store's comments define the instructions.
    std::shared_ptr<const ParsedProgram> ramProgram;
    RunSettings run;
    std::vector<Check> checks;
};

struct Suite {
    std::vector<SuiteTest> tests;
};

}  // namespace zk
