#include "app/program_arguments.h"

ProgramArguments::ProgramArguments(int argc, char* argv[]) {
    if (argc > 0) {
        toolkitArgv[0] = argv[0];
        toolkitArgc = 1;
    }
    for (int i = 1; i < argc; ++i) commandLine.args.emplace_back(argv[i]);
}
