#include "runner/test_run.h"

#include <memory>

#include "files/file_extensions.h"

#include "runner/checks.h"
#include "runner/file_images.h"
#include "runner/messages.h"
#include "runner/run_host.h"
#include "runner/session.h"

namespace zk::runner {

namespace {

// The runner's host without a trace, but quiet: tests run side by side, and
// what they find is in their results.
class QuietRunHost : public RunHost {
public:
    QuietRunHost() : RunHost(nullptr) {}
    void message(const std::string&) override {}
    bool ask(const std::string&) override { return false; }
};

// The test's result when its program text does not assemble against the
// microprogram: one failed check that names the first error.
TestResult ProgramFailure(const std::string& path, const AsmError& error) {
    const std::string where = ProgramTextErrorText(FileNamePart(path), error);
    TestResult result;
    result.checks.push_back({"asm", "assembles", where, false, where});
    return result;
}

}  // namespace

TestResult RunTest(const std::string& microprogramImage, const SuiteTest& test) {
    QuietRunHost host;
    // The core's grids hold a few thousand strings: keep it off the stack.
    auto core = std::make_unique<Simulator>(host);
    host.attach(*core);
    // Grading never steps back: no history.
    core->History().SetEnabled(false);
    core->protocol.SetEnabled(false);
    core->StartUp();
    LoadMicroprogramImage(*core, microprogramImage);
    if (test.ramProgram) {
        // The program's instructions are this microprogram's: without them
        // the test cannot run.
        const Assembly assembly = Assemble(*test.ramProgram, core->machine.Mps);
        if (!assembly.Ok()) return ProgramFailure(test.ramPath, assembly.errors.front());
        LoadRamImage(*core, std::string(assembly.bytes.begin(), assembly.bytes.end()));
    }
    if (!test.ramImage.empty()) LoadRamImage(*core, test.ramImage);
    ApplyRunSettings(*core, test.run);
    const bool limit = RunPresses(*core, test.run);

    TestResult result;
    result.cycles = core->machine.AluClocks;
    result.halted = core->machine.Halted;
    result.limit = limit;
    result.checks.push_back(BoundCheck(limit, test.run.maxCycles));
    for (const Check& check : test.checks) result.checks.push_back(Evaluate(check, *core));
    return result;
}

}  // namespace zk::runner
