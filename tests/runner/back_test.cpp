// --back: stepping back N points after the run ends in the state, the saved
// files included, of the run that is N points shorter.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run_tool.h"

namespace zk::runner_test {
namespace {

// Runs the tool three times for each table row: once with --back, once with that many fewer
// presses and once in full, then compares what the runs print and save. Args builds the command
// lines from one BackCase, so they differ in the press count, the RAM file and the added --back.
// Two tests outside the table cover stepping back past the start and stepping back out of a run to
// the halt.
struct BackCase {
    const char* name;
    std::vector<std::string> files;  // in examples/
    const char* until;
    int presses;
    // Must be at least 1, or the comparison with the full run fails, and at most presses, since
    // the difference becomes the shorter run's --presses value.
    int back;
};
void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }

// Seven phases back from 41 leave 34, an even count that ends after a bus phase; 13 back from 60
// leave 47, which ends inside a cycle, after its ALU phase. With 120 of 120 the shorter run gets
// --presses 0.
const BackCase BackCases[] = {
    {"CyclesOfSum", {"isa.mpd", "sum.ras"}, "cycle", 50, 20},
    {"PhasesOfMultiply", {"isa.mpd", "multiply.ras"}, "phase", 41, 7},
    {"OddPhaseCount", {"isa.mpd", "countdown.ras"}, "phase", 60, 13},
    {"CyclesOfCountdownToTheStart", {"isa.mpd", "countdown.ras"}, "cycle", 120, 120},
    {"CyclesPastAStoreToRam", {"isa.mpd", "sum.ras"}, "cycle", 400, 150},
};

class Back : public ::testing::TestWithParam<BackCase> {};

// Give each run its own ramFile: two of the saved files are compared after all three runs have
// ended.
std::vector<std::string> Args(const BackCase& c, int presses, const std::string& ramFile) {
    std::vector<std::string> args;
    for (const std::string& f : c.files) args.push_back(Examples + "/" + f);
    args.insert(args.end(), {"--json", "--until", c.until, "--presses", std::to_string(presses),
                             "--save-ram", ramFile});
    return args;
}

TEST_P(Back, EndsAsTheShorterRun) {
    const BackCase& c = GetParam();
    ScratchDir dir;
    std::vector<std::string> stepped = Args(c, c.presses, dir / "stepped.rad");
    stepped.insert(stepped.end(), {"--back", std::to_string(c.back)});
    const RunResult back = RunTool(stepped, dir);
    const RunResult shorter = RunTool(Args(c, c.presses - c.back, dir / "shorter.rad"), dir);
    const RunResult full = RunTool(Args(c, c.presses, dir / "full.rad"), dir);
    ASSERT_EQ(back.exitCode, 0) << back.err;
    ASSERT_EQ(shorter.exitCode, 0) << shorter.err;
    EXPECT_EQ(back.err, "");
    EXPECT_EQ(back.out, shorter.out);
    EXPECT_NE(back.out, full.out);  // the steps back did something
    EXPECT_EQ(ReadFile(dir / "stepped.rad"), ReadFile(dir / "shorter.rad"));
}

INSTANTIATE_TEST_SUITE_P(Runner, Back, ::testing::ValuesIn(BackCases),
                         [](const ::testing::TestParamInfo<BackCase>& info) { return std::string(info.param.name); });

TEST(Back, MoreThanTheHistoryHoldsStepsBackToTheStartAndSaysSo) {
    ScratchDir dir;
    const std::string isa = Examples + "/isa.mpd";
    const std::string sum = Examples + "/sum.ras";
    // Three presses make three points, so the last two of the five steps have nothing to undo;
    // this is reported on stderr but still exits with 0.
    const RunResult back = RunTool({isa, sum, "--json", "--until", "cycle", "--presses", "3", "--back", "5"}, dir);
    const RunResult none = RunTool({isa, sum, "--json", "--until", "none"}, dir);
    EXPECT_EQ(back.exitCode, 0);
    EXPECT_NE(back.err.find("stepped back 3 points, not 5"), std::string::npos) << back.err;
    EXPECT_EQ(back.out, none.out);
}

TEST(Back, InsideARunToHaltItEndsBeforeTheCycleOfThatPoint) {
    // Each cycle of a run is a point: one step back after a run to the halt
    // leaves the machine before the cycle that halted, one cycle fewer.
    ScratchDir dir;
    const std::string isa = Examples + "/isa.mpd";
    const std::string sum = Examples + "/sum.ras";
    const RunResult full = RunTool({isa, sum, "--json"}, dir);
    const RunResult back = RunTool({isa, sum, "--json", "--back", "1"}, dir);
    ASSERT_EQ(full.exitCode, 0);
    ASSERT_EQ(back.exitCode, 0);
    // The key with its quotes and colon is 9 characters long, and stoi stops at the first
    // non-digit after the number. A missing key gives -1, which fails the check that the full run
    // took more than one cycle.
    const auto cycles = [](const std::string& json) {
        const auto at = json.find("\"cycles\":");
        return at == std::string::npos ? -1 : std::stoi(json.substr(at + 9));
    };
    EXPECT_GT(cycles(full.out), 1);
    EXPECT_EQ(cycles(back.out), cycles(full.out) - 1);
    EXPECT_NE(full.out.find("\"halted\":true"), std::string::npos) << full.out;
    EXPECT_NE(back.out.find("\"halted\":false"), std::string::npos) << back.out;
}

}  // namespace
}  // namespace zk::runner_test
