// The command line of zelkotra-run: options, presses per run mode, the cycle
// bound, trace, output, saves, and the exit codes with their messages.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "final_state.h"
#include "mpd_writer.h"
#include "run_tool.h"

namespace zk::runner_test {
namespace {

// Starts the tool with many command lines and checks its exit code, standard output, standard
// error and saved files. Most tests take their cases from tables; each works in its own scratch
// directory, with small generated programs or the example files. ReadFinalState turns the JSON
// output into registers, cycles and flags, while traces and summaries are compared as text lines.
// Exit code 0 means a finished run, 1 a file or output failure, 2 a bad command line and 3 a run
// that reached the cycle bound.
const std::string IsaMpd = Examples + "/isa.mpd";
const std::string SumRas = Examples + "/sum.ras";

// ---- Bad command lines: exit 2, a message naming the fault, nothing run ----

struct UsageCase {
    const char* name;
    // The marker is replaced when the test runs, and only where it is the whole argument; inside a
    // longer argument it would reach the tool unchanged.
    std::vector<std::string> args;  // "@MPD" stands for an existing microprogram
    // Found anywhere in stderr, so a case can give just the part that matters, such as the refused
    // number in PressesTooLarge, which does not fit in 64 bits.
    const char* message;            // part of the text on stderr
};
// GoogleTest finds this overload through the namespace of UsageCase and prints the case name;
// without it, failure messages would show the raw bytes of the struct.
void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

// An option with no value and one with an empty value are different faults: a final --save-mps
// "needs a value", while --save-ram= "needs a file name". In --set=AX= the first equals sign ends
// the option name and the second ends the register name, which leaves an empty hex value. Hex
// values have one or two digits, so 100 is refused.
const UsageCase UsageCases[] = {
    {"NoArguments", {}, "no FILE given"},
    {"OnlyOptions", {"--json", "--trace"}, "no FILE given"},
    {"UnknownLongOption", {"--bogus", "@MPD"}, "unknown option '--bogus'"},
    {"UnknownShortOption", {"-x", "@MPD"}, "unknown option '-x'"},
    {"UntilWithoutValue", {"@MPD", "--until"}, "--until needs a value"},
    {"UnknownMode", {"@MPD", "--until", "forever"}, "--until: unknown mode 'forever'"},
    {"NegativePresses", {"@MPD", "--presses", "-1"}, "--presses: '-1' is not a whole number"},
    {"PressesNotANumber", {"@MPD", "--presses=3x"}, "--presses: '3x' is not a whole number"},
    {"PressesTooLarge", {"@MPD", "--presses", "99999999999999999999"}, "'99999999999999999999'"},
    {"EmptyCycleBound", {"@MPD", "--max-cycles="}, "--max-cycles: '' is not a whole number"},
    {"NegativeBack", {"@MPD", "--back", "-3"}, "--back: '-3' is not a whole number"},
    {"BackWithoutValue", {"@MPD", "--back"}, "--back needs a value"},
    {"SetWithoutEquals", {"@MPD", "--set", "AX"}, "--set needs REG=HH"},
    {"SetUnknownRegister", {"@MPD", "--set", "XY=01"}, "unknown register 'XY'"},
    {"SetAluOutput", {"@MPD", "--set", "AL=01"}, "unknown register 'AL'"},
    {"SetBadHex", {"@MPD", "--set", "AX=1G"}, "'1G' is not a hex value"},
    {"SetThreeDigits", {"@MPD", "--set", "AX=100"}, "'100' is not a hex value"},
    {"SetEmptyValue", {"@MPD", "--set=AX="}, "'' is not a hex value"},
    {"SetWithoutValue", {"@MPD", "--set"}, "--set needs a value"},
    {"FlagWithValue", {"@MPD", "--json=yes"}, "--json takes no value"},
    {"SaveWithoutValue", {"@MPD", "--save-mps"}, "--save-mps needs a value"},
    {"SaveEmptyName", {"@MPD", "--save-ram="}, "--save-ram needs a file name"},
    {"UnknownExtension", {"prog.txt"}, "'prog.txt': unknown kind of file"},
    {"NoExtension", {"prog"}, "'prog': unknown kind of file"},
    {"LongExtension", {"prog.mpdx"}, "'prog.mpdx': unknown kind of file"},
    {"DashAsFile", {"-"}, "'-': unknown kind of file"},
    // The whole command line is checked before any file is read.
    {"BadFileAfterGoodOne", {"@MPD", "missing.txt"}, "'missing.txt': unknown kind of file"},
    {"BadOptionAfterMissingFile", {"missing.mpd", "--bogus"}, "unknown option '--bogus'"},
    {"OptionAfterDoubleDash", {"@MPD", "--", "--json"}, "'--json': unknown kind of file"},
    // Grading: the suite sets every run, and some options belong to grading only.
    {"GradeWithoutSuite", {"@MPD", "--grade"}, "--grade needs a value"},
    {"GradeEmptySuite", {"--grade=", "@MPD"}, "--grade needs a file name"},
    {"GradeWithoutFile", {"--grade", "suite.txt", "--csv"}, "no FILE given: name the microprograms to grade"},
    {"GradeWithTrace", {"--grade", "suite.txt", "--trace", "@MPD"},
     "--trace cannot be used with --grade: the suite sets every run"},
    {"GradeWithSet", {"@MPD", "--set", "AX=01", "--grade", "suite.txt"},
     "--set cannot be used with --grade: the suite sets every run"},
    {"GradeWithCycleBound", {"--grade", "suite.txt", "--max-cycles=5", "@MPD"},
     "--max-cycles cannot be used with --grade"},
    {"GradeWithSave", {"--grade", "suite.txt", "--save-ram", "x.rad", "@MPD"},
     "--save-ram cannot be used with --grade"},
    {"GradeCsvAndJson", {"--grade", "suite.txt", "--csv", "--json", "@MPD"},
     "--csv and --json cannot be used together"},
    {"JobsZero", {"--grade", "suite.txt", "--jobs", "0", "@MPD"}, "--jobs: '0' is not a whole number from 1"},
    {"JobsNotANumber", {"--grade", "suite.txt", "--jobs=all", "@MPD"}, "--jobs: 'all' is not a whole number"},
    {"CsvWithoutGrade", {"@MPD", "--csv"}, "--csv works only with --grade"},
    {"BreakRowNotHex", {"@MPD", "--break-row", "1G"}, "--break-row needs one or two hex digits, not '1G'"},
    {"BreakAtThreeDigits", {"@MPD", "--break-at=100"}, "--break-at needs one or two hex digits, not '100'"},
    {"BreakAtEmpty", {"@MPD", "--break-at="}, "--break-at needs one or two hex digits, not ''"},
    {"BreakRowWithoutValue", {"@MPD", "--break-row"}, "--break-row needs a value"},
    {"BreakWithGrade", {"--grade", "suite.txt", "--break-at", "04", "@MPD"},
     "--break-at cannot be used with --grade"},
    {"JobsWithoutGrade", {"--jobs", "2", "@MPD"}, "--jobs works only with --grade"},
    {"CsvWithValue", {"--grade", "s.txt", "--csv=yes", "@MPD"}, "--csv takes no value"},
    // A file named --grade, as the value of an option, does not start grading.
    {"GradeAsValueOfSave", {"--save-mps", "--grade", "--csv", "@MPD"}, "--csv works only with --grade"},
};

class UsageError : public ::testing::TestWithParam<UsageCase> {};

TEST_P(UsageError, ExitsWithCodeTwoAndSaysWhatIsWrong) {
    ScratchDir dir;
    // A copy, because the parameter is const and the marker has to be replaced by the real path.
    std::vector<std::string> args = GetParam().args;
    for (std::string& a : args)
        if (a == "@MPD") a = IsaMpd;
    const RunResult r = RunTool(args, dir);
    EXPECT_EQ(r.exitCode, 2);
    // Nothing on standard output shows that no run got as far as printing a state.
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
    // Each usage error must also point the user to --help, whatever its own message says.
    EXPECT_NE(r.err.find("--help"), std::string::npos) << r.err;
}

// The name becomes part of the test name, so it must be unique within the table and made of
// letters and digits; GoogleTest rejects others.
INSTANTIATE_TEST_SUITE_P(Cli, UsageError, ::testing::ValuesIn(UsageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Cli, HelpPrintsTheUsageAndWinsOverBadArguments) {
    ScratchDir dir;
    // The last set has an unknown option and an unknown kind of file before --help, and must still
    // end with exit code 0 and an empty stderr.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"--bogus", "x.txt", "--help"}}) {
        const RunResult r = RunTool(args, dir);
        EXPECT_EQ(r.exitCode, 0) << args.front();
        EXPECT_EQ(r.out.rfind("Usage: zelkotra-run [OPTIONS] FILE...", 0), 0u) << r.out;
        // This list is kept by hand: an option is checked for its place in the help text once its
        // name stands here.
        for (const char* option : {"--set", "--until", "--presses", "--max-cycles", "--save-mps",
                                   "--save-ram", "--trace", "--json", "--grade", "--csv", "--jobs",
                                   "--break-row", "--break-at"})
            EXPECT_NE(r.out.find(option), std::string::npos) << option;
        EXPECT_EQ(r.err, "");
    }
}

// The version comes from the build (the project's version); the first of
// --help and --version is done, whatever stands around it, but not after "--".
TEST(Cli, VersionPrintsTheBuildsVersionAndWinsOverBadArguments) {
    ScratchDir dir;
    // --grade normally takes the next argument as its suite, yet --version right after it is still
    // obeyed. In the last set --version stands before --help, so the version is printed and not
    // the usage.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--version"}, {"--bogus", "x.txt", "--version"},
          {"--grade", "--version"}, {"--version", "--help"}}) {
        const RunResult r = RunTool(args, dir);
        EXPECT_EQ(r.exitCode, 0) << args.front();
        // The macro must expand to a string literal, since it is joined with its neighbours at
        // compile time. The comparison is exact, so nothing may be printed around this line.
        EXPECT_EQ(r.out, "zelkotra-run " ZELKOTRA_VERSION "\n");
        EXPECT_EQ(r.err, "");
    }
    // The reverse order of the last set above: now the usage is printed, and it names --version as
    // an option.
    const RunResult helpFirst = RunTool({"--help", "--version"}, dir);
    EXPECT_EQ(helpFirst.out.rfind("Usage: zelkotra-run", 0), 0u) << helpFirst.out;
    EXPECT_NE(helpFirst.out.find("--version"), std::string::npos);
    // After "--" the argument counts as a file name, and one without a known extension is a usage
    // error.
    const RunResult afterEnd = RunTool({"--", "--version"}, dir);
    EXPECT_EQ(afterEnd.exitCode, 2);
    EXPECT_NE(afterEnd.err.find("'--version': unknown kind of file"), std::string::npos) << afterEnd.err;
}

