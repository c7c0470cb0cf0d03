// Grading runs each test on a bench of its own (grading/test_bench.h) made
// from a machine the microprogram was loaded into once. Its results are only
// those of the window when the bench starts, loads and runs exactly as the
// whole core does: these tests compare the two machines value for value.
#include <gtest/gtest.h>

#include <memory>

#include "core/file_test_dir.h"
#include "files/file_error.h"
#include "grading/grader.h"
#include "grading/run_presses.h"
#include "grading/suite_files.h"
#include "grading/test_bench.h"
#include "grading/test_run.h"
#include "shell/simulator.h"

namespace zk::test {
namespace {

struct StartedCore {
    Host host;
    std::unique_ptr<Simulator> core = std::make_unique<Simulator>(host);
    StartedCore() {
        core->History().SetEnabled(false);
        core->StartUp();
    }
};

TEST(GradingBench, StartsFromTheMachineStartUpLeaves) {
    StartedCore c;
    EXPECT_EQ(StartedMachine(), c.core->machine);
}

TEST(GradingBench, LoadsEveryMicroprogramFormatAsTheWindowDoes) {
    TempDir dir;
    StartedCore source;
    source.core->files.LoadMpsFile(ZELKOTRA_EXAMPLES "/isa.mpd");
    source.core->files.SaveMpsFile(dir.file("isa.mps"));
    for (const std::string& path :
         {std::string(ZELKOTRA_EXAMPLES "/isa.mpd"), std::string(ZELKOTRA_EXAMPLES "/isa.mpt"), dir.file("isa.mps")}) {
        StartedCore c;
        c.core->files.LoadMpsFile(path);
        EXPECT_EQ(LoadedMachine(path), c.core->machine) << path;
        EXPECT_EQ(LoadedMachine(c.core->machine.Mps), c.core->machine) << path;
    }
}

TEST(GradingBench, RefusesAFileAsTheWindowDoes) {
    TempDir dir;
    StartedCore source;
    source.core->files.LoadMpsFile(ZELKOTRA_EXAMPLES "/isa.mpd");
    const std::string records = source.core->files.MpsBinBytes();
    WriteBytes(dir.file("short.mps"), records.substr(0, 1000));
    EXPECT_THROW(LoadedMachine(dir.file("short.mps")), FileError);
    EXPECT_THROW(LoadedMachine(dir.file("none.mpd")), FileError);
    const Submission s = ReadSubmission(dir.file("short.mps"));
    EXPECT_NE(s.error.find("unexpected end of file"), std::string::npos) << s.error;
}

// Runs of every mode, with presets and bounds that cut them, on the bench and
// on the whole core: the same machine after the run, and after one press more.
TEST(GradingBench, RunsAsTheWholeCoreRuns) {
    struct Case {
        const char* name;
        RunSettings run;
    };
    const std::vector<Case> cases = {
        {"halt", {{}, Until::Halt, 1, 10'000}},
        {"halt cut", {{}, Until::Halt, 1, 40}},
        {"cycles", {{}, Until::Cycle, 9, 10'000}},
        {"phases", {{}, Until::Phase, 7, 10'000}},
        {"phases cut", {{}, Until::Phase, 9, 3}},
        {"instructions", {{{AX, 0x10}, {IP, 0x02}}, Until::Instruction, 4, 10'000}},
        {"none", {{{BX, 0x7F}}, Until::None, 3, 10'000}},
    };
    for (const Case& c : cases) {
        StartedCore whole;
        whole.core->files.LoadMpsFile(ZELKOTRA_EXAMPLES "/isa.mpd");
        whole.core->files.LoadRamFile(ZELKOTRA_EXAMPLES "/sum.ras");
        TestBench bench(LoadedMachine(ZELKOTRA_EXAMPLES "/isa.mpd"));
        bench.machine.Ram = whole.core->machine.Ram;

        ApplyRunSettings(whole.core->run, whole.core->fields, c.run);
        ApplyRunSettings(bench.run, bench.fields, c.run);
        const bool wholeLimit = RunPresses(whole.core->run, whole.core->machine, c.run);
        EXPECT_EQ(RunPresses(bench.run, bench.machine, c.run), wholeLimit) << c.name;
        EXPECT_EQ(bench.machine, whole.core->machine) << c.name;

        RunSettings more = c.run;
        more.presses = 1;
        more.maxCycles = c.run.maxCycles + 100;
        whole.core->run.CycleBound = bench.run.CycleBound = more.maxCycles;
        RunPresses(whole.core->run, whole.core->machine, more);
        RunPresses(bench.run, bench.machine, more);
        EXPECT_EQ(bench.machine, whole.core->machine) << c.name << ", one press more";
    }
}

// Every test of the example suite on a loaded machine: the machine stays as
// it was, and a test run again (after the others) gives the same result.
TEST(GradingBench, ATestLeavesTheLoadedMachineAlone) {
    const SuiteFile suite = ReadSuiteFile(ZELKOTRA_EXAMPLES "/grading/suite.txt");
    ASSERT_TRUE(suite.suite) << (suite.errors.empty() ? "" : suite.errors.front());
    const Machine loaded = LoadedMachine(ZELKOTRA_EXAMPLES "/grading/submissions/anna.mpd");
    const Machine before = loaded;
    std::vector<TestResult> first;
    for (const SuiteTest& test : suite.suite->tests) first.push_back(RunTest(loaded, test));
    EXPECT_EQ(loaded, before);
    for (std::size_t t = 0; t < first.size(); ++t) {
        const TestResult again = RunTest(loaded, suite.suite->tests[t]);
        EXPECT_EQ(again.cycles, first[t].cycles) << suite.suite->tests[t].name;
        EXPECT_EQ(again.Passed(), first[t].Passed()) << suite.suite->tests[t].name;
        EXPECT_GT(again.cycles, 0u) << suite.suite->tests[t].name;
    }
}

TEST(GradingBench, ASuiteFileThatCannotBeReadSaysWhy) {
    TempDir dir;
    WriteBytes(dir.file("suite.txt"), "test one\nram missing.ras\nexpect AX=01\n");
    const SuiteFile missingRam = ReadSuiteFile(dir.file("suite.txt"));
    EXPECT_FALSE(missingRam.suite);
    ASSERT_EQ(missingRam.errors.size(), 1u);
    EXPECT_NE(missingRam.errors[0].find("line 2: Cannot open file"), std::string::npos) << missingRam.errors[0];
    const SuiteFile none = ReadSuiteFile(dir.file("none.txt"));
    EXPECT_FALSE(none.suite);
    EXPECT_EQ(none.errors.size(), 1u);
}

}  // namespace
}  // namespace zk::test
