// zelkotra-run: runs microprograms without a window, for scripts, tests and
// teachers who check many microprograms.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "files/file_error.h"
#include "machine/cp1252.h"
#include "runner/options.h"
#include "runner/report.h"
#include "runner/run_host.h"
#include "runner/session.h"

namespace {

constexpr int ExitDone = 0;
constexpr int ExitFile = 1;
constexpr int ExitUsage = 2;
constexpr int ExitLimit = 3;

void Print(const std::string& text, std::FILE* to) { std::fwrite(text.data(), 1, text.size(), to); }

// Output that could not be written is a failure, not success: a full disk or
// a closed pipe must not look like a finished run.
bool StdoutWritten() { return std::fflush(stdout) == 0 && !std::ferror(stdout); }

constexpr const char* StdoutError = "zelkotra-run: cannot write standard output\n";

}  // namespace

int main(int argc, char** argv) {
    using namespace zk::runner;
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParseResult parsed = ParseCommandLine(args);
    if (!parsed.options) {
        Print("zelkotra-run: " + parsed.error + "\nTry 'zelkotra-run --help' for more information.\n",
              stderr);
        return ExitUsage;
    }
    const Options& options = *parsed.options;
    if (options.help) {
        Print(UsageText(), stdout);
        if (!StdoutWritten()) {
            Print(StdoutError, stderr);
            return ExitFile;
        }
        return ExitDone;
    }

    RunHost host(options.maxCycles, options.trace);
    // The core's grids hold a few thousand strings: keep it off the stack.
    auto core = std::make_unique<zk::Simulator>(host);
    host.attach(*core);
    bool limit = false;
    try {
        limit = RunSession(*core, options);
    } catch (const zk::FileError& e) {
        Print("zelkotra-run: " + zk::Cp1252ToUtf8(e.what()) + "\n", stderr);
        return ExitFile;
    } catch (const std::exception& e) {
        // Not a file error the core names; still a failed load or save.
        Print(std::string("zelkotra-run: error: ") + e.what() + "\n", stderr);
        return ExitFile;
    }
    Print(options.json ? FinalJson(*core, limit) : FinalSummary(*core, limit), stdout);
    if (!StdoutWritten()) {
        Print(StdoutError, stderr);
        return ExitFile;
    }
    if (limit) {
        Print("zelkotra-run: stopped after " + std::to_string(core->AluClocks) +
                  " cycles, the bound of --max-cycles\n",
              stderr);
        return ExitLimit;
    }
    return ExitDone;
}
