#pragma once
// The command line split between the toolkit and the program. The toolkit
// gets the program name only: every argument after it is the program's, a
// file name or an option argument, also one that looks like one of the
// toolkit's own options (-reverse, -style, -qwindowtitle, ...).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "shell/start_settings.h"

struct ProgramArguments {
    ProgramArguments(int argc, char* argv[]);
    ProgramArguments(const ProgramArguments&) = delete;
    ProgramArguments& operator=(const ProgramArguments&) = delete;

    // For the application object; they must outlive it.
    int toolkitArgc = 0;
    std::array<char*, 2> toolkitArgv{};
    zk::StartCommandLine commandLine;
};

// "--check SUITE" (or "--check=SUITE"): the window checks the exercise with
// that suite once the files are loaded; the last one given counts.
struct CheckOption {
    std::optional<std::string> suite;
    std::string error;              // the option came without a suite
    std::vector<std::string> rest;  // the other arguments, in their order
};
CheckOption TakeCheckOption(const std::vector<std::string>& args);
