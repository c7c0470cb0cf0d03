// Breakpoints in zelkotra-run: where a run of the example instruction set
// stops, what it prints, the exit code, and a further press that goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_tool.h"

namespace zk::runner_test {
namespace {

// Runs sum.ras on the example microprogram with each set of break options and checks the exit
// code, the start of the JSON and its "break" key. Exit code 5 stands for a stop at a breakpoint,
// 3 for the cycle bound and 0 for a run that ended by itself. A last test checks the wording of
// the plain summary instead of the JSON.
struct BreakCase {
    const char* name;
    std::vector<std::string> options;
    int exitCode;
    const char* breakJson;  // the "break" key's text, or null when absent
    // Compared as a prefix, so a case may list as few keys as it needs, but in the printed order
    // from AX on. At the first stop before row 22, AX is still 05 and DR holds 07; the second stop
    // shows their sum, 0C.
    const char* registers;  // the JSON's first keys
};

// sum.ras: LDA 20, ADD 21, ADD 22, STA 23, HLT.
const BreakCase Cases[] = {
    {"RowStopsBeforeIt", {"--break-row", "22"}, 5, R"("break":{"row":"22"})",
     R"({"AX":"05","BX":"00","IP":"04","OP":"0D","AR":"21","DR":"07")"},
    {"SecondPressGoesOnAtTheRow", {"--break-row=22", "--presses", "2"}, 5, R"("break":{"row":"22"})",
     R"({"AX":"0C","BX":"00","IP":"06","OP":"0D","AR":"22","DR":"09")"},
    {"ThirdPressHalts", {"--break-row=22", "--presses", "3"}, 0, nullptr,
     R"({"AX":"15","BX":"00","IP":"0A","OP":"11")"},
    {"AddressStopsAtItsFetch", {"--break-at", "4"}, 5, R"("break":{"address":"04"})",
     R"({"AX":"0C","BX":"00","IP":"04","OP":"0D")"},
    {"SecondPressFetchesIt", {"--break-at", "04", "--presses", "2"}, 0, nullptr, R"({"AX":"15")"},
    {"RepeatedOptionStopsAtTheFirstReached", {"--break-at", "06", "--break-at", "04"}, 5, R"("break":{"address":"04"})",
     R"({"AX":"0C")"},
    {"UnmarkedRunIsAsBefore", {"--break-row", "F0"}, 0, nullptr, R"({"AX":"15")"},
    {"InstructionModeStopsInsideIt", {"--until", "instruction", "--break-row", "06"}, 5,
     R"("break":{"row":"06"})", R"({"AX":"00","BX":"00","IP":"02")"},
    {"CycleBoundComesFirst", {"--break-at", "04", "--max-cycles", "5"}, 3, nullptr, R"({"AX":"00")"},
};

class BreakRun : public ::testing::TestWithParam<BreakCase> {};

TEST_P(BreakRun, StopsWhereMarked) {
    const BreakCase& c = GetParam();
    ScratchDir dir;
    std::vector<std::string> args = c.options;
    args.push_back("--json");
    args.push_back(Examples + "/isa.mpd");
    args.push_back(Examples + "/sum.ras");
    const RunResult r = RunTool(args, dir);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    // rfind with position 0 matches at the very start of the text or not at all.
    EXPECT_EQ(r.out.rfind(c.registers, 0), 0u) << r.out;
    // The key must stand directly before "ram", so moving it within the JSON breaks these cases;
    // with null it must not appear anywhere.
    if (c.breakJson)
        EXPECT_NE(r.out.find(std::string(",") + c.breakJson + ",\"ram\""), std::string::npos) << r.out;
    else
        EXPECT_EQ(r.out.find("\"break\""), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Breakpoints, BreakRun, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BreakRunSummary, SaysWhereTheRunStopped) {
    ScratchDir dir;
    // Row 22 does the addition and is first due as cycle 20, so 19 cycles are complete when the
    // run stops before it.
    const RunResult row = RunTool({"--break-row", "22", Examples + "/isa.mpd", Examples + "/sum.ras"}, dir);
    EXPECT_EQ(row.exitCode, 5);
    EXPECT_NE(row.out.find("19 cycles, stopped at the breakpoint before row 22\n"), std::string::npos) << row.out;
    const RunResult at = RunTool({"--break-at", "04", Examples + "/isa.mpd", Examples + "/sum.ras"}, dir);
    EXPECT_NE(at.out.find("stopped at the breakpoint at address 04\n"), std::string::npos) << at.out;
}

}  // namespace
}  // namespace zk::runner_test