TEST(Cli, OutputThatCannotBeWrittenIsAFailure) {
    ScratchDir dir;
    const std::string err = dir / "stderr.txt";
    // Covers each kind of output: JSON, trace, help, version and, with the empty string, the plain
    // summary.
    for (const std::string options : {"--json", "--trace", "--help", "--version", ""}) {
        // Writes to /dev/full fail with "No space left on device", which stands in for a full
        // disk. The option goes in unquoted, so that the empty one adds no argument at all. Stderr
        // goes to a file to be read afterwards.
        const std::string cmd = ShellQuote(ZELKOTRA_RUN) + " " + options + " " +
                                ShellQuote(Examples + "/isa.mpd") + " " +
                                ShellQuote(Examples + "/sum.ras") + " >/dev/full 2>" + ShellQuote(err);
        const int status = std::system(cmd.c_str());
        // WEXITSTATUS has a meaning only if the process ended by itself and not by a signal, so
        // this has to be checked first.
        ASSERT_TRUE(WIFEXITED(status)) << options;
        EXPECT_EQ(WEXITSTATUS(status), 1) << options;
        EXPECT_NE(ReadFile(err).find("cannot write standard output: No space left on device"),
                  std::string::npos)
            << options;
    }
}

// ---- Files that cannot be read: exit 1, the file named, nothing run ----
// (Saves that fail: results_test.cpp.)

