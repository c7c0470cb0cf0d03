// How a run ended, for combinations of the cycle bound, breakpoints and
// --back: the exit code, the keys of --json, the summary's cycle line and the
// message on stderr. A step back changes the state printed, never what the
// run did: the bound and the breakpoint stay reported, and the bound message
// names the cycles the run ran.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "json_object.h"
#include "run_tool.h"

namespace zk::runner_test {
namespace {

struct OutcomeCase {
    const char* name;
    std::vector<std::string> options;
    int exitCode;
    const char* cycles;     // the "cycles" key: the state printed
    const char* limit;      // "true" or "false"
    const char* breakJson;  // the "break" key's object, or null when absent
    const char* halted;
    std::string cycleLine;  // the summary's third line
    std::string err;        // stderr
};
void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

const std::string Bound = " the bound of --max-cycles\n";
const std::string AtBound = ", stopped at the cycle bound of --max-cycles";

// isa.mpd on sum.ras: LDA 20, ADD 21, ADD 22, STA 23, HLT in 49 cycles; the
// first ADD's row 0D comes after cycle 18, its fetch at address 04 after 20.
const OutcomeCase Cases[] = {
    {"Halts", {}, 0, "49", "false", nullptr, "true", "49 cycles, halted", ""},
    {"BackFromTheHalt", {"--back", "1"}, 0, "48", "false", nullptr, "false",
     "48 cycles, stepped back 1 point from the end of the run (49 cycles, halted)", ""},
    {"Bound", {"--max-cycles", "30"}, 3, "30", "true", nullptr, "false", "30 cycles" + AtBound,
     "zelkotra-run: stopped after 30 cycles," + Bound},
    {"BoundThenBack", {"--max-cycles", "30", "--back", "5"}, 3, "25", "true", nullptr, "false",
     "25 cycles, stepped back 5 points from the end of the run (30 cycles" + AtBound + ")",
     "zelkotra-run: stopped after 30 cycles," + Bound},
    {"BoundOfOneCycle", {"--max-cycles", "1"}, 3, "1", "true", nullptr, "false", "1 cycle" + AtBound,
     "zelkotra-run: stopped after 1 cycle," + Bound},
    {"BoundOfOneCycleThenBack", {"--max-cycles", "1", "--back", "1"}, 3, "0", "true", nullptr, "false",
     "0 cycles, stepped back 1 point from the end of the run (1 cycle" + AtBound + ")",
     "zelkotra-run: stopped after 1 cycle," + Bound},
    {"BoundOfNothingHasNoHistory", {"--max-cycles", "0", "--back", "1"}, 3, "0", "true", nullptr, "false",
     "0 cycles" + AtBound,
     "zelkotra-run: stepped back 0 points, not 1: the history held no more\n"
     "zelkotra-run: stopped after 0 cycles," + Bound},
    {"Break", {"--break-row", "0D"}, 5, "18", "false", R"({"row":"0D"})", "false",
     "18 cycles, stopped at the breakpoint before row 0D", ""},
    {"BreakThenBack", {"--break-row", "0D", "--back", "2"}, 5, "16", "false", R"({"row":"0D"})", "false",
     "16 cycles, stepped back 2 points from the end of the run (18 cycles, stopped at the breakpoint before "
     "row 0D)",
     ""},
    {"BreakOfTheSecondPressThenBack", {"--break-row", "0D", "--presses", "2", "--back", "1"}, 5, "27", "false",
     R"({"row":"0D"})", "false",
     "27 cycles, stepped back 1 point from the end of the run (28 cycles, stopped at the breakpoint before "
     "row 0D)",
     ""},
    {"AddressBreakThenBack", {"--break-at", "04", "--back", "1"}, 5, "19", "false", R"({"address":"04"})",
     "false",
     "19 cycles, stepped back 1 point from the end of the run (20 cycles, stopped at the breakpoint at "
     "address 04)",
     ""},
    // Only the last press counts: the third one halts.
    {"EarlierBreakThenBack", {"--break-row", "22", "--presses", "3", "--back", "1"}, 0, "48", "false", nullptr,
     "false", "48 cycles, stepped back 1 point from the end of the run (49 cycles, halted)", ""},
    // The bound comes on the cycle after which the row is due: both are said.
    {"BoundAndBreakTogetherThenBack", {"--max-cycles", "18", "--break-row", "0D", "--back", "1"}, 3, "17",
     "true", R"({"row":"0D"})", "false",
     "17 cycles, stepped back 1 point from the end of the run (18 cycles" + AtBound +
         ", stopped at the breakpoint before row 0D)",
     "zelkotra-run: stopped after 18 cycles," + Bound},
    {"BoundBeforeTheBreak", {"--max-cycles", "10", "--break-row", "0D", "--back", "3"}, 3, "7", "true", nullptr,
     "false", "7 cycles, stepped back 3 points from the end of the run (10 cycles" + AtBound + ")",
     "zelkotra-run: stopped after 10 cycles," + Bound},
    {"BackPastTheStart", {"--until", "cycle", "--presses", "3", "--back", "5"}, 0, "0", "false", nullptr, "false",
     "0 cycles, stepped back 3 points from the end of the run (3 cycles)",
     "zelkotra-run: stepped back 3 points, not 5: the history held no more\n"},
    {"BackPastTheStartByOne", {"--until", "cycle", "--presses", "1", "--back", "2"}, 0, "0", "false", nullptr,
     "false", "0 cycles, stepped back 1 point from the end of the run (1 cycle)",
     "zelkotra-run: stepped back 1 point, not 2: the history held no more\n"},
};

class RunOutcome : public ::testing::TestWithParam<OutcomeCase> {};

std::vector<std::string> Args(const OutcomeCase& c, bool json) {
    std::vector<std::string> args = c.options;
    if (json) args.push_back("--json");
    args.push_back(Examples + "/isa.mpd");
    args.push_back(Examples + "/sum.ras");
    return args;
}

TEST_P(RunOutcome, JsonKeysExitCodeAndMessage) {
    const OutcomeCase& c = GetParam();
    ScratchDir dir;
    const RunResult r = RunTool(Args(c, true), dir);
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_EQ(r.err, c.err);
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 1u) << r.out;
    const auto obj = ParseJsonObject(lines.front());
    ASSERT_TRUE(obj) << r.out;
    EXPECT_EQ(obj->at("cycles").text, c.cycles);
    EXPECT_EQ(obj->at("limit").text, c.limit);
    EXPECT_EQ(obj->at("halted").text, c.halted);
    if (c.breakJson) {
        ASSERT_TRUE(obj->count("break")) << r.out;
        EXPECT_EQ(obj->at("break").kind, JsonValue::Object);
        EXPECT_EQ(obj->at("break").text, c.breakJson);
        EXPECT_TRUE(ParseJsonObject(obj->at("break").text));
        // Written after limit, before ram.
        EXPECT_NE(r.out.find(std::string(",\"limit\":") + c.limit + ",\"break\":" + c.breakJson + ",\"ram\":"),
                  std::string::npos);
    } else {
        EXPECT_EQ(obj->count("break"), 0u) << r.out;
    }
    EXPECT_EQ(obj->size(), c.breakJson ? 14u : 13u);
}

TEST_P(RunOutcome, SummarySaysTheStateAndHowTheRunEnded) {
    const OutcomeCase& c = GetParam();
    ScratchDir dir;
    const RunResult r = RunTool(Args(c, false), dir);
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_EQ(r.err, c.err);
    const auto lines = Lines(r.out);
    ASSERT_GE(lines.size(), 3u) << r.out;
    EXPECT_EQ(lines[2], c.cycleLine);
}

INSTANTIATE_TEST_SUITE_P(Runner, RunOutcome, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zk::runner_test
