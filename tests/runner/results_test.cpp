// zelkotra-run keeps its results: a failed save still shows the final state,
// a closed standard output ends only the output, and every message names the
// file as it was typed, with the system's reason.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "final_state.h"
#include "mpd_writer.h"
#include "run_tool.h"

namespace zk::runner_test {
namespace {

// ---- Saves that fail ----

struct SaveCase {
    const char* name;
    bool endless;                   // the endless loop with a bound of 10 cycles, else the counter
    std::vector<std::string> args;  // run in the scratch directory, after the program
    std::string errors;             // the whole of stderr
    std::vector<std::string> written;  // files that must exist afterwards
};
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

const SaveCase SaveCases[] = {
    {"RamIntoMissingDirectory", false, {"--json", "--save-ram", "no/such/out.rad"},
     "zelkotra-run: Cannot create file no/such/out.rad: No such file or directory\n", {}},
    {"MicroprogramOverADirectoryRamStillSaved", false,
     {"--json", "--save-mps", "taken.mpd", "--save-ram", "after.erm"},
     "zelkotra-run: Cannot create file taken.mpd: Is a directory\n", {"after.erm"}},
    {"BothFailInTheirOrder", false,
     {"--json", "--save-ram", "gone/r.ras", "--save-mps", "gone/p.mps"},
     "zelkotra-run: Cannot create file gone/p.mps: No such file or directory\n"
     "zelkotra-run: Cannot create file gone/r.ras: No such file or directory\n",
     {}},
    // A file error outranks the bound: exit 1, the state still shows the bound.
    {"AtTheCycleBound", true, {"--json", "--max-cycles", "10", "--save-ram", "gone/r.rad"},
     "zelkotra-run: Cannot create file gone/r.rad: No such file or directory\n", {}},
};

class FailedSave : public ::testing::TestWithParam<SaveCase> {};

TEST_P(FailedSave, PrintsTheFinalStateThenTheErrorAndExitsWithOne) {
    const SaveCase& c = GetParam();
    ScratchDir dir;
    WriteFile(dir / "prog.mpd", c.endless ? EndlessProgram() : CounterProgram());
    std::filesystem::create_directory(dir / "taken.mpd");
    std::vector<std::string> args = {"prog.mpd"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const RunResult r = RunTool(args, dir, true);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, c.errors);
    const auto st = ReadFinalState(r.out);
    ASSERT_TRUE(st);
    EXPECT_EQ(st->cycles, c.endless ? 10u : 2u);
    EXPECT_EQ(st->limit, c.endless);
    for (const std::string& name : c.written) EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
}

INSTANTIATE_TEST_SUITE_P(Results, FailedSave, ::testing::ValuesIn(SaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Results, FailedSaveStillPrintsTheSummary) {
    ScratchDir dir;
    WriteFile(dir / "prog.mpd", CounterProgram());
    const RunResult r = RunTool({"prog.mpd", "--save-mps", "none/p.mpd"}, dir, true);
    EXPECT_EQ(r.exitCode, 1);
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 3u + 17u);
    EXPECT_EQ(lines[0], "AX 01  BX 00  IP 00  OP 00  AR 00  DR 00  AL 00  SF 0");
    EXPECT_EQ(lines[2], "2 cycles, halted");
    EXPECT_EQ(r.err, "zelkotra-run: Cannot create file none/p.mpd: No such file or directory\n");
}

// ---- Standard output closed by its reader ----

struct ClosedCase {
    const char* name;
    bool endless;
    std::vector<std::string> options;  // enough trace to fill the pipe many times over
    int exitCode;
    std::string errors;
};
void PrintTo(const ClosedCase& c, std::ostream* os) { *os << c.name; }

const ClosedCase ClosedCases[] = {
    {"RunEndsAtTheBound", true, {"--max-cycles", "100000"}, 3,
     "zelkotra-run: stopped after 100000 cycles, the bound of --max-cycles\n"},
    {"RunHalts", false, {"--presses", "30000"}, 0, ""},
    {"RunHaltsWithJson", false, {"--presses", "30000", "--json"}, 0, ""},
};

class ClosedOutput : public ::testing::TestWithParam<ClosedCase> {};

TEST_P(ClosedOutput, EndsTheOutputQuietlyButNotTheRunOrItsSaves) {
    const ClosedCase& c = GetParam();
    ScratchDir dir;
    WriteFile(dir / "prog.mpd", c.endless ? EndlessProgram() : CounterProgram());
    std::string cmd = "cd " + ShellQuote(dir.path().string()) + " && { " + ShellQuote(ZELKOTRA_RUN) +
                      " prog.mpd --trace --save-ram out.rad --save-mps out.mps";
    for (const std::string& o : c.options) cmd += " " + ShellQuote(o);
    // The exit code of the runner, not of head, which reads one line and leaves.
    cmd += " 2>stderr.txt; echo $? >rc.txt; } | head -1 >head.txt";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(std::stoi(ReadFile(dir / "rc.txt")), c.exitCode);
    EXPECT_EQ(ReadFile(dir / "stderr.txt"), c.errors);
    EXPECT_EQ(ReadFile(dir / "head.txt").rfind("1 row=00 gates=017 AL=01 AX=01", 0), 0u);
    // The saves hold the state at the end of the whole run.
    const auto ram = Lines(ReadFile(dir / "out.rad"));
    ASSERT_EQ(ram.size(), 19u);
    EXPECT_EQ(ram[0], "; Zelkotra-RAM-Daten: \r");
    EXPECT_EQ(ReadFile(dir / "out.mps").size(), 4096u);
}

INSTANTIATE_TEST_SUITE_P(Results, ClosedOutput, ::testing::ValuesIn(ClosedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Files named as typed, with the reason ----

struct NameCase {
    const char* name;
    std::vector<std::string> args;  // run in the scratch directory
    std::string error;              // the whole of stderr
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

const NameCase NameCases[] = {
    {"Missing", {"x.mpd"}, "zelkotra-run: Cannot open file x.mpd: No such file or directory\n"},
    {"MissingWithCharactersOutsideWindows1252", {"\xE6\x97\xA5\xE6\x9C\xAC.ras"},
     "zelkotra-run: Cannot open file \xE6\x97\xA5\xE6\x9C\xAC.ras: No such file or directory\n"},
    {"PathAsTyped", {"./sub/../x.erm"},
     "zelkotra-run: Cannot open file ./sub/../x.erm: No such file or directory\n"},
    {"Directory", {"taken.mpd"}, "zelkotra-run: Cannot open file taken.mpd: Is a directory\n"},
    {"ShortRecordFile", {"short.mps"},
     "zelkotra-run: Read error in file short.mps: unexpected end of file\n"},
    {"SaveWithUmlaut", {"prog.mpd", "--save-ram", "n\xC3\xB6/ergebnis.rad"},
     "zelkotra-run: Cannot create file n\xC3\xB6/ergebnis.rad: No such file or directory\n"},
};

class FileNamedAsTyped : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileNamedAsTyped, WithTheSystemsReason) {
    ScratchDir dir;
    WriteFile(dir / "prog.mpd", CounterProgram());
    WriteFile(dir / "short.mps", std::string(100, '\0'));
    std::filesystem::create_directory(dir / "taken.mpd");
    const RunResult r = RunTool(GetParam().args, dir, true);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Results, FileNamedAsTyped, ::testing::ValuesIn(NameCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zk::runner_test
