// The example microprogram and its three RAM programs, each run through
// zelkotra-run and checked against what the program computes.
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "final_state.h"
#include "run_tool.h"
#include "shell/simulator.h"

namespace zk::runner_test {
namespace {

struct ExampleCase {
    const char* name;
    const char* ramFile;
    std::vector<std::string> options;
    std::map<std::string, int> regs;  // registers to check
    std::map<int, int> ramChanges;    // bytes that differ from the loaded file afterwards
    std::uint64_t cycles;
    bool halted;
    int microAddr;
};
void PrintTo(const ExampleCase& c, std::ostream* os) { *os << c.name; }

// Cycles per instruction of isa.mpd: 8 for fetch and decode, then LDA, STA,
// ADD, SUB and JMI 2, LDI and JMP 1, HLT 1.
const ExampleCase Cases[] = {
    {"Sum", "sum.ras", {}, {{"AX", 0x15}, {"IP", 0x0A}, {"OP", 0x11}, {"AL", 0}}, {{0x23, 0x15}},
     49, true, 0x12},
    // Sum 9 + 8 + ... + 0 = 45 by counting n down until it turns negative.
    {"Countdown", "countdown.ras", {}, {{"AX", 0xFF}, {"IP", 0x12}}, {{0x30, 0xFF}, {0x31, 0x2D}},
     10 * 79, true, 0x12},
    // 6 * 7 = 42 by adding 6 seven times; b counts down to 0.
    {"Multiply", "multiply.ras", {}, {{"AX", 0xFF}, {"IP", 0x16}}, {{0x31, 0x00}, {0x32, 0x2A}},
     58 + 7 * 79, true, 0x12},
    // Three presses of "1 Befehl": LDA, ADD, ADD; each press ends back at row 00.
    {"SumThreeInstructions", "sum.ras", {"--until", "instruction", "--presses", "3"},
     {{"AX", 0x15}, {"IP", 0x06}, {"OP", 0x0D}}, {}, 30, false, 1},
    // Start at the first ADD with AX preset: 10 + 07 + 09.
    {"SumFromPresetRegisters", "sum.ras", {"--set", "AX=10", "--set", "ip=2"},
     {{"AX", 0x20}, {"IP", 0x0A}}, {{0x23, 0x20}}, 39, true, 0x12},
    // Eight single cycles are exactly the fetch of "LDA 20": OP, IP and AR set.
    {"SumFetchByCycles", "sum.ras", {"--until", "cycle", "--presses", "8"},
     {{"AX", 0}, {"IP", 0x02}, {"OP", 0x0A}, {"AR", 0x20}, {"DR", 0x20}}, {}, 8, false, 0x0A + 1},
};

class ExampleRun : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(ExampleRun, ComputesItsResult) {
    const ExampleCase& c = GetParam();
    ScratchDir dir;
    const std::vector<std::string> files = {Examples + "/isa.mpd", Examples + "/" + c.ramFile};

    std::vector<std::string> loadOnly = files;
    loadOnly.insert(loadOnly.end(), {"--until", "none", "--json"});
    const RunResult before = RunTool(loadOnly, dir);
    ASSERT_EQ(before.exitCode, 0) << before.err;
    const auto initial = ReadFinalState(before.out);
    ASSERT_TRUE(initial);

    std::vector<std::string> args = files;
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back("--json");
    const RunResult r = RunTool(args, dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto st = ReadFinalState(r.out);
    ASSERT_TRUE(st);
    for (const auto& [reg, value] : c.regs) EXPECT_EQ(st->reg.at(reg), value) << reg;
    EXPECT_EQ(st->sf, st->reg.at("AX") > 127);
    auto expectedRam = initial->ram;
    for (const auto& [address, value] : c.ramChanges) expectedRam[address] = value;
    EXPECT_EQ(st->ram, expectedRam);
    EXPECT_EQ(st->cycles, c.cycles);
    EXPECT_EQ(st->halted, c.halted);
    EXPECT_EQ(st->microAddr, c.microAddr);
    EXPECT_FALSE(st->limit);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleRun, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The example files are what the program itself writes: loading and saving
// them again gives the same bytes (line 1 names the file loaded).
class ExampleFiles : public ::testing::TestWithParam<const char*> {};

TEST_P(ExampleFiles, AreInTheFormTheProgramSaves) {
    ScratchDir dir;
    const std::string ramName = GetParam();
    const RunResult r = RunTool({Examples + "/isa.mpd", Examples + "/" + ramName, "--until", "none",
                                 "--save-mps", dir / "isa.mpd", "--save-ram", dir / ramName},
                                dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ReadFile(dir / "isa.mpd"), ReadFile(Examples + "/isa.mpd"));
    EXPECT_EQ(ReadFile(dir / ramName), ReadFile(Examples + "/" + ramName));
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleFiles,
                         ::testing::Values("sum.ras", "countdown.ras", "multiply.ras"),
                         [](const auto& info) {
                             std::string n = info.param;
                             return n.substr(0, n.find('.'));
                         });

// Every row of the example microprogram could be entered by hand: no gate in
// it conflicts with another gate of the same row.
TEST(ExampleMicroprogram, HasNoConflictingGatesInAnyRow) {
    Host host;
    Simulator core(host);
    core.StartUp();
    core.files.LoadMpsFile(Examples + "/isa.mpd");
    int used = 0;
    for (int row = 0; row < 256; ++row) {
        const GateSet gates = core.machine.Mps[row].Gates;
        if (gates != 0) ++used;
        for (int g = 0; g < GateCount; ++g) {
            if (gates & GateBit[g]) {
                EXPECT_EQ(core.machine.GateConflicts[g] & gates, 0) << "row " << row << " gate " << g;
            }
        }
    }
    EXPECT_GT(used, 10);  // the file was read
}

}  // namespace
}  // namespace zk::runner_test
