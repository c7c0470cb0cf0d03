#include "runner/messages.h"

#include <cstdio>

#include "machine/cp1252.h"
#include "runner/printable.h"

namespace zk::runner {

void Error(const std::string& text) {
    const std::string line = "zelkotra-run: " + text + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

std::string FileMessage(const FileError& e) {
    std::string text = e.Lead() + " " + Printable(e.Path());
    if (!e.Reason().empty()) text += ": " + e.Reason();
    return text;
}

std::string ProgramTextErrorText(const std::string& path, const AsmError& error) {
    return Printable(path) + ":" + std::to_string(error.line) + ":" + std::to_string(error.column) + ": " +
           Cp1252ToUtf8(error.Text());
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
