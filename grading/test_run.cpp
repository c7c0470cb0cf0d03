#include "grading/test_run.h"

#include "files/file_extensions.h"
#include "grading/checks.h"
#include "grading/file_messages.h"
#include "grading/run_presses.h"
#include "grading/test_bench.h"

namespace zk {

namespace {

// The test's result when its program text does not assemble against the
// microprogram: one failed check that names the first error.
TestResult ProgramFailure(const std::string& path, const AsmError& error) {
    const std::string where = ProgramTextErrorText(FileNamePart(path), error);
    TestResult result;
    result.checks.push_back({"asm", "assembles", where, false, where});
    return result;
}

}  // namespace

TestRun::TestRun(const Machine& loaded, const SuiteTest& test)
    // The store's rows hold a few hundred strings: keep them off the stack.
    : test_(test), bench_(std::make_unique<TestBench>(loaded, true)) {
    Machine& machine = bench_->machine;
    if (test.ramProgram) {
        // The program's instructions are this microprogram's: without them
        // the test cannot run.
        const Assembly assembly = Assemble(*test.ramProgram, machine.Mps);
        if (!assembly.Ok()) {
            result_ = ProgramFailure(test.ramPath, assembly.errors.front());
            return;
        }
        machine.Ram = assembly.bytes;
    }
    if (test.ramImage) machine.Ram = *test.ramImage;
    ApplyRunSettings(bench_->run, bench_->fields, test.run);
}

TestRun::~TestRun() = default;

std::uint64_t TestRun::Cycles() const { return result_ ? result_->cycles : bench_->machine.AluClocks; }

bool TestRun::RunFor(std::chrono::steady_clock::duration time) {
    const auto due = std::chrono::steady_clock::now() + time;
    // At least one step, however short the time.
    do {
        if (!Step()) return false;
    } while (std::chrono::steady_clock::now() < due);
    return true;
}

bool TestRun::Step() {
    if (result_) return false;
    if (running_) {
        running_ = bench_->run.RunSlice();
        return true;
    }
    if (!PressDue(bench_->run, bench_->machine, test_.run, presses_)) {
        Finish();
        return false;
    }
    Press(bench_->run);
    ++presses_;
    running_ = true;
    return true;
}

void TestRun::Finish() {
    const Machine& machine = bench_->machine;
    TestResult result;
    result.cycles = machine.AluClocks;
    result.halted = machine.Halted;
    result.limit = machine.AluClocks >= test_.run.maxCycles;
    result.checks.push_back(BoundCheck(result.limit, test_.run.maxCycles));
    for (const Check& check : test_.checks) result.checks.push_back(Evaluate(check, machine));
    result_ = std::move(result);
}

TestResult RunTest(const Machine& loaded, const SuiteTest& test) {
    TestRun run(loaded, test);
    while (run.RunFor(std::chrono::hours(1))) {
    }
    return run.Result();
}

}  // namespace zk