struct FileCase {
    const char* name;
    std::vector<std::string> args;  // "@DIR/" is the scratch directory
    // Just the last part of the path, because the scratch directory is not known until the test
    // runs.
    const char* named;              // the file name the message must carry
};
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

// In the last case the first file loads well and the second is missing; the tool must still print
// no state for the part it could load.
const FileCase FileCases[] = {
    {"MissingMicroprogram", {"@DIR/missing.mpd"}, "missing.mpd"},
    {"MissingRecordFile", {"@DIR/missing.mps"}, "missing.mps"},
    {"MissingRamListing", {"@DIR/missing.ras"}, "missing.ras"},
    {"MissingRamImage", {"@DIR/missing.erm"}, "missing.erm"},
    {"ShortRecordFile", {"@DIR/short.mps"}, "short.mps"},
    {"MissingFileAfterGoodOne", {"@DIR/counter.mpd", "@DIR/missing.rad"}, "missing.rad"},
};

class FileErrorExit : public ::testing::TestWithParam<FileCase> {};

TEST_P(FileErrorExit, ExitsWithCodeOneAndNamesTheFile) {
    ScratchDir dir;
    // Both files are written for each case, so that a case fails for the file it is about and not
    // for a missing neighbour.
    WriteFile(dir / "counter.mpd", CounterProgram());
    WriteFile(dir / "short.mps", std::string(100, '\0'));  // a record file is 4096 bytes
    std::vector<std::string> args = GetParam().args;
    // The marker counts at the start of an argument only; substr(5) drops its five characters and
    // leaves the file name to put behind the scratch path.
    for (std::string& a : args)
        if (a.rfind("@DIR/", 0) == 0) a = dir / a.substr(5);
    const RunResult r = RunTool(args, dir);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(GetParam().named), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Cli, FileErrorExit, ::testing::ValuesIn(FileCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Presses per run mode ----

struct PressCase {
    const char* name;
    std::vector<std::string> options;
    // Row 00 adds 1 each time it runs, so three runs to the halt give 3.
    int ax;
    // A cycle counts from its ALU phase on: one phase already gives 1, two phases still give 1 and
    // the third gives 2.
    std::uint64_t cycles;
    // Holds the ALU result between the two phases: after one phase AL is 1 and AX still 0, after
    // two AX is 1 and AL is back to 0.
    int al;
    // One more than the number of the row that is due next: 1 for row 00, 2 for row 01. It has
    // already moved on after the ALU phase alone.
    int microAddr;
    // The ALU phase of the halting row is enough to set this, as PhaseThreeTimes shows.
    bool halted;
};
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

// The counter program: row 00 AX:=AX+1 then row 01, which halts.
const PressCase PressCases[] = {
    // "bis Halt" and "1 Befehl" start every press at row 00.
    {"HaltThreeTimes", {"--until", "halt", "--presses", "3"}, 3, 6, 0, 2, true},
    {"InstructionThreeTimes", {"--until", "instruction", "--presses", "3"}, 3, 6, 0, 2, true},
    // "Alu-Takt" goes on at the next row: 00, 01, 01.
    {"CycleThreeTimes", {"--until", "cycle", "--presses", "3"}, 1, 3, 0, 2, true},
    // "Bus-Takt": ALU phase, bus phase, ALU phase; AL keeps the last ALU value.
    {"PhaseThreeTimes", {"--until", "PHASE", "--presses", "3"}, 1, 2, 0, 2, true},
    {"PhaseOnce", {"--until", "phase"}, 0, 1, 1, 2, false},
    {"PhaseTwice", {"--until=phase", "--presses=2"}, 1, 1, 0, 2, false},
    {"NoPress", {"--until", "none", "--presses", "5"}, 0, 0, 0, 1, false},
    {"ZeroPresses", {"--presses", "0"}, 0, 0, 0, 1, false},
    {"DefaultIsOneRunToHalt", {}, 1, 2, 0, 2, true},
};

class Presses : public ::testing::TestWithParam<PressCase> {};

TEST_P(Presses, RunAsTheClockButtonWould) {
    const PressCase& c = GetParam();
    ScratchDir dir;
    WriteFile(dir / "counter.mpd", CounterProgram());
    std::vector<std::string> args = {dir / "counter.mpd", "--json"};
    // The options follow the file name here, which the tool must accept as well as options in
    // front.
    args.insert(args.end(), c.options.begin(), c.options.end());
    const RunResult r = RunTool(args, dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto st = ReadFinalState(r.out);
    // Stops the test if the output held no readable state; the lines below dereference the result.
    ASSERT_TRUE(st);
    EXPECT_EQ(st->reg.at("AX"), c.ax);
    EXPECT_EQ(st->cycles, c.cycles);
    EXPECT_EQ(st->reg.at("AL"), c.al);
    EXPECT_EQ(st->microAddr, c.microAddr);
    EXPECT_EQ(st->halted, c.halted);
    // These short runs must end by themselves, well before the cycle bound that applies when none
    // is given.
    EXPECT_FALSE(st->limit);
}

INSTANTIATE_TEST_SUITE_P(Cli, Presses, ::testing::ValuesIn(PressCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The cycle bound ----

struct BoundCase {
    const char* name;
    bool endless;  // the endless loop, else the counter that halts after 2 cycles
    std::vector<std::string> options;
    // 3 when the bound was reached, even if the program halted in that same cycle, otherwise 0.
    int exitCode;
    std::uint64_t cycles;
    int ax;
    int al;
    bool halted;
};
void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

// The endless program adds 1 to AX in each cycle, and AX is one byte, so 1000 cycles leave 1000 -
// 3 * 256 = 232. In the last case a press takes two cycles: the bound of 5 falls inside the third
// press, after row 00 has run three times, so AX is 3 and the machine has not halted.
const BoundCase BoundCases[] = {
    {"EndlessLoopStopsAtTheBound", true, {"--max-cycles", "1000"}, 3, 1000, 1000 % 256, 0, false},
    // A bound of 0 is reached before the first press.
    {"ZeroBoundRunsNothing", true, {"--max-cycles", "0"}, 3, 0, 0, 0, false},
    {"CyclePressesStopAtTheBound", true, {"--until", "cycle", "--presses", "50", "--max-cycles", "20"},
     3, 20, 20, 0, false},
    // The bus phase of the cycle that reached the bound still runs, then no press.
    {"PhasePressesFinishTheCycle", true, {"--until", "phase", "--presses", "9", "--max-cycles", "2"},
     3, 2, 2, 0, false},
    {"PhasePressesEndingInAluPhase", true,
     {"--until", "phase", "--presses", "3", "--max-cycles", "2"}, 3, 2, 1, 2, false},
    // Reaching the bound counts even when the run would have ended there.
    {"HaltExactlyAtTheBound", false, {"--max-cycles", "2"}, 3, 2, 1, 0, true},
    {"HaltBeforeTheBound", false, {"--max-cycles", "3"}, 0, 2, 1, 0, true},
    {"InstructionPressesStopAtTheBound", false,
     {"--until", "instruction", "--presses", "10", "--max-cycles", "5"}, 3, 5, 3, 0, false},
};

class CycleBound : public ::testing::TestWithParam<BoundCase> {};

TEST_P(CycleBound, EndsTheRunAsTheStopButtonWould) {
    const BoundCase& c = GetParam();
    ScratchDir dir;
    // The same file name serves both programs; the case decides which one is written.
    WriteFile(dir / "prog.mpd", c.endless ? EndlessProgram() : CounterProgram());
    std::vector<std::string> args = {dir / "prog.mpd", "--json"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const RunResult r = RunTool(args, dir);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    // The state is printed for a run stopped by the bound too, so it can be read whatever the exit
    // code is.
    const auto st = ReadFinalState(r.out);
    ASSERT_TRUE(st);
    EXPECT_EQ(st->cycles, c.cycles);
    EXPECT_EQ(st->reg.at("AX"), c.ax);
    EXPECT_EQ(st->reg.at("AL"), c.al);
    EXPECT_EQ(st->halted, c.halted);
    // The flag in the JSON and the exit code must agree: set with 3, clear with 0.
    EXPECT_EQ(st->limit, c.exitCode == 3);
}

INSTANTIATE_TEST_SUITE_P(Cli, CycleBound, ::testing::ValuesIn(BoundCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Register settings ----

struct SetCase {
    const char* name;
    std::vector<std::string> options;
    // In capitals, as the JSON names it, even where the option writes it in small letters.
    const char* reg;
    int value;
};
void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }

// Names and digits are accepted in either letter case, and a single digit is the low one: 7 means
// 07. When a register is set twice, the later option counts.
const SetCase SetCases[] = {
    {"LowerCaseNameAndDigits", {"--set", "ax=ff"}, "AX", 0xFF},
    {"OneDigit", {"--set", "Dr=7"}, "DR", 0x07},
    {"OneLetterDigit", {"--set=OP=a"}, "OP", 0x0A},
    {"LaterWins", {"--set", "BX=01", "--set", "bx=02"}, "BX", 0x02},
    {"AddressRegister", {"--set", "AR=80"}, "AR", 0x80},
    {"InstructionPointer", {"--set", "IP=FE"}, "IP", 0xFE},
};

class SetRegister : public ::testing::TestWithParam<SetCase> {};

TEST_P(SetRegister, PresetsTheRegisterBeforeTheRun) {
    ScratchDir dir;
    WriteFile(dir / "counter.mpd", CounterProgram());
    // With --until none no row runs, so the state shows the presets themselves and not what a
    // program made of them.
    std::vector<std::string> args = {dir / "counter.mpd", "--until", "none", "--json"};
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
    const RunResult r = RunTool(args, dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto st = ReadFinalState(r.out);
    ASSERT_TRUE(st);
    // Checks all six registers, so that a preset landing in a second register as well is noticed:
    // the others must still be 0.
    for (const char* reg : {"AX", "BX", "IP", "OP", "AR", "DR"})
        EXPECT_EQ(st->reg.at(reg), std::string(reg) == GetParam().reg ? GetParam().value : 0) << reg;
    // The sign flag follows the top bit of AX even though nothing has run: FF is 255 and sets it,
    // while an untouched AX leaves it clear.
    EXPECT_EQ(st->sf, st->reg.at("AX") > 127);
}

INSTANTIATE_TEST_SUITE_P(Cli, SetRegister, ::testing::ValuesIn(SetCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Cli, PresetRegisterFeedsTheRun) {
    ScratchDir dir;
    WriteFile(dir / "counter.mpd", CounterProgram());
    // The counter adds 1 to the preset 7F, which gives 80; its top bit is set, so the sign flag
    // must be 1.
    const RunResult r = RunTool({dir / "counter.mpd", "--set", "AX=7F", "--json"}, dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto st = ReadFinalState(r.out);
    ASSERT_TRUE(st);
    EXPECT_EQ(st->reg.at("AX"), 0x80);
    EXPECT_EQ(st->sf, 1);
}

// ---- Trace ----

TEST(Cli, TraceWritesOneLinePerCycleBeforeTheFinalState) {
    ScratchDir dir;
    const RunResult r = RunTool({IsaMpd, SumRas, "--trace", "--json"}, dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = Lines(r.out);
    // One line for each of the 49 cycles of the sum program, then the JSON on a single line.
    ASSERT_EQ(lines.size(), 49u + 1u);
    // Each gate is written as one digit, so 58 means gates 5 and 8, and the registers are shown as
    // they stand after the cycle.
    EXPECT_EQ(lines[0], "1 row=00 gates=58 AL=00 AX=00 BX=00 IP=00 OP=00 AR=00 DR=00 SF=0 ; AR:=IP");
    EXPECT_EQ(lines[1],
              "2 row=01 gates=C AL=00 AX=00 BX=00 IP=00 OP=00 AR=00 DR=0A SF=0 ; DR:=RAM[AR]");
    // The add of "ADD 21" after the bus clock: AL is the sum that went into AX.
    EXPECT_EQ(lines[19],
              "20 row=22 gates=019 AL=0C AX=0C BX=00 IP=04 OP=0D AR=21 DR=07 SF=0 ; AX:=AX+DR");
    // The halting row opens no gates, which is written as a dash. AX holds the finished sum.
    EXPECT_EQ(lines[48], "49 row=11 gates=- AL=00 AX=15 BX=00 IP=0A OP=11 AR=00 DR=00 SF=0 ; HLT");
    // Cycle numbers start at 1 while the index starts at 0, so the line of cycle 20 is lines[19].
    for (std::size_t i = 0; i < 49; ++i)
        EXPECT_EQ(lines[i].rfind(std::to_string(i + 1) + " row=", 0), 0u) << lines[i];
    // The JSON must still be found when trace lines stand before it.
    EXPECT_TRUE(ReadFinalState(r.out));
}

TEST(Cli, TraceInPhaseModeShowsCompletedCyclesWithTheirAluValue) {
    ScratchDir dir;
    WriteFile(dir / "counter.mpd", CounterProgram());
    // Three phases make one whole cycle and the ALU phase of a second, which must not get a trace
    // line yet.
    const RunResult r =
        RunTool({dir / "counter.mpd", "--until", "phase", "--presses", "3", "--trace"}, dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = Lines(r.out);
    ASSERT_FALSE(lines.empty());
    // AL shows the 1 that went into AX, although the machine's own AL is back to 0 once the bus
    // phase is done.
    EXPECT_EQ(lines[0],
              "1 row=00 gates=017 AL=01 AX=01 BX=00 IP=00 OP=00 AR=00 DR=00 SF=0 ; AX:=AX+1");
    EXPECT_EQ(lines[1].rfind("AX ", 0), 0u) << "only one cycle completed: " << lines[1];
}

TEST(Cli, TracePrintsCommentsAsUtf8) {
    ScratchDir dir;
    // The byte E4 is the letter ä in Latin-1, and it must come out as the two UTF-8 bytes C3 A4.
    // The h after it ends the hex escape; a letter from a to f there would be read as part of the
    // number.
    WriteFile(dir / "umlaut.mpd", MpdListing({{"Z\xE4hler+1", {0, 1, 7}, 0x00}}));
    const RunResult r =
        RunTool({dir / "umlaut.mpd", "--until", "cycle", "--trace", "--json"}, dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Lines(r.out).at(0),
              "1 row=00 gates=017 AL=01 AX=01 BX=00 IP=00 OP=00 AR=00 DR=00 SF=0 ; Z\xC3\xA4hler+1");
}

// ---- Human-readable summary ----

TEST(Cli, SummaryShowsRegistersStateAndRam) {
    ScratchDir dir;
    const RunResult r = RunTool({IsaMpd, SumRas}, dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = Lines(r.out);
    // Three lines of state, the heading of the RAM table and 16 rows of 16 bytes, so the row of
    // address 20 is lines[6].
    ASSERT_EQ(lines.size(), 3u + 17u);
    EXPECT_EQ(lines[0], "AX 15  BX 00  IP 0A  OP 11  AR 00  DR 00  AL 00  SF 0");
    // The row is in hex and MicroAddr in decimal, counted from 1: row 11 is 17, plus 1 gives 18.
    EXPECT_EQ(lines[1], "next row 11, MicroAddr 18");
    EXPECT_EQ(lines[2], "49 cycles, halted");
    EXPECT_EQ(lines[3], "RAM  +0 +1 +2 +3 +4 +5 +6 +7 +8 +9 +A +B +C +D +E +F");
    EXPECT_EQ(lines[4], "00   0A 20 0D 21 0D 22 0C 23 11 00 00 00 00 00 00 00");
    // The three numbers at 20 to 22 and their sum at 23: 5 + 7 + 9 = 21, which is 15 in hex.
    EXPECT_EQ(lines[6], "20   05 07 09 15 00 00 00 00 00 00 00 00 00 00 00 00");
}

TEST(Cli, SummaryNamesTheCycleBound) {
    ScratchDir dir;
    WriteFile(dir / "endless.mpd", EndlessProgram());
    const RunResult r = RunTool({dir / "endless.mpd", "--max-cycles", "7"}, dir);
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(Lines(r.out).at(2), "7 cycles, stopped at the cycle bound of --max-cycles");
    // The bound is reported on stderr as well, so it is seen even when standard output goes to a
    // file.
    EXPECT_NE(r.err.find("7 cycles"), std::string::npos) << r.err;
}

// ---- Loading and saving ----

TEST(Cli, SavedRamListingHoldsTheResultAndNamesTheFileLoadedBefore) {
    ScratchDir dir;
    const RunResult r = RunTool({IsaMpd, SumRas, "--save-ram", dir / "after.rad"}, dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = Lines(ReadFile(dir / "after.rad"));
    // Three lines at the top and one for each of the 16 low digits, which puts the line of digit 3
    // at index 6.
    ASSERT_EQ(lines.size(), 19u);
    // The heading names the RAM file that was loaded, not the one being written. Lines splits at
    // the line feed, so the carriage return of each line is still there.
    EXPECT_EQ(lines[0], "; Zelkotra-RAM-Daten: sum.ras\r");
    // Line of the low digit 3: the bytes 03, 13, 23, ...; 23 holds the sum.
    EXPECT_EQ(lines[6], "03  21 00 15 00 00 00 00 00 00 00 00 00 00 00 00 00\r");
}

TEST(Cli, SavedFilesOfEveryKindRunTheSameProgram) {
    ScratchDir dir;
    // No row runs before saving, so the files hold the programs as loaded. The extension chooses
    // the format in any letter case: .MPS gives a record file, .Erm a plain RAM image.
    const RunResult save = RunTool({IsaMpd, SumRas, "--until", "none", "--save-mps",
                                    dir / "isa.MPS", "--save-ram", dir / "sum.Erm"},
                                   dir);
    ASSERT_EQ(save.exitCode, 0) << save.err;
    EXPECT_EQ(ReadFile(dir / "isa.MPS").size(), 4096u);
    EXPECT_EQ(ReadFile(dir / "sum.Erm").size(), 256u);

    const RunResult a = RunTool({IsaMpd, SumRas, "--json"}, dir);
    const RunResult b = RunTool({dir / "isa.MPS", dir / "sum.Erm", "--json"}, dir);
    ASSERT_EQ(a.exitCode, 0) << a.err;
    ASSERT_EQ(b.exitCode, 0) << b.err;
    // The whole JSON has to match, so a row or byte lost in saving shows up as soon as it changes
    // the final state.
    EXPECT_EQ(a.out, b.out);
}

TEST(Cli, SavedRecordFileHoldsTheRowsAsRun) {
    ScratchDir dir;
    const RunResult r = RunTool({IsaMpd, SumRas, "--save-mps", dir / "x.mps"}, dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string bytes = ReadFile(dir / "x.mps");
    // The first two bytes are the gates as bits, low byte first: 20 is bit 5 and 01 is bit 8. Then
    // come the next row, 01, and the comment's length, 6. The literal is split after the length
    // because the A of "AR" would otherwise be read as part of the hex escape.
    ASSERT_EQ(bytes.size(), 4096u);
    // Row 00 opens gates 5 and 8 and goes on to 01; its comment is "AR:=IP".
    EXPECT_EQ(bytes.substr(0, 10), std::string("\x20\x01\x01\x06" "AR:=IP", 10));
}

TEST(Cli, FilesLoadInTheOrderGiven) {
    ScratchDir dir;
    // Two RAM files with the microprogram between them: the later one has to win, whatever was
    // loaded in between.
    const RunResult r = RunTool({Examples + "/countdown.ras", IsaMpd, SumRas, "--json"}, dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto st = ReadFinalState(r.out);
    ASSERT_TRUE(st);
    EXPECT_EQ(st->ram[0x23], 0x15);  // the sum program ran: its RAM replaced the countdown
    // Nothing of the countdown may be left at this address once the sum program's RAM is loaded.
    EXPECT_EQ(st->ram[0x32], 0x00);
}

TEST(Cli, ExtensionsInAnyLetterCase) {
    ScratchDir dir;
    // The loader has to be chosen without regard to letter case; AX being 1 at the end proves that
    // the program was loaded and run.
    WriteFile(dir / "PROG.MpD", CounterProgram());
    const RunResult r = RunTool({dir / "PROG.MpD", "--json"}, dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto st = ReadFinalState(r.out);
    ASSERT_TRUE(st);
    EXPECT_EQ(st->reg.at("AX"), 1);
}

}  // namespace
}  // namespace zk::runner_test
