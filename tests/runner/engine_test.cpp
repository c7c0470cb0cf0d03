// With --trace the runner goes step by step, as it must write a line after
// every cycle; without it the core runs in batches. On random microprograms,
// RAM images, registers and breakpoints both end in the same state: the same
// final JSON, exit code, messages and saved RAM.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "machine/hex.h"
#include "mpd_writer.h"
#include "run_tool.h"

namespace zk::runner_test {
namespace {

struct RandomRun {
    std::string listing;
    std::string ram;  // .erm image
    std::vector<std::string> options;
};

// Rows with gates open at one of three densities; follow-up addresses mostly
// to the next row, else to the row itself (halt), to row 00 or anywhere.
RandomRun MakeRandomRun(unsigned seed) {
    std::mt19937 rnd(seed);
    const auto below = [&](unsigned n) { return static_cast<int>(rnd() % n); };
    const int rows = std::vector<int>{4, 16, 64, 256}[below(4)];
    std::vector<MpdRow> store;
    for (int r = 0; r < rows; ++r) {
        MpdRow row{below(2) ? "X" : "", {}, (r + 1) % 256};
        const int density = 1 + below(3);
        for (int g = 0; g < 16; ++g)
            if (below(8) < density) row.gates.push_back(g);
        const int kind = below(20);
        if (kind < 3)
            row.fa = r;
        else if (kind < 5)
            row.fa = 0;
        else if (kind < 9)
            row.fa = below(4) == 0 ? below(256) : below(rows);
        store.push_back(row);
    }
    RandomRun run{MpdListing(store), std::string(256, '\0'), {}};
    for (char& b : run.ram) b = static_cast<char>(below(256));
    for (const char* reg : {"AX", "BX", "IP", "OP", "AR", "DR"})
        if (below(3) == 0) run.options.push_back(std::string("--set=") + reg + "=" + ByteToHex(below(256)));
    const char* modes[] = {"instruction", "halt", "halt", "cycle"};
    run.options.push_back(std::string("--until=") + modes[below(4)]);
    run.options.push_back("--presses=" + std::to_string(1 + below(30)));
    run.options.push_back("--max-cycles=" + std::to_string(std::vector<int>{1, 7, 999, 5000, 20000}[below(5)]));
    if (below(3) == 0) {
        run.options.push_back("--break-row=" + ByteToHex(below(std::min(rows, 8))));
        run.options.push_back("--break-at=" + ByteToHex(below(256)));
    }
    return run;
}

TEST(Engines, TracedAndBatchedRunsOfRandomProgramsEndAlike) {
    int reachedBound = 0;
    int stoppedAtBreak = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        ScratchDir dir;
        const RandomRun run = MakeRandomRun(seed);
        WriteFile(dir / "p.mpd", run.listing);
        WriteFile(dir / "p.erm", run.ram);
        std::vector<std::string> batched = {dir / "p.mpd", dir / "p.erm", "--json", "--save-ram", dir / "b.erm"};
        batched.insert(batched.end(), run.options.begin(), run.options.end());
        std::vector<std::string> traced = {dir / "p.mpd", dir / "p.erm", "--json", "--trace", "--save-ram",
                                           dir / "t.erm"};
        traced.insert(traced.end(), run.options.begin(), run.options.end());

        const RunResult b = RunTool(batched, dir);
        const RunResult t = RunTool(traced, dir);
        const std::string what = "seed " + std::to_string(seed);
        EXPECT_EQ(b.exitCode, t.exitCode) << what;
        EXPECT_EQ(b.err, t.err) << what;
        const std::vector<std::string> lines = Lines(t.out);
        ASSERT_FALSE(lines.empty()) << what;
        EXPECT_EQ(b.out, lines.back() + "\n") << what;
        EXPECT_EQ(ReadFile(dir / "b.erm"), ReadFile(dir / "t.erm")) << what;
        reachedBound += b.exitCode == 3;
        stoppedAtBreak += b.exitCode == 5;
    }
    // Some random programs loop without end and run to the bound, some stop
    // at a breakpoint.
    EXPECT_GT(reachedBound, 0);
    EXPECT_GT(stoppedAtBreak, 0);
}

}  // namespace
}  // namespace zk::runner_test
