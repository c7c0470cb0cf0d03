#pragma once
// The command line of zelkotra-run, parsed and checked before anything runs.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "grading/run_settings.h"

namespace zk::runner {

enum class FileKind { Mps, Ram, ProgramText };

struct InputFile {
    std::string path;
    FileKind kind = FileKind::Mps;
};

struct Options {
    std::vector<InputFile> files;  // in the order given
    RunSettings run;
    std::uint64_t back = 0;  // points to step back after the run
    std::string saveMps;  // empty: no save
    std::string saveRam;
    std::string saveMpt;  // the microprogram as text, whatever the name
    std::string saveAsm;  // the RAM's disassembly as a program text
    bool listing = false;  // print the listing of every program text loaded
    bool trace = false;
    bool log = false;      // print the protocol's lines
    bool german = false;   // --lang de: the protocol in German
    bool json = false;
    bool help = false;  // print the usage and do nothing else
    bool version = false;  // print the version and do nothing else
    // Breakpoints, set once the files are loaded.
    std::vector<int> breakRows;
    std::vector<int> breakAddresses;

    // Grading: every FILE is a microprogram run through the tests of a suite.
    std::string gradeSuite;  // empty: no grading
    std::vector<std::string> submissions;  // as given, whatever their extension
    bool csv = false;
    std::uint64_t jobs = 0;  // tests run at the same time; 0: one per core

    bool Grading() const { return !gradeSuite.empty(); }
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
