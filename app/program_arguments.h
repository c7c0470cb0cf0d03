#pragma once
// The command line split between the toolkit and the program. The toolkit
// gets the program name only: every argument after it is the program's, a
// file name or an option argument, also one that looks like one of the
// toolkit's own options (-reverse, -style, -qwindowtitle, ...).
#include <array>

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
