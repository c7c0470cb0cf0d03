// The grading sessions the READMEs show: every file shown with "cat" is
// written, every zelkotra-run command is run, and it prints what they show.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run_tool.h"

namespace zk::runner_test {
namespace {

struct Step {
    std::string command;              // after "$ "
    std::vector<std::string> output;  // the lines up to the next command
};

// The part of a Markdown text under a heading, up to the next heading of the
// same or a higher level.
std::string Section(const std::string& text, const std::string& heading) {
    const auto start = text.find("\n" + heading + "\n");
    if (start == std::string::npos) return {};
    const std::string level = heading.substr(0, heading.find(' ') + 1);
    std::size_t end = start + heading.size() + 1;
    while ((end = text.find('\n', end + 1)) != std::string::npos) {
        const std::string rest = text.substr(end + 1, level.size());
        if (rest.rfind('#', 0) == 0 && rest.find_first_not_of('#') >= level.size() - 1) break;
    }
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The commands and output lines of the indented blocks. An empty line belongs
// to the block it stands in.
std::vector<Step> Session(const std::string& text) {
    std::vector<Step> steps;
    bool inBlock = false;
    for (const std::string& line : Lines(text)) {
        if (line.rfind("    $ ", 0) == 0) {
            steps.push_back({line.substr(6), {}});
            inBlock = true;
        } else if (inBlock && line.rfind("    ", 0) == 0) {
            steps.back().output.push_back(line.substr(4));
        } else if (inBlock && line.empty()) {
            steps.back().output.push_back("");
        } else {
            inBlock = false;
        }
    }
    for (Step& s : steps)
        while (!s.output.empty() && s.output.back().empty()) s.output.pop_back();
    return steps;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

// Runs the steps in folder; files shown with "cat" are written to scratch,
// which must then be that folder.
void CheckSession(const std::vector<Step>& steps, const std::string& folder, const ScratchDir& scratch) {
    int commands = 0;
    for (const Step& s : steps) {
        if (s.command.rfind("cat ", 0) == 0) {
            ASSERT_EQ(folder, scratch.path().string()) << s.command;
            WriteFile(scratch / s.command.substr(4), Joined(s.output));
            continue;
        }
        ASSERT_EQ(s.command.rfind("zelkotra-run ", 0), 0u) << s.command;
        // The arguments go through the shell, so that globs expand as shown.
        const std::string cmd = "cd " + ShellQuote(folder) + " && " + ShellQuote(ZELKOTRA_RUN) +
                                s.command.substr(12) + " >" + ShellQuote(scratch / "out.txt") +
                                " 2>/dev/null";
        // The exit code is the grading's (4 when a test failed); a crash is not.
        const int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << s.command;
        EXPECT_EQ(ReadFile(scratch / "out.txt"), Joined(s.output)) << s.command;
        ++commands;
    }
    EXPECT_GT(commands, 0) << "no zelkotra-run command found";
}

TEST(GradeReadme, FullExampleOfTheRunner) {
    ScratchDir dir;
    const std::filesystem::path sources = std::filesystem::path(Examples).parent_path();
    std::filesystem::create_directory_symlink(sources / "examples", dir / "examples");
    std::filesystem::create_directory_symlink(sources / "bench", dir / "bench");
    const std::string readme = ReadFile(sources / "runner/README.md");
    CheckSession(Session(Section(readme, "### A full example")), dir.path().string(), dir);
}

TEST(GradeReadme, TableOfTheExampleSubmissions) {
    ScratchDir dir;
    const std::vector<Step> steps = Session(ReadFile(Examples + "/grading/README.md"));
    EXPECT_EQ(steps.size(), 2u);  // the same in German and English
    CheckSession(steps, Examples + "/grading", dir);
}

}  // namespace
}  // namespace zk::runner_test
