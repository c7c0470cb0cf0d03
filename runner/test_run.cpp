#include "runner/test_run.h"

#include <memory>

#include "runner/checks.h"
#include "runner/file_images.h"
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

}  // namespace

TestResult RunTest(const std::string& microprogramImage, const SuiteTest& test) {
    QuietRunHost host;
    // The core's grids hold a few thousand strings: keep it off the stack.
    auto core = std::make_unique<Simulator>(host);
    host.attach(*core);
    // Grading never steps back: no history.
    core->History().SetEnabled(false);
    core->StartUp();
    LoadMicroprogramImage(*core, microprogramImage);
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
