// Checking an exercise in the window gives what zelkotra-run --grade prints
// for the same store: the program is run on the example suite with each
// sample submission, and the window's core checks the same store.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run_tool.h"
#include "shell/simulator.h"

namespace zk::runner_test {
namespace {

// The cells of a table line: its columns stand two or more spaces apart.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t at = 0;
    while (at < line.size()) {
        std::size_t gap = line.find("  ", at);
        if (gap == std::string::npos) gap = line.size();
        cells.push_back(line.substr(at, gap - at));
        at = line.find_first_not_of(' ', gap);
        if (at == std::string::npos) break;
    }
    return cells;
}

TEST(CheckExercise, TheWindowsRowsAreTheRunnersTable) {
    const std::string suite = ZELKOTRA_EXAMPLES "/grading/suite.txt";
    for (const char* name : {"anna.mpd", "ben.mpd"}) {
        const std::string store = std::string(ZELKOTRA_EXAMPLES "/grading/submissions/") + name;
        ScratchDir dir;
        const RunResult run = RunTool({"--grade", suite, store}, dir);
        const std::vector<std::string> lines = Lines(run.out);
        ASSERT_GE(lines.size(), 2u) << run.err;
        const std::vector<std::string> head = Cells(lines[0]);
        const std::vector<std::string> row = Cells(lines[1]);
        ASSERT_EQ(head.size(), row.size()) << lines[1];

        Host host;
        auto core = std::make_unique<Simulator>(host);
        core->StartUp();
        core->files.LoadMpsFile(store);
        core->check.Open(suite);
        while (core->check.RunFor(std::chrono::milliseconds(5))) {
        }
        const auto& rows = core->check.Rows();
        ASSERT_EQ(rows.size() + 2, head.size()) << name;
        for (std::size_t t = 0; t < rows.size(); ++t) {
            EXPECT_EQ(rows[t].name, head[t + 2]);
            EXPECT_EQ(rows[t].cell, row[t + 2]) << name << " " << rows[t].name;
        }
        // "passed": N/10, as the window's line counts them.
        EXPECT_EQ(std::to_string(core->check.Passed()) + "/" + std::to_string(rows.size()), row[1]);
    }
}

}  // namespace
}  // namespace zk::runner_test
