/*
 * Puts the whole text of a message together first and hands it to stderr in one fwrite; only
 * program text errors go out without the program's name in front.
 */
#include "runner/messages.h"

#include <cstdio>

namespace zk::runner {

void Error(const std::string& text) {
    const std::string line = "zelkotra-run: " + text + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void ProgramTextErrors(const ProgramTextError& e) {
    std::string lines;
    for (const AsmError& error : e.Errors()) lines += ProgramTextErrorText(e.Path(), error) + "\n";
    std::fwrite(lines.data(), 1, lines.size(), stderr);
}

bool ReportOutput(const Output& out) {
    if (!out.Failed()) return true;
    Error("cannot write standard output: " + out.Reason());
    return false;
}

}  // namespace zk::runner
