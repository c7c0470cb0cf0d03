// zelkotra-run: runs microprograms without a window, for scripts, tests and
// teachers who check many microprograms.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "files/file_error.h"
#include "files/program_text.h"
#include "grading/run_presses.h"
#include "grading/words.h"
#include "runner/exit_codes.h"
#include "runner/grade_command.h"
#include "runner/messages.h"
#include "runner/options.h"
#include "runner/output.h"
#include "runner/protocol_log.h"
#include "runner/report.h"
#include "runner/run_host.h"
#include "runner/session.h"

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
    if (options.help || options.version) {
        out.Write(options.help ? UsageText() : "zelkotra-run " ZELKOTRA_VERSION "\n");
        out.Finish();
        return ReportOutput(out) ? ExitDone : ExitFile;
    }
    if (options.Grading()) {
        try {
            return RunGrading(options, out);
        } catch (const std::exception& e) {
            // Not a file the suite or a FILE names (those are reported where
            // they occur): the grading cannot go on.
            Error(std::string("error: ") + e.what());
            return ExitFile;
        }
    }

    RunHost host(options.trace ? &out : nullptr);
    ProtocolLog log(out, options.german);
    if (options.log) host.logTo(log);
    // The core's grids hold a few thousand strings: keep it off the stack.
    auto core = std::make_unique<zk::Simulator>(host);
    host.attach(*core);
    std::string listing;
    try {
        listing = PrepareSession(*core, options);
    } catch (const zk::FileError& e) {
        Error(FileMessage(e));
        return ExitFile;
    } catch (const zk::ProgramTextError& e) {
        ProgramTextErrors(e);
        return ExitUsage;
    } catch (const std::exception& e) {
        // Not a file error the core names; still a failed load.
        Error(std::string("error: ") + e.what());
        return ExitFile;
    }
    RunOutcome run;
    run.limit = zk::RunPresses(core->run, core->machine, options.run);
    if (options.log) log.Print(*core, true);
    // Taken before the steps back, which clear the breakpoint's reason and
    // go back over the cycles run.
    run.stop = core->run.LastBreak;
    run.cycles = core->machine.AluClocks;
    run.halted = core->machine.Halted;
    run.steppedBack = StepBack(*core, options);
    if (run.steppedBack < options.back)
        Error("stepped back " + zk::Counted(run.steppedBack, "point") + ", not " + std::to_string(options.back) +
              ": the history held no more");
    // The saves do not depend on the output, and a failed save does not hide
    // the final state: it is printed first, the errors after it.
    const std::vector<zk::FileError> saveErrors = SaveResults(*core, options);
    out.Write(listing);
    out.Write(options.json ? FinalJson(core->machine, run) : FinalSummary(core->machine, run));
    out.Finish();

    const bool written = ReportOutput(out);
    for (const zk::FileError& e : saveErrors) Error(FileMessage(e));
    if (!written || !saveErrors.empty()) return ExitFile;
    if (run.limit) {
        Error("stopped after " + zk::Counted(run.cycles, "cycle") + ", the bound of --max-cycles");
        return ExitLimit;
    }
    return run.stop ? ExitBreak : ExitDone;
}
