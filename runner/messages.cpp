#include "runner/messages.h"

#include <cstdio>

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

bool ReportOutput(const Output& out) {
    if (!out.Failed()) return true;
    Error("cannot write standard output: " + out.Reason());
    return false;
}

}  // namespace zk::runner
