/*
 * Splits argv into the toolkit's one-entry list and the program's own strings, from which
 * TakeCheckOption picks the suite in one pass from left to right.
 */
#include "app/program_arguments.h"

#include <string_view>

namespace {

constexpr std::string_view CheckName = "--check";

}  // namespace

ProgramArguments::ProgramArguments(int argc, char* argv[]) {
    if (argc > 0) {
        toolkitArgv[0] = argv[0];
        toolkitArgc = 1;
    }
    for (int i = 1; i < argc; ++i) commandLine.args.emplace_back(argv[i]);
}

CheckOption TakeCheckOption(const std::vector<std::string>& args) {
    CheckOption option;
    const std::string withValue = std::string(CheckName) + "=";
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::optional<std::string> suite;
        if (arg == CheckName) {
            // Whatever follows is the suite: "--check --check a" takes the second "--check" as its
            // suite and leaves "a" in rest.
            if (i + 1 < args.size()) suite = args[++i];
        } else if (arg.starts_with(withValue)) {
            suite = arg.substr(withValue.size());
        } else {
            option.rest.push_back(arg);
            continue;
        }
        if (!suite || suite->empty())
            option.error = "--check needs a suite file: zelkotra --check SUITE [FILE ...]";
        else
            option.suite = suite;
    }
    return option;
}
