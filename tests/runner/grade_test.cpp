// zelkotra-run --grade on microprograms: every kind of check passing and
// failing, runs cut at the cycle bound, files that cannot be read, the table,
// CSV and JSON forms, the exit codes, and the same results on any number of
// threads.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mpd_writer.h"
#include "run_tool.h"

namespace zk::runner_test {
namespace {

// The last line of the table when one file is graded against one test. Both forms end in "0 could
// not be read" because GradedCheck writes prog.mpd itself before each run.
const std::string Summary1Passed = "1 file, 1 test: 1 passed every test, 0 failed some, 0 could not be read\n";
const std::string Summary1Failed = "1 file, 1 test: 0 passed every test, 1 failed some, 0 could not be read\n";

// A case names its program by enumerator, so the example file is read when the test body runs and
// not while the static case tables are being built.
enum class Program { Example, Counter, Endless };

// The expected values below show what the two built programs do. Counter adds 1 to AX and halts
// after 2 cycles (7F gives 80). Endless adds 1 to AX in every cycle and never halts, so after 100
// cycles AX is 64 hex.
std::string ProgramText(Program p) {
    switch (p) {
        case Program::Example: return ReadFile(Examples + "/isa.mpd");
        case Program::Counter: return CounterProgram();
        case Program::Endless: return EndlessProgram();
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new enumerator is left out.
    return {};
}

// ---- One microprogram, one test: each check passing or failing ----

struct CheckCase {
    // Becomes part of the GoogleTest name, so it must be unique in its table and hold no spaces or
    // punctuation.
    const char* name;
    Program program;
    std::string test;  // the lines of test "t", after "test t"
    // The exact text "pass" also switches the expected count, summary and exit code. In the
    // failures, E2 89 A0 is the UTF-8 form of the "not equal" sign. The literal is split after it
    // because a hex escape takes in all hex digits that follow, so an unsplit "14" would become
    // part of the escape.
    std::string cell;  // what the table shows for it
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

// sum.ras on the example microprogram: 05 + 07 + 09 = 15 into RAM[23], 49 cycles.
const CheckCase CheckCases[] = {
    {"AllKindsPass", Program::Example,
     "ram sum.ras\nexpect AX=15 BX=00 IP=0A OP=11 AR=00 DR=00 AL=00 RAM[23]=15 halted cycles<=49",
     "pass"},
    {"Register", Program::Example, "ram sum.ras\nexpect AX=14", "AX=15\xE2\x89\xA0" "14"},
    {"RegisterInstructionPointer", Program::Example, "ram sum.ras\nexpect IP=08", "IP=0A\xE2\x89\xA0" "08"},
    {"AluOutput", Program::Example, "ram sum.ras\nexpect AL=01", "AL=00\xE2\x89\xA0" "01"},
    {"RamByte", Program::Example, "ram sum.ras\nexpect RAM[23]=16", "RAM[23]=15\xE2\x89\xA0" "16"},
    {"RamRangePasses", Program::Example, "ram sum.ras\nexpect RAM[20..23]=05,07,09,15 RAM[24..FF]=00",
     "pass"},
    // The first address of a range that differs.
    {"RamRangeOfValues", Program::Example, "ram sum.ras\nexpect RAM[20..23]=05,07,08,16",
     "RAM[22]=09\xE2\x89\xA0" "08"},
    {"RamRangeOfOneValue", Program::Example, "ram sum.ras\nexpect RAM[00..FF]=00",
     "RAM[00]=0A\xE2\x89\xA0" "00"},
    {"Halted", Program::Example, "ram sum.ras\nuntil instruction\nexpect halted", "no halt"},
    {"NotHalted", Program::Example, "ram sum.ras\nexpect not-halted", "halted"},
    {"NotHaltedPasses", Program::Example, "ram sum.ras\nuntil cycle\npresses 3\nexpect not-halted",
     "pass"},
    {"Cycles", Program::Example, "ram sum.ras\nexpect cycles<=48", "cycles=49>48"},
    {"CyclesAtTheLimitPass", Program::Example, "ram sum.ras\nexpect cycles<=49", "pass"},
    // The first failed check in the order written, and how many more failed.
    {"SeveralFail", Program::Example, "ram sum.ras\nexpect AX=15 RAM[23]=16 not-halted IP=00",
     "RAM[23]=15\xE2\x89\xA0" "16 +2"},
    // A test without RAM file starts from the cleared RAM.
    {"NoRamFile", Program::Counter, "expect AX=01 RAM[00..FF]=00 halted cycles<=2", "pass"},
    {"Presets", Program::Counter, "set AX=7F BX=03\nexpect AX=80 BX=03", "pass"},
    {"PhasePresses", Program::Counter, "until phase\npresses 2\nexpect AX=01 not-halted cycles<=1", "pass"},
    // An endless run is cut at the bound, and that alone fails the test.
    {"EndlessCut", Program::Endless, "max-cycles 100\nexpect AX=64", "cut at 100 cycles"},
    {"EndlessCutAndNoHalt", Program::Endless, "max-cycles 1000\nexpect halted",
     "cut at 1000 cycles +1"},
    // The bound counts also when the run would have ended there.
    {"HaltAtTheBound", Program::Counter, "max-cycles 2\nexpect AX=01 halted", "cut at 2 cycles"},
    {"HaltBeforeTheBound", Program::Counter, "max-cycles 3\nexpect AX=01 halted", "pass"},
};

class GradedCheck : public ::testing::TestWithParam<CheckCase> {};

// Compares the whole of standard output, so column widths and the summary are checked along with
// the cell. A change to the table layout therefore fails every case here.
TEST_P(GradedCheck, ShowsPassOrTheFailureInShort) {
    const CheckCase& c = GetParam();
    ScratchDir dir;
    WriteFile(dir / "prog.mpd", ProgramText(c.program));
    // Written for every case, also for those whose suite has no "ram" line; an unused file in the
    // directory does not change the result.
    WriteFile(dir / "sum.ras", ReadFile(Examples + "/sum.ras"));
    // The case text may span several lines: "expect AX=14" after "ram sum.ras" gives a suite of
    // three lines, starting with "test t".
    WriteFile(dir / "suite.txt", "test t\n" + c.test + "\n");
    const RunResult r = RunTool({"--grade", "suite.txt", "prog.mpd"}, dir, true);
    // Derived from the cell, so a case cannot state a cell and an exit code that contradict each
    // other.
    const bool pass = std::string(c.cell) == "pass";
    // Columns are as wide as their longest entry plus two blanks. "file" is filled up to the 8
    // characters of "prog.mpd", and "1/1" to the 6 of "passed", which makes five blanks before the
    // cell.
    EXPECT_EQ(r.out, "file      passed  t\n"
                     "prog.mpd  " + std::string(pass ? "1/1" : "0/1") + "     " + c.cell + "\n" +
                         (pass ? Summary1Passed : Summary1Failed));
    // A failed check is a result, not an error of the tool, so standard error stays empty in both
    // outcomes.
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.exitCode, pass ? 0 : 4);
}

// The lambda replaces GoogleTest's running index with the case name, which gives names such as
// Grade/GradedCheck.ShowsPassOrTheFailureInShort/Cycles that can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Grade, GradedCheck, ::testing::ValuesIn(CheckCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- FILEs that cannot be read ----

struct UnreadableCase {
    const char* name;
    // Passed on the command line as it stands and expected unchanged in the first column.
    std::string file;
    std::string reason;
};
void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }

// The first three get past the check of the file name and fail on opening or reading. The last two
// are refused for their extension alone: notes.txt holds the same text as the readable a.mpd.
const UnreadableCase UnreadableCases[] = {
    {"Missing", "gone.mpd", "Cannot open file gone.mpd: No such file or directory"},
    {"Directory", "dir.mpd", "Cannot open file dir.mpd: Is a directory"},
    // A listing saved under the record file's name is too short for one.
    {"ListingAsRecordFile", "listing.mps", "Read error in file listing.mps: unexpected end of file"},
    {"RamFile", "sum.ras", "not a microprogram file (.mpd, .mps or .mpt)"},
    {"OtherKind", "notes.txt", "not a microprogram file (.mpd, .mps or .mpt)"},
};

class UnreadableFile : public ::testing::TestWithParam<UnreadableCase> {};

// The unreadable file stands between two readable ones, so the row of b.mpd proves that grading
// goes on after the error and that the rows keep the order of the command line.
TEST_P(UnreadableFile, GetsARowThatSaysWhyAndTheOthersAreStillGraded) {
    const UnreadableCase& c = GetParam();
    ScratchDir dir;
    WriteFile(dir / "a.mpd", CounterProgram());
    WriteFile(dir / "b.mpd", EndlessProgram());
    WriteFile(dir / "listing.mps", CounterProgram());
    WriteFile(dir / "sum.ras", ReadFile(Examples + "/sum.ras"));
    WriteFile(dir / "notes.txt", CounterProgram());
    // A directory with a fitting extension passes the check of the name, so the failure has to
    // come from reading it.
    std::filesystem::create_directory(dir / "dir.mpd");
    // Ten cycles leave AX at 0A in the endless program, so b.mpd fails the bound and the AX check:
    // "cut at 10 cycles +1".
    WriteFile(dir / "suite.txt", "max-cycles 10\ntest t\nexpect AX=01\n");
    const RunResult r = RunTool({"--grade", "suite.txt", "a.mpd", c.file, "b.mpd"}, dir, true);
    std::string name = c.file;
    // The column is never narrower than "a.mpd", which has 5 characters. Filling the name up to
    // that length also keeps the subtraction below from wrapping around. Counting bytes is enough
    // because these names are plain ASCII.
    name.resize(std::max<std::size_t>(name.size(), 5), ' ');
    // What the other rows need beyond 5 characters: "gone.mpd" has 8, so they get 3 more blanks.
    const std::string pad(name.size() - 5, ' ');
    // An unreadable file has "-" in place of a count, and its reason starts where the first test's
    // cell would, without widening that column.
    EXPECT_EQ(r.out, "file" + pad + "   passed  t\n"
                     "a.mpd" + pad + "  1/1     pass\n" +
                     name + "  -       " + c.reason + "\n"
                     "b.mpd" + pad + "  0/1     cut at 10 cycles +1\n"
                     "3 files, 1 test: 1 passed every test, 1 failed some, 1 could not be read\n");
    EXPECT_EQ(r.err, "");
    // Here b.mpd fails its test as well, which alone would give 4; the unreadable file takes
    // precedence.
    EXPECT_EQ(r.exitCode, 1);
}

INSTANTIATE_TEST_SUITE_P(Grade, UnreadableFile, ::testing::ValuesIn(UnreadableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The three forms of the results ----

// Two tests on three files: one passes both, one fails the second, one
// cannot be read.
struct FormCase {
    const char* name;
    // Placed between the suite and the files. Empty asks for the table, the form printed without
    // an option.
    std::vector<std::string> options;
    std::string out;
};
void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

// The bound stands before the first test and holds for both. Register values are hexadecimal and
// cycle counts decimal. The second test sets AX to 41, so one step of the counter gives 42.
const std::string FormSuite =
    "max-cycles 50\n"
    "test count\nexpect AX=01 halted\n"
    "test preset\nset AX=41\nexpect AX=42 RAM[00..01]=00 cycles<=2\n";

// After 50 cycles the endless program has AX=32 (50 in hex), or 41+32=73 with the preset. Each of
// its tests fails three checks, shown in the table as the cut "+2". CSV and JSON list the bound as
// a check named "limit" ahead of the written ones, also when it passes. For an unreadable file,
// CSV has one row with the reason under "actual", and JSON has a non-null "error" and no tests.
const FormCase FormCases[] = {
    {"Table", {},
     "file         passed  count                preset\n"
     "counter.mpd  2/2     pass                 pass\n"
     "endless.mpd  0/2     cut at 50 cycles +2  cut at 50 cycles +2\n"
     "missing.mps  -       Cannot open file missing.mps: No such file or directory\n"
     "3 files, 2 tests: 1 passed every test, 1 failed some, 1 could not be read\n"},
    {"Csv", {"--csv"},
     "file,test,check,expected,actual,result\n"
     "counter.mpd,count,limit,false,false,pass\n"
     "counter.mpd,count,AX,01,01,pass\n"
     "counter.mpd,count,halted,true,true,pass\n"
     "counter.mpd,preset,limit,false,false,pass\n"
     "counter.mpd,preset,AX,42,42,pass\n"
     "counter.mpd,preset,RAM[00..01],00 00,00 00,pass\n"
     "counter.mpd,preset,cycles,<=2,2,pass\n"
     "endless.mpd,count,limit,false,true,fail\n"
     "endless.mpd,count,AX,01,32,fail\n"
     "endless.mpd,count,halted,true,false,fail\n"
     "endless.mpd,preset,limit,false,true,fail\n"
     "endless.mpd,preset,AX,42,73,fail\n"
     "endless.mpd,preset,RAM[00..01],00 00,00 00,pass\n"
     "endless.mpd,preset,cycles,<=2,50,fail\n"
     "missing.mps,,,,Cannot open file missing.mps: No such file or directory,unreadable\n"},
    {"Json", {"--json"},
     "{\"suite\":\"suite.txt\",\"tests\":[\"count\",\"preset\"],\"files\":[\n"
     "{\"file\":\"counter.mpd\",\"error\":null,\"passed\":2,\"tests\":["
     "{\"test\":\"count\",\"pass\":true,\"cycles\":2,\"halted\":true,\"limit\":false,\"checks\":["
     "{\"check\":\"limit\",\"expected\":\"false\",\"actual\":\"false\",\"pass\":true},"
     "{\"check\":\"AX\",\"expected\":\"01\",\"actual\":\"01\",\"pass\":true},"
     "{\"check\":\"halted\",\"expected\":\"true\",\"actual\":\"true\",\"pass\":true}]},"
     "{\"test\":\"preset\",\"pass\":true,\"cycles\":2,\"halted\":true,\"limit\":false,\"checks\":["
     "{\"check\":\"limit\",\"expected\":\"false\",\"actual\":\"false\",\"pass\":true},"
     "{\"check\":\"AX\",\"expected\":\"42\",\"actual\":\"42\",\"pass\":true},"
     "{\"check\":\"RAM[00..01]\",\"expected\":\"00 00\",\"actual\":\"00 00\",\"pass\":true},"
     "{\"check\":\"cycles\",\"expected\":\"<=2\",\"actual\":\"2\",\"pass\":true}]}]},\n"
     "{\"file\":\"endless.mpd\",\"error\":null,\"passed\":0,\"tests\":["
     "{\"test\":\"count\",\"pass\":false,\"cycles\":50,\"halted\":false,\"limit\":true,\"checks\":["
     "{\"check\":\"limit\",\"expected\":\"false\",\"actual\":\"true\",\"pass\":false},"
     "{\"check\":\"AX\",\"expected\":\"01\",\"actual\":\"32\",\"pass\":false},"
     "{\"check\":\"halted\",\"expected\":\"true\",\"actual\":\"false\",\"pass\":false}]},"
     "{\"test\":\"preset\",\"pass\":false,\"cycles\":50,\"halted\":false,\"limit\":true,\"checks\":["
     "{\"check\":\"limit\",\"expected\":\"false\",\"actual\":\"true\",\"pass\":false},"
     "{\"check\":\"AX\",\"expected\":\"42\",\"actual\":\"73\",\"pass\":false},"
     "{\"check\":\"RAM[00..01]\",\"expected\":\"00 00\",\"actual\":\"00 00\",\"pass\":true},"
     "{\"check\":\"cycles\",\"expected\":\"<=2\",\"actual\":\"50\",\"pass\":false}]}]},\n"
     "{\"file\":\"missing.mps\",\"error\":\"Cannot open file missing.mps: No such file or "
     "directory\",\"passed\":0,\"tests\":[]}\n"
     "],\"summary\":{\"files\":3,\"tests\":2,\"passedAll\":1,\"failedSome\":1,\"unreadable\":1}}\n"},
};

class ResultForm : public ::testing::TestWithParam<FormCase> {};

TEST_P(ResultForm, HoldsEveryExpectedAndActualValue) {
    ScratchDir dir;
    WriteFile(dir / "counter.mpd", CounterProgram());
    WriteFile(dir / "endless.mpd", EndlessProgram());
    WriteFile(dir / "suite.txt", FormSuite);
    // The suite name has to follow --grade directly, so the options are added after it.
    std::vector<std::string> args = {"--grade", "suite.txt"};
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
    args.insert(args.end(), {"counter.mpd", "endless.mpd", "missing.mps"});
    const RunResult r = RunTool(args, dir, true);
    EXPECT_EQ(r.out, GetParam().out);
    EXPECT_EQ(r.err, "");
    // The missing file decides the code in all three forms, although endless.mpd also fails its
    // tests.
    EXPECT_EQ(r.exitCode, 1);
}

INSTANTIATE_TEST_SUITE_P(Grade, ResultForm, ::testing::ValuesIn(FormCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Names with a comma, a quote or characters beyond ASCII keep their meaning
// in CSV and JSON and their columns in the table.
TEST(Grade, NamesNeedingQuotesOrWideCharacters) {
    ScratchDir dir;
    WriteFile(dir / "a,\"b\".mpd", CounterProgram());
    WriteFile(dir / "\xC3\xBC.mpd", CounterProgram());
    // The counter ends with AX=01, so the wanted 02 fails for both files and puts the values into
    // every form. The escapes need no split here, as "h" and "." are not hex digits.
    WriteFile(dir / "suite.txt", "test z\xC3\xA4hler\nexpect AX=02\n");
    const std::vector<std::string> files = {"a,\"b\".mpd", "\xC3\xBC.mpd"};

    std::vector<std::string> args = {"--grade", "suite.txt", "--csv"};
    args.insert(args.end(), files.begin(), files.end());
    RunResult r = RunTool(args, dir, true);
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_EQ(Lines(r.out).at(2), "\"a,\"\"b\"\".mpd\",z\xC3\xA4hler,AX,02,01,fail");

    // Index 2 holds the form option, after --grade and the suite name.
    args[2] = "--json";
    r = RunTool(args, dir, true);
    EXPECT_EQ(Lines(r.out).at(1).rfind("{\"file\":\"a,\\\"b\\\".mpd\",", 0), 0u) << r.out;

    // Removing the option leaves the call for the table.
    args.erase(args.begin() + 2);
    r = RunTool(args, dir, true);
    // "ü.mpd" takes five columns, as "a.mpd" would.
    EXPECT_EQ(r.out, "file       passed  z\xC3\xA4hler\n"
                     "a,\"b\".mpd  0/1     AX=01\xE2\x89\xA0" "02\n"
                     "\xC3\xBC.mpd      0/1     AX=01\xE2\x89\xA0" "02\n"
                     "2 files, 1 test: 0 passed every test, 2 failed some, 0 could not be read\n");
}

// ---- Exit codes ----

TEST(Grade, ExitCodeSaysTheWorstThatHappened) {
    // The codes rank 0, then 4 for failed tests, then 1 for an unreadable file, so the worst is
    // not the largest number. The last two cases have the missing file in either position to show
    // that the order does not matter.
    ScratchDir dir;
    WriteFile(dir / "good.mpd", CounterProgram());
    WriteFile(dir / "bad.mpd", EndlessProgram());
    WriteFile(dir / "suite.txt", "max-cycles 20\ntest t\nexpect AX=01\n");
    const struct {
        std::vector<std::string> files;
        int exitCode;
    } cases[] = {
        {{"good.mpd"}, 0},
        {{"good.mpd", "good.mpd"}, 0},
        {{"good.mpd", "bad.mpd"}, 4},
        {{"bad.mpd", "missing.mpd"}, 1},
        {{"missing.mpd", "good.mpd"}, 1},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--grade", "suite.txt"};
        args.insert(args.end(), c.files.begin(), c.files.end());
        for (const char* form : {"", "--csv", "--json"}) {
            std::vector<std::string> formArgs = args;
            // The empty form stands for the table and must not be passed on, as it would arrive as
            // an empty argument.
            if (*form) formArgs.push_back(form);
            const RunResult r = RunTool(formArgs, dir, true);
            EXPECT_EQ(r.exitCode, c.exitCode) << c.files.back() << " " << form;
        }
    }
}

TEST(Grade, OutputThatCannotBeWrittenIsAFailure) {
    ScratchDir dir;
    WriteFile(dir / "good.mpd", CounterProgram());
    WriteFile(dir / "suite.txt", "test t\nexpect AX=01\n");
    // Every write to /dev/full fails with "No space left on device". The command is built by hand
    // because its output has to be redirected there by the shell. The cd makes the relative names
    // and stderr.txt belong to the scratch directory.
    const std::string cmd = "cd " + ShellQuote(dir.path().string()) + " && " + ShellQuote(ZELKOTRA_RUN) +
                            " --grade suite.txt good.mpd >/dev/full 2>stderr.txt";
    const int status = std::system(cmd.c_str());
    // std::system returns a wait status, and WEXITSTATUS has a meaning only if the process ended
    // by itself.
    ASSERT_TRUE(WIFEXITED(status));
    // The grade itself would give 0, since good.mpd passes, so the 1 can come only from the failed
    // write.
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(ReadFile(dir / "stderr.txt"),
              "zelkotra-run: cannot write standard output: No space left on device\n");
}

// ---- Threads ----

// Many files of each kind in a mixed order: every number of threads gives the
// rows in the order of the command line, with the same results.
TEST(Grade, AnyNumberOfJobsGivesTheSameResults) {
    ScratchDir dir;
    WriteFile(dir / "good.mpd", CounterProgram());
    WriteFile(dir / "bad.mpd", EndlessProgram());
    // A bad file runs 3000 cycles in each of the first two tests and a good one only 2, so with
    // several threads files can finish in another order than they were given.
    WriteFile(dir / "suite.txt",
              "max-cycles 3000\ntest one\nexpect AX=01\ntest two\nset AX=01\nexpect AX=02\n"
              "test three\nuntil cycle\nexpect AX=01 not-halted\n");
    // 6 good, 4 bad and 2 missing files.
    std::vector<std::string> files;
    // The test for "bad" comes first: 1, 4, 7 and 10 are bad, so 10 is not counted as missing
    // though it divides by 5. That leaves 0 and 5 missing.
    for (int i = 0; i < 12; ++i) files.push_back(i % 3 == 1 ? "bad.mpd" : i % 5 == 0 ? "none.mpd" : "good.mpd");
    const auto withJobs = [&](const std::string& jobs) {
        std::vector<std::string> args = {"--grade", "suite.txt", "--csv"};
        // An empty string leaves out --jobs and so covers the tool's own default.
        if (!jobs.empty()) args.insert(args.end(), {"--jobs", jobs});
        args.insert(args.end(), files.begin(), files.end());
        return RunTool(args, dir, true);
    };
    // The run on one thread is the reference. The ASSERTs check its exit code and size first, so
    // that the others are not compared with a broken output.
    const RunResult one = withJobs("1");
    ASSERT_EQ(one.exitCode, 1);
    // The header, 7 checks (with the bound's) for each of 10 files, a line for each missing one.
    ASSERT_EQ(Lines(one.out).size(), 1u + 10u * 7u + 2u) << one.out;
    // 64 is more than the 12 files, so there are more threads allowed than work for them.
    for (const std::string jobs : {"2", "5", "64", ""}) {
        const RunResult r = withJobs(jobs);
        EXPECT_EQ(r.exitCode, 1) << jobs;
        EXPECT_EQ(r.out, one.out) << jobs;
    }
}

}  // namespace
}  // namespace zk::runner_test
