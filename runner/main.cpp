// zelkotra-run: runs microprograms without a window, for scripts, tests and
// teachers who check many microprograms.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "files/file_error.h"
#include "runner/options.h"
#include "runner/output.h"
#include "runner/report.h"
#include "runner/run_host.h"
#include "runner/session.h"

namespace {

constexpr int ExitDone = 0;
constexpr int ExitFile = 1;
constexpr int ExitUsage = 2;
constexpr int ExitLimit = 3;

void Error(const std::string& text) {
    const std::string line = "zelkotra-run: " + text + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

// The file as it was typed (the bytes of the command line, not the window's
// Windows-1252 text) and the system's reason.
std::string FileMessage(const zk::FileError& e) {
    std::string text = e.Lead() + " " + e.Path();
    if (!e.Reason().empty()) text += ": " + e.Reason();
    return text;
}

// Output that could not be written is a failure, not success: a full disk
// must not look like a finished run. A reader that went away (head) is not.
bool ReportOutput(const zk::runner::Output& out) {
    if (!out.Failed()) return true;
    Error("cannot write standard output: " + out.Reason());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zk::runner;
    Output::KeepRunningWhenClosed();
    Output out(stdout);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParseResult parsed = ParseCommandLine(args);
    if (!parsed.options) {
        Error(parsed.error + "\nTry 'zelkotra-run --help' for more information.");
        return ExitUsage;
    }
    const Options& options = *parsed.options;
    if (options.help) {
        out.Write(UsageText());
        out.Finish();
        return ReportOutput(out) ? ExitDone : ExitFile;
    }

    RunHost host(options.maxCycles, options.trace ? &out : nullptr);
    // The core's grids hold a few thousand strings: keep it off the stack.
    auto core = std::make_unique<zk::Simulator>(host);
    host.attach(*core);
    try {
        PrepareSession(*core, options);
    } catch (const zk::FileError& e) {
        Error(FileMessage(e));
        return ExitFile;
    } catch (const std::exception& e) {
        // Not a file error the core names; still a failed load.
        Error(std::string("error: ") + e.what());
        return ExitFile;
    }
    const bool limit = RunPresses(*core, options);
    const std::uint64_t back = StepBack(*core, options);
    if (back < options.back)
        Error("stepped back " + std::to_string(back) + " points, not " + std::to_string(options.back) +
              ": the history held no more");
    // The saves do not depend on the output, and a failed save does not hide
    // the final state: it is printed first, the errors after it.
    const std::vector<zk::FileError> saveErrors = SaveResults(*core, options);
    out.Write(options.json ? FinalJson(core->machine, limit) : FinalSummary(core->machine, limit));
    out.Finish();

    const bool written = ReportOutput(out);
    for (const zk::FileError& e : saveErrors) Error(FileMessage(e));
    if (!written || !saveErrors.empty()) return ExitFile;
    if (limit) {
        Error("stopped after " + std::to_string(core->machine.AluClocks) + " cycles, the bound of --max-cycles");
        return ExitLimit;
    }
    return ExitDone;
}
