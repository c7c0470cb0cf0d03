#include "grading/test_run.h"

#include <memory>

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

TestResult RunTest(const Machine& loaded, const SuiteTest& test) {
    // The store's rows hold a few hundred strings: keep them off the stack.
    const auto bench = std::make_unique<TestBench>(loaded);
    Machine& machine = bench->machine;
    if (test.ramProgram) {
        // The program's instructions are this microprogram's: without them
        // the test cannot run.
        const Assembly assembly = Assemble(*test.ramProgram, machine.Mps);
        if (!assembly.Ok()) return ProgramFailure(test.ramPath, assembly.errors.front());
        machine.Ram = assembly.bytes;
    }
    if (test.ramImage) machine.Ram = *test.ramImage;
    ApplyRunSettings(bench->run, bench->fields, test.run);
    const bool limit = RunPresses(bench->run, machine, test.run);

    TestResult result;
    result.cycles = machine.AluClocks;
    result.halted = machine.Halted;
    result.limit = limit;
    result.checks.push_back(BoundCheck(limit, test.run.maxCycles));
    for (const Check& check : test.checks) result.checks.push_back(Evaluate(check, machine));
    return result;
}

}  // namespace zk
