// Checking an exercise in the window: the suite's results for the window's
// store are those zelkotra-run --grade gives for the same store, the window's
// machine is not touched, a test runs in slices and ends at its bound, a bad
// suite says why, and a test loaded into the window is one step back and runs
// on as zelkotra-run runs it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "core/file_test_dir.h"
#include "core/fixture.h"
#include "grading/checks.h"
#include "grading/grader.h"
#include "grading/run_presses.h"
#include "grading/suite_files.h"
#include "grading/test_bench.h"
#include "grading/test_run.h"
#include "machine/cp1252.h"

namespace zk::test {
namespace {

using namespace std::chrono_literals;

const std::string Suite = ZELKOTRA_EXAMPLES "/grading/suite.txt";
const std::string Anna = ZELKOTRA_EXAMPLES "/grading/submissions/anna.mpd";
const std::string Ben = ZELKOTRA_EXAMPLES "/grading/submissions/ben.mpd";

// Runs the check to its end, as the front ends do between their events.
void CheckToEnd(Simulator& core) {
    int slices = 0;
    while (core.check.RunFor(5ms)) ASSERT_LT(++slices, 100'000);
}

struct CheckFixture : Fixture {
    CheckFixture() { core.History().SetEnabled(true); }
    void loadStore(const std::string& path) { core.files.LoadMpsFile(path); }
    void check(const std::string& suite, SuiteNames names = SuiteNames::AsWritten) {
        core.check.Open(suite, names);
        CheckToEnd(core);
    }
};

// What zelkotra-run --grade gives for a microprogram file.
FileResult Graded(const std::string& suite, const std::string& path) {
    const SuiteFile read = ReadSuiteFile(suite);
    EXPECT_TRUE(read.suite.has_value());
    std::vector<Submission> submissions;
    submissions.push_back(ReadSubmission(path));
    return Grade(suite, *read.suite, submissions, 1).files.front();
}

void ExpectRowsAsGraded(const Simulator& core, const std::string& suite, const std::string& path) {
    const SuiteFile read = ReadSuiteFile(suite);
    const FileResult graded = Graded(suite, path);
    const auto& rows = core.check.Rows();
    ASSERT_EQ(rows.size(), graded.tests.size()) << path;
    for (std::size_t t = 0; t < rows.size(); ++t) {
        const TestResult& result = graded.tests[t];
        EXPECT_EQ(rows[t].name, read.suite->tests[t].name);
        EXPECT_EQ(rows[t].cell, result.Cell()) << path << " " << rows[t].name;
        EXPECT_EQ(rows[t].state, result.Passed() ? CheckState::Passed : CheckState::Failed) << rows[t].name;
        EXPECT_EQ(rows[t].cycles, result.cycles) << rows[t].name;
    }
}

TEST(ExerciseCheck, ResultsAreTheRunnersForTheWindowsStoreWhichStaysUntouched) {
    for (const std::string& path : {Anna, Ben}) {
        auto f = std::make_unique<CheckFixture>();
        f->loadStore(path);
        // Something in the window that a test would change if it ran there.
        f->core.fields.SetFieldText(AX, "42");
        f->core.machine.WriteRam(0x23, 0x77);
        const Machine before = f->core.machine;
        const bool couldStepBack = f->core.CanStepBack();
        f->check(Suite);
        EXPECT_EQ(f->core.machine, before) << path;
        EXPECT_EQ(f->core.CanStepBack(), couldStepBack);
        EXPECT_TRUE(f->core.check.Errors().empty());
        ExpectRowsAsGraded(f->core, Suite, path);
    }
}

TEST(ExerciseCheck, StateLineCountsTheTestsRunThenThosePassed) {
    auto f = std::make_unique<CheckFixture>();
    f->loadStore(Ben);
    EXPECT_EQ(Cp1252ToUtf8(f->core.check.StateText().German()), "Keine Testreihe gew\xC3\xA4hlt.");
    f->core.check.Open(Suite);
    EXPECT_TRUE(f->core.check.Running());
    EXPECT_EQ(Cp1252ToUtf8(f->core.check.StateText().German()), "suite.txt: 0 von 10 Tests gelaufen ...");
    EXPECT_EQ(f->core.check.Rows().front().state, CheckState::Waiting);
    CheckToEnd(f->core);
    EXPECT_EQ(Cp1252ToUtf8(f->core.check.StateText().German()), "suite.txt: 3 von 10 Tests bestanden.");
    EXPECT_EQ(f->core.check.Passed(), 3);
}

TEST(ExerciseCheck, RecheckSeesTheStoreAsItStandsThen) {
    auto f = std::make_unique<CheckFixture>();
    f->loadStore(Ben);
    f->check(Suite);
    EXPECT_EQ(f->core.check.Passed(), 3);
    // An edit while a check runs waits for the next check.
    f->core.check.Recheck();
    ASSERT_TRUE(f->core.check.RunFor(0ms));
    f->loadStore(Anna);
    CheckToEnd(f->core);
    EXPECT_EQ(f->core.check.Passed(), 3);
    f->core.check.Recheck();
    CheckToEnd(f->core);
    ExpectRowsAsGraded(f->core, Suite, Anna);
    EXPECT_EQ(f->core.check.Passed(), 10);
}

TEST(ExerciseCheck, AnEndlessTestRunsInSlicesAndEndsAtItsBound) {
    TempDir dir;
    const std::string suite = dir.file("endless.txt");
    // Ben's STA never writes the counter down: the countdown loops for ever.
    WriteBytes(suite, "max-cycles 3000000\ntest endless\nram " ZELKOTRA_EXAMPLES "/countdown.ras\nexpect halted\n"
                      "test sum\nram " ZELKOTRA_EXAMPLES "/sum.ras\nexpect AX=15\n");
    auto f = std::make_unique<CheckFixture>();
    f->loadStore(Ben);
    f->core.check.Open(suite);
    // A short slice comes back with the test still running.
    ASSERT_TRUE(f->core.check.RunFor(1ms));
    const CheckRow& first = f->core.check.Rows().front();
    EXPECT_EQ(first.state, CheckState::Running);
    EXPECT_GT(first.cycles, 0u);
    EXPECT_LT(first.cycles, 3'000'000u);
    EXPECT_EQ(f->core.check.Rows().back().state, CheckState::Waiting);
    CheckToEnd(f->core);
    EXPECT_EQ(first.cell, "cut at 3000000 cycles +1");
    EXPECT_EQ(first.cycles, 3'000'000u);
    ExpectRowsAsGraded(f->core, suite, Ben);
}

// A test in the smallest slices, on a bench whose host runs in slices as
// the page does, ends as the runner's loop ends it: the presses run at once
// on a bench whose host loops, then the same checks.
TEST(ExerciseCheck, ATestInSlicesEndsAsTheRunnersLoop) {
    const SuiteFile read = ReadSuiteFile(Suite);
    for (const std::string& path : {Anna, Ben}) {
        const Machine loaded = LoadedMachine(path);
        for (const SuiteTest& test : read.suite->tests) {
            TestRun sliced(loaded, test);
            int slices = 0;
            while (sliced.RunFor(0ms)) ++slices;
            EXPECT_GT(slices, 0);
            auto bench = std::make_unique<TestBench>(loaded);
            bench->machine.Ram = *test.ramImage;
            ApplyRunSettings(bench->run, bench->fields, test.run);
            const bool limit = RunPresses(bench->run, bench->machine, test.run);
            TestResult whole;
            whole.checks.push_back(BoundCheck(limit, test.run.maxCycles));
            for (const Check& check : test.checks) whole.checks.push_back(Evaluate(check, bench->machine));
            EXPECT_EQ(sliced.Result().Cell(), whole.Cell()) << path << " " << test.name;
            EXPECT_EQ(sliced.Result().cycles, bench->machine.AluClocks) << path << " " << test.name;
            EXPECT_EQ(sliced.Result().halted, bench->machine.Halted) << path << " " << test.name;
        }
    }
}

TEST(ExerciseCheck, ABadSuiteSaysWhatTheRunnerSaysAndShowsNoRows) {
    TempDir dir;
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file
        const char* error;
    };
    const Case cases[] = {
        {"missing", nullptr, "missing.txt"},
        {"keyword", "test a\nfly high\n", "line 2"},
        {"ram file", "test a\nram nowhere.ras\nexpect AX=00\n", "nowhere.ras"},
        {"empty", "", ""},
        {"binary", "\x01\xFF\xFE test\n", ""},
    };
    for (const Case& c : cases) {
        const std::string path = dir.file(std::string(c.name == std::string("missing") ? "missing" : "suite") + ".txt");
        if (c.text) WriteBytes(path, c.text);
        auto f = std::make_unique<CheckFixture>();
        f->loadStore(Anna);
        f->core.check.Open(path);
        const SuiteFile read = ReadSuiteFile(path);
        EXPECT_EQ(f->core.check.Errors(), read.errors) << c.name;
        if (read.suite) {
            EXPECT_EQ(f->core.check.Rows().size(), read.suite->tests.size()) << c.name;
            continue;
        }
        ASSERT_FALSE(f->core.check.Errors().empty()) << c.name;
        EXPECT_NE(f->core.check.Errors().front().find(c.error), std::string::npos) << f->core.check.Errors().front();
        EXPECT_TRUE(f->core.check.Rows().empty());
        EXPECT_FALSE(f->core.check.Running());
        EXPECT_FALSE(f->core.check.RunFor(1ms));
        EXPECT_NE(Cp1252ToUtf8(f->core.check.StateText().German()).find("kann nicht gelesen werden"), std::string::npos);
        // Loading a row of no suite does nothing.
        const Machine before = f->core.machine;
        f->core.LoadCheckedTest(0);
        EXPECT_EQ(f->core.machine, before);
        // Mended, the same suite is read again.
        WriteBytes(path, "test a\nuntil cycle\nexpect AX=00\n");
        f->core.check.Recheck();
        EXPECT_TRUE(f->core.check.Errors().empty());
        CheckToEnd(f->core);
        ASSERT_EQ(f->core.check.Rows().size(), 1u);
        EXPECT_EQ(f->core.check.Rows().front().cell, "pass");
        std::filesystem::remove(path);
    }
}

// The page has no folders: the files chosen together lie in one, and the
// suite's names are looked up there by their last part.
TEST(ExerciseCheck, FilesChosenTogetherAreFoundByName) {
    TempDir dir;
    namespace fs = std::filesystem;
    for (const char* name : {"grading/suite.txt", "grading/store.ras", "grading/jump.ras", "grading/negative.ras",
                             "grading/nop.ras", "sum.ras", "countdown.ras", "multiply.ras"})
        fs::copy_file(fs::path(ZELKOTRA_EXAMPLES) / name, dir.path / fs::path(name).filename());
    auto f = std::make_unique<CheckFixture>();
    f->loadStore(Ben);
    f->check(dir.file("suite.txt"), SuiteNames::InSuiteFolder);
    EXPECT_TRUE(f->core.check.Errors().empty());
    ExpectRowsAsGraded(f->core, Suite, Ben);
    // As written, "../sum.ras" is not there.
    f->check(dir.file("suite.txt"));
    ASSERT_FALSE(f->core.check.Errors().empty());
    EXPECT_NE(f->core.check.Errors().front().find("sum.ras"), std::string::npos);
}

// The window's machine as zelkotra-run leaves it: the store, the test's RAM,
// its settings and presets, its presses.
std::unique_ptr<TestBench> RunnerRun(const StoreRows& rows, const SuiteTest& test) {
    auto bench = std::make_unique<TestBench>(LoadedMachine(rows));
    bench->machine.Ram = *test.ramImage;
    ApplyRunSettings(bench->run, bench->fields, test.run);
    RunPresses(bench->run, bench->machine, test.run);
    return bench;
}

// A test loaded into the window of a check of the store in path.
void CheckLoadedTest(const std::string& path, const SuiteTest& test, int row) {
    auto f = std::make_unique<CheckFixture>();
    f->loadStore(path);
    f->check(Suite);
    f->setReg(BX, 0x33);
    f->core.run.SelectRaTakt(CycleRun);
    f->press();  // a cycle run: the counter stands at 1
    const Machine before = f->core.machine;
    f->core.LoadCheckedTest(row);
    EXPECT_TRUE(f->core.machine.AutoGates);
    EXPECT_EQ(f->core.machine.Ram, *test.ramImage) << path << " " << test.name;
    EXPECT_TRUE(f->core.files.RamModified);
    EXPECT_EQ(f->core.machine.AluClocks, 0u);
    EXPECT_EQ(f->core.machine.Regs[BX], 0);
    for (const RegisterSetting& s : test.run.sets) {
        EXPECT_EQ(f->core.machine.Regs[s.reg], s.value) << path << " " << test.name;
        EXPECT_EQ(f->core.fields.RegFields[s.reg].text, ByteToHex(s.value));
    }
    // One step back: the window as before the load.
    f->core.run.MeZurueckClick();
    EXPECT_EQ(f->core.machine.Ram, before.Ram) << path << " " << test.name;
    EXPECT_EQ(f->core.machine.Regs, before.Regs) << path << " " << test.name;
    EXPECT_EQ(f->core.machine.AluClocks, before.AluClocks) << path << " " << test.name;

    // Loaded again, and then the student goes on: the test's run mode,
    // its presses, as zelkotra-run makes them.
    f->core.LoadCheckedTest(row);
    // Ben's loops end where the test's bound ends them.
    f->core.run.CycleBound = test.run.maxCycles;
    f->setSpeed(-3);
    if (test.run.until != Until::None) f->selectRunMode(RunModeOf(test.run.until));
    for (std::uint64_t p = 0; p < test.run.presses; ++p) f->press();
    const auto runner = RunnerRun(f->core.machine.Mps, test);
    EXPECT_EQ(f->core.machine.Regs, runner->machine.Regs) << path << " " << test.name;
    EXPECT_EQ(f->core.machine.Ram, runner->machine.Ram) << path << " " << test.name;
    EXPECT_EQ(f->core.machine.AluClocks, runner->machine.AluClocks) << path << " " << test.name;
    EXPECT_EQ(f->core.machine.Halted, runner->machine.Halted) << path << " " << test.name;
    // One press more goes on alike.
    f->press();
    runner->run.BuTaktClick();
    while (runner->run.Timer.enabled) runner->run.TimerTimer();
    EXPECT_EQ(f->core.machine.Regs, runner->machine.Regs) << path << " " << test.name;
    EXPECT_EQ(f->core.machine.AluClocks, runner->machine.AluClocks) << path << " " << test.name;
}

TEST(ExerciseCheck, ALoadedTestIsOneStepBackAndRunsOnAsTheRunnerRunsIt) {
    const SuiteFile read = ReadSuiteFile(Suite);
    for (const std::string& path : {Anna, Ben}) {
        for (std::size_t t = 0; t < read.suite->tests.size(); ++t)
            CheckLoadedTest(path, read.suite->tests[t], static_cast<int>(t));
    }
}

TEST(ExerciseCheck, AProgramTextThatDoesNotAssembleIsReportedNotLoaded) {
    TempDir dir;
    WriteBytes(dir.file("prog.asm"), "  LDA 20\n  FLY 3\n");
    WriteBytes(dir.file("suite.txt"), "test prog\nram prog.asm\nexpect AX=00\n");
    auto f = std::make_unique<CheckFixture>();
    f->loadStore(Anna);
    f->check(dir.file("suite.txt"));
    // The store's comments define the instructions: FLY is none of them.
    ASSERT_TRUE(f->core.check.Errors().empty());
    ExpectRowsAsGraded(f->core, dir.file("suite.txt"), Anna);
    EXPECT_NE(f->core.check.Rows().front().cell.find("FLY"), std::string::npos) << f->core.check.Rows().front().cell;
    const Machine before = f->core.machine;
    f->core.LoadCheckedTest(0);
    EXPECT_EQ(f->core.machine, before);
    ASSERT_EQ(f->host.messages.size(), 1u);
    EXPECT_NE(f->host.messages.front().find("prog.asm:2:"), std::string::npos) << f->host.messages.front();
}

}  // namespace
}  // namespace zk::test
