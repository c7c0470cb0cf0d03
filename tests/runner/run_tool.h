#pragma once
// Runs zelkotra-run as a program and collects its exit code, stdout and
// stderr; a scratch directory per test for the files a case writes.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zk::runner_test {

inline const std::string Examples = ZELKOTRA_EXAMPLES;

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// A fresh directory under the test temp dir, removed when the object goes.
class ScratchDir {
public:
    ScratchDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        // The process id keeps two test runs on one machine (two checkouts)
        // out of each other's files.
        path_ = std::filesystem::path(::testing::TempDir()) / ("zkrun_" + std::to_string(getpid()) + "_" + name);
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string ShellQuote(const std::string& arg) {
    std::string out = "'";
    for (char c : arg) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

// Runs the tool with its output in the scratch directory; with inDir set,
// also from there, so that relative names are as a user in that directory
// would type them.
inline RunResult RunTool(const std::vector<std::string>& args, const ScratchDir& dir,
                         bool inDir = false) {
    std::string cmd = inDir ? "cd " + ShellQuote(dir.path().string()) + " && " : "";
    cmd += ShellQuote(ZELKOTRA_RUN);
    for (const std::string& a : args) cmd += " " + ShellQuote(a);
    const std::string outPath = dir / "stdout.txt";
    const std::string errPath = dir / "stderr.txt";
    cmd += " >" + ShellQuote(outPath) + " 2>" + ShellQuote(errPath);
    const int status = std::system(cmd.c_str());
    RunResult r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadFile(outPath);
    r.err = ReadFile(errPath);
    return r;
}

// The lines of a text, without their line ends.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace zk::runner_test
