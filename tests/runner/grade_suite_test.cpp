// The suites of zelkotra-run --grade: valid ones in their different spellings
// grade alike, and each mistake ends the command with exit code 2 and a
// message that names the suite's line and what is wrong, before any FILE runs.
#include <filesystem>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "mpd_writer.h"
#include "run_tool.h"

namespace zk::runner_test {
namespace {

// The scratch directory for a suite: the example microprogram as prog.mpd and
// sum.ras beside the suite, and a folder "data" with a second copy of sum.ras.
void WriteFiles(const ScratchDir& dir) {
    // Copies under short names keep the expected messages and tables free of the path to the
    // examples.
    WriteFile(dir / "prog.mpd", ReadFile(Examples + "/isa.mpd"));
    WriteFile(dir / "sum.ras", ReadFile(Examples + "/sum.ras"));
    // The folder has three uses: a RAM file reached through a subfolder, a path that goes through
    // it and back with "..", and a directory given where a suite is expected.
    std::filesystem::create_directory(dir / "data");
    WriteFile(dir / "data/sum.ras", ReadFile(Examples + "/sum.ras"));
}

// ---- Suites with mistakes ----

struct BadSuiteCase {
    const char* name;
    // Line numbers in the expected message count from 1 at the start of this text, so a line added
    // to a suite moves them.
    std::string suite;
    std::string message;  // stderr after "zelkotra-run: "
};
void PrintTo(const BadSuiteCase& c, std::ostream* os) { *os << c.name; }

// The shared endings of the messages. The table below copies them while it is being built, so they
// must be defined before it.
const std::string UseKeywords = " (use test, ram, set, until, presses, max-cycles or expect)";
// Expected for a word that has the shape of no check. Where the shape is known and only a part is
// wrong, the reason is narrower: 'cycles>=5' gets this text, while 'cycles<=many' is told that it
// needs a whole number.
const std::string UseChecks =
    " is not a check (use REG=HH, RAM[AA]=HH, RAM[AA..BB]=HH,HH,..., halted, not-halted or "
    "cycles<=N)";
// Also expected for a value that is absent, quoted as '' in 'AX=', and for one that is hex but too
// long, such as 100.
const std::string NotHex = " is not a hex value of one or two digits (00 to FF)";
const std::string NotAddress = " is not an address of one or two hex digits (00 to FF)";

// Several cases mark the border between what is allowed and what is not. RAM and cycle settings
// may stand before the first test, but expect may not. AL can be checked but not set, so the two
// lists of registers differ. A range includes both ends, so 30..33 is four addresses and three
// values are too few, while a single value would serve for all. Checks are quoted with their
// spaces removed: "RAM[30..31] = 06, X" comes back as 'RAM[30..31]=06,X'. A trailing comma counts
// as one more, empty value. A test without expect is reported at its own test line, not at the end
// of the suite.
const BadSuiteCase BadSuites[] = {
    {"UnknownKeyword", "test t\nexpct AX=15\n", "suite.txt line 2: unknown keyword 'expct'" + UseKeywords},
    {"TestWithoutName", "# header\n\ntest\nexpect halted\n", "suite.txt line 3: test needs a name"},
    {"TestNameOfTwoWords", "test the sum\nexpect halted\n",
     "suite.txt line 1: a test name is one word, not 'the sum'"},
    {"TestNamedTwice", "test a\nexpect halted\ntest b\nexpect halted\ntest a\nexpect halted\n",
     "suite.txt line 5: a test named 'a' is already on line 1"},
    {"ExpectBeforeFirstTest", "ram sum.ras\nexpect halted\ntest t\n",
     "suite.txt line 2: expect before the first test (begin one with 'test NAME')"},
    {"RamWithoutName", "test t\nram   # the file\nexpect halted\n", "suite.txt line 2: ram needs a file name"},
    {"RamOfUnknownKind", "test t\nram sum.txt\nexpect halted\n",
     "suite.txt line 2: ram: 'sum.txt' is not a RAM file (.rad, .ras, .ram, .erm) or program text (.asm)"},
    {"RamMicroprogram", "ram prog.mpd\ntest t\nexpect halted\n",
     "suite.txt line 1: ram: 'prog.mpd' is not a RAM file (.rad, .ras, .ram, .erm) or program text (.asm)"},
    // The file is named as the runner opens it: joined to the suite's folder.
    {"RamMissing", "test t\nexpect halted\n\ntest u\nram data/none.ras\nexpect halted\n",
     "suite.txt line 5: Cannot open file data/none.ras: No such file or directory"},
    {"RamIsDirectory", "test t\nram data.rad\nexpect halted\n",
     "suite.txt line 2: Cannot open file data.rad: Is a directory"},
    {"SetUnknownRegister", "test t\nset AX=01 XY=02\nexpect halted\n",
     "suite.txt line 2: set: unknown register 'XY' (use AX, BX, IP, OP, AR or DR)"},
    {"SetAluOutput", "set AL=01\ntest t\nexpect halted\n",
     "suite.txt line 1: set: unknown register 'AL' (use AX, BX, IP, OP, AR or DR)"},
    {"SetBadHex", "test t\nset IP=1G\nexpect halted\n", "suite.txt line 2: set: '1G'" + NotHex},
    {"SetWithoutEquals", "test t\nset AX\nexpect halted\n",
     "suite.txt line 2: set needs REG=HH (for example AX=7F), not 'AX'"},
    {"SetNothing", "test t\nset\nexpect halted\n",
     "suite.txt line 2: set needs REG=HH (for example AX=7F)"},
    {"UntilUnknownMode", "test t\nuntil forever\nexpect halted\n",
     "suite.txt line 2: until: unknown mode 'forever' (use phase, cycle, instruction, halt or none)"},
    {"UntilTwoValues", "test t\nuntil cycle halt\nexpect halted\n",
     "suite.txt line 2: until takes one value, not 'cycle halt'"},
    {"UntilNoValue", "test t\nuntil\nexpect halted\n", "suite.txt line 2: until needs a value"},
    {"PressesNotANumber", "test t\npresses -1\nexpect halted\n",
     "suite.txt line 2: presses: '-1' is not a whole number from 0 to 18446744073709551615"},
    // A bound of 0 would fail every run before it starts.
    {"CycleBoundZero", "max-cycles 0\ntest t\nexpect halted\n",
     "suite.txt line 1: max-cycles: '0' is not a whole number from 1 to 18446744073709551615"},
    {"ExpectNothing", "test t\nexpect   # later\n", "suite.txt line 2: expect needs a check"},
    {"ExpectUnknownWord", "test t\nexpect AX=15 stopped\n", "suite.txt line 2: expect: 'stopped'" + UseChecks},
    {"ExpectOnlyValue", "test t\nexpect =15\n", "suite.txt line 2: expect: '=15'" + UseChecks},
    {"ExpectUnknownRegister", "test t\nexpect SF=1\n",
     "suite.txt line 2: expect: unknown register 'SF' (use AX, BX, IP, OP, AR, DR or AL)"},
    {"ExpectBadRegisterValue", "test t\nexpect AX=100\n", "suite.txt line 2: expect: 'AX=100': '100'" + NotHex},
    {"ExpectRegisterWithoutValue", "test t\nexpect AX=\n", "suite.txt line 2: expect: 'AX=': ''" + NotHex},
    {"RamBadAddress", "test t\nexpect RAM[100]=00\n", "suite.txt line 2: expect: 'RAM[100]=00': '100'" + NotAddress},
    {"RamNoAddress", "test t\nexpect RAM[]=00\n", "suite.txt line 2: expect: 'RAM[]=00': ''" + NotAddress},
    {"RamRangeBadEnd", "test t\nexpect RAM[20..2G]=00\n",
     "suite.txt line 2: expect: 'RAM[20..2G]=00': '2G'" + NotAddress},
    {"RamRangeBackwards", "test t\nexpect RAM[33..30]=00\n",
     "suite.txt line 2: expect: 'RAM[33..30]=00': the range runs backwards"},
    {"RamRangeTooFewValues", "test t\nexpect RAM[30..33]=06,00,2A\n",
     "suite.txt line 2: expect: 'RAM[30..33]=06,00,2A': 3 values for 4 addresses (give one for "
     "all or one for each)"},
    {"RamByteWithTwoValues", "test t\nexpect RAM[30]=06,00\n",
     "suite.txt line 2: expect: 'RAM[30]=06,00': 2 values for 1 address"},
    {"RamBadValueInList", "test t\nexpect RAM[30..31] = 06, X\n",
     "suite.txt line 2: expect: 'RAM[30..31]=06,X': 'X'" + NotHex},
    {"RamEmptyValueInList", "test t\nexpect RAM[30..31]=06,\n",
     "suite.txt line 2: expect: 'RAM[30..31]=06,': ''" + NotHex},
    {"CyclesNotANumber", "test t\nexpect cycles<=many\n",
     "suite.txt line 2: expect: 'cycles<=many' needs a whole number after <="},
    {"CyclesOtherComparison", "test t\nexpect cycles>=5\n", "suite.txt line 2: expect: 'cycles>=5'" + UseChecks},
    // Mistakes found once the whole suite is read.
    {"TestWithoutExpect", "test a\nexpect halted\n\ntest b\nram sum.ras\n",
     "suite.txt line 4: test 'b' has no expect line"},
    {"NoTest", "# nothing yet\nmax-cycles 100\n", "suite.txt: no test in the suite (begin one with 'test NAME')"},
    {"Empty", "", "suite.txt: no test in the suite (begin one with 'test NAME')"},
    // The first mistake is the one reported.
    {"FirstOfTwoMistakes", "test t\nuntil never\nexpect XY=00\n",
     "suite.txt line 2: until: unknown mode 'never' (use phase, cycle, instruction, halt or none)"},
};

class BadSuite : public ::testing::TestWithParam<BadSuiteCase> {};

// The microprogram is the same good one in each case, so the suite alone can cause the failure.
TEST_P(BadSuite, NamesTheLineAndExitsWithTwo) {
    ScratchDir dir;
    WriteFiles(dir);
    // A directory whose name ends like a RAM file. It gets past the check of the ending and fails
    // only when it is opened, which "RamIsDirectory" needs to reach its message.
    std::filesystem::create_directory(dir / "data.rad");
    WriteFile(dir / "suite.txt", GetParam().suite);
    const RunResult r = RunTool({"--grade", "suite.txt", "prog.mpd"}, dir, true);
    EXPECT_EQ(r.exitCode, 2);
    // No result is printed, not even a table header.
    EXPECT_EQ(r.out, "");
    // The whole of standard error is compared, so a second message after the first mistake would
    // fail the test too.
    EXPECT_EQ(r.err, "zelkotra-run: " + GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(Grade, BadSuite, ::testing::ValuesIn(BadSuites),
                         [](const auto& info) { return std::string(info.param.name); });

// Here the suite itself cannot be read, so the message has no line number and names the file as it
// was given.
TEST(Grade, SuiteThatCannotBeReadExitsWithTwo) {
    ScratchDir dir;
    WriteFiles(dir);
    // Both pairs deduce to two const char pointers, whatever the length of the literals. The
    // braces can form a list only because the two types are the same.
    for (const auto& [suite, reason] : {std::pair{"none.txt", "No such file or directory"},
                                        std::pair{"data", "Is a directory"}}) {
        const RunResult r = RunTool({"--grade", suite, "prog.mpd"}, dir, true);
        EXPECT_EQ(r.exitCode, 2) << suite;
        EXPECT_EQ(r.out, "");
        // The first part is made a std::string because two character pointers cannot be added.
        EXPECT_EQ(r.err, std::string("zelkotra-run: Cannot open file ") + suite + ": " + reason + "\n");
    }
}

// The line number counts every line, also comments, blank lines and those
// ended by CR LF.
TEST(Grade, LineNumbersCountEveryKindOfLine) {
    ScratchDir dir;
    WriteFiles(dir);
    WriteFile(dir / "suite.txt", "# a\r\n\r\ntest t\r\n   \r\n\texpect AX=15 # fine\r\nexpect BX=XY\r\n");
    const RunResult r = RunTool({"--grade", "suite.txt", "prog.mpd"}, dir, true);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "zelkotra-run: suite.txt line 6: expect: 'BX=XY': 'XY'" + NotHex + "\n");
}

// A suite in another folder names itself as given and finds its RAM files there.
TEST(Grade, SuiteElsewhereIsNamedAsGiven) {
    ScratchDir dir;
    WriteFiles(dir);
    // The folder holds sum.ras but no missing.ras. The message therefore shows the folder twice:
    // once in the suite's name as given, once in the RAM path that was joined to it.
    WriteFile(dir / "data/suite.txt", "test t\nram missing.ras\nexpect halted\n");
    const RunResult r = RunTool({"--grade", "data/suite.txt", "prog.mpd"}, dir, true);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err,
              "zelkotra-run: data/suite.txt line 2: Cannot open file data/missing.ras: No such file "
              "or directory\n");
}

// ---- Valid suites: different spellings of the same tests ----

struct GoodSuiteCase {
    const char* name;
    // Both tests must pass, so a spelling that was misread shows up as a failed check or as a
    // refused suite.
    std::string suite;
};
void PrintTo(const GoodSuiteCase& c, std::ostream* os) { *os << c.name; }

// Each suite holds the two tests "sum" and "steps" on sum.ras, both passing
// for the example microprogram.
const GoodSuiteCase GoodSuites[] = {
    {"Plain",
     "test sum\nram sum.ras\nexpect RAM[23]=15 AX=15 halted cycles<=49\n"
     "test steps\nram sum.ras\nuntil instruction\npresses 3\nexpect AX=15 IP=06 not-halted\n"},
    {"OneCheckALine",
     "test sum\nram sum.ras\nexpect RAM[23]=15\nexpect AX=15\nexpect halted\nexpect cycles<=49\n"
     "test steps\nram sum.ras\nuntil instruction\npresses 3\nexpect AX=15\nexpect IP=06\nexpect not-halted\n"},
    {"DefaultsBeforeTheFirstTest",
     "ram sum.ras\nuntil instruction\npresses 3\nmax-cycles 1000\n"
     "test sum\nuntil halt\npresses 1\nexpect RAM[23]=15 AX=15 halted cycles<=49\n"
     "test steps\nexpect AX=15 IP=06 not-halted\n"},
    {"CommentsBlanksAndCrLf",
     "# Sum of three numbers\r\n\r\n  test sum   # the whole program\r\n\tram sum.ras\r\n"
     "expect RAM [ 23 ] = 15   AX = 15  halted  cycles <= 49\r\n\r\n"
     "test steps\r\nram sum.ras\r\nuntil instruction\r\npresses 3\r\nexpect AX = 15 IP = 6 not-halted"},
    {"AnyLetterCase",
     "TEST sum\nRam sum.ras\nExpect ram[23]=15 ax=15 HALTED Cycles<=49\n"
     "test steps\nram sum.ras\nUNTIL Instruction\nPresses 3\nexpect Ax=15 ip=06 Not-Halted\n"},
    {"RangesAndOneDigitValues",
     "test sum\nram sum.ras\nexpect RAM[20..23]=5,7,9,15 RAM[24..FF]=0 RAM[23..23]=15 AX=15\n"
     "test steps\nram sum.ras\nuntil instruction\npresses 3\nexpect AX=15 IP=6 RAM[23]=0\n"},
    {"RamInAnotherFolder",
     "test sum\nram data/sum.ras\nexpect RAM[23]=15 AX=15 halted\n"
     "test steps\nram ./data/../sum.ras\nuntil instruction\npresses 3\nexpect AX=15 IP=06\n"},
    // The presets start the sum at its first ADD: 10 + 07 + 09 = 20; three
    // instructions from there are ADD, ADD, STA.
    {"Presets",
     "test sum\nram sum.ras\nset AX=10 ip=2\nexpect RAM[23]=20 AX=20\n"
     "test steps\nram sum.ras\nset AX=10\nset IP=02\nuntil instruction\npresses 3\n"
     "expect RAM[23]=20 IP=08\n"},
};

// The values come from the example program. "sum" adds 05, 07 and 09 to 15 hex, stores it at 23
// and halts after 49 cycles, exactly the bound given. "steps" stops after three instructions of
// two bytes each, so IP is 06 and address 23 still holds 00 because the store has not run. Where
// the suite sets three instructions as the default, "sum" has to override it, or it would stop
// just as early and fail. RAM[24..FF]=0 checks 220 addresses with one value.
class GoodSuite : public ::testing::TestWithParam<GoodSuiteCase> {};

TEST_P(GoodSuite, GradesTheExampleMicroprogram) {
    ScratchDir dir;
    WriteFiles(dir);
    // One of the suites has no line end after its last check, which must still be read.
    WriteFile(dir / "suite.txt", GetParam().suite);
    const RunResult r = RunTool({"--grade", "suite.txt", "prog.mpd"}, dir, true);
    EXPECT_EQ(r.err, "");
    // The table shows tests and not single checks, so one expected text fits all the suites,
    // however many checks they hold or however these are spread over lines. The columns are as
    // wide as their longest entry: "pass" is longer than "sum", which puts two spaces more than
    // one after the shorter heading.
    EXPECT_EQ(r.out,
              "file      passed  sum   steps\n"
              "prog.mpd  2/2     pass  pass\n"
              "1 file, 2 tests: 1 passed every test, 0 failed some, 0 could not be read\n");
    EXPECT_EQ(r.exitCode, 0);
}

// The names from the table make a failure show which spelling was not understood.
INSTANTIATE_TEST_SUITE_P(Grade, GoodSuite, ::testing::ValuesIn(GoodSuites),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zk::runner_test
