#pragma once
// What grading found: for every microprogram FILE either why it could not be
// read or, for every test of the suite, the outcome of each of its checks.
#include <cstdint>
#include <string>
#include <vector>

namespace zk {

struct CheckResult {
    std::string check;     // "limit", "AX", "RAM[23]", "RAM[30..33]", "halted", "cycles"
    std::string expected;  // as text: "15", "06 00 2A 01", "true", "<=49"
    std::string actual;
    bool pass = false;
    std::string failure;   // short form for the table, e.g. "AX=0E≠0F"; empty when passed
};

struct TestResult {
    std::uint64_t cycles = 0;
    bool halted = false;
    bool limit = false;  // the cycle bound ended the run
    std::vector<CheckResult> checks;

    bool Passed() const;
    int Failures() const;
    // What the table shows for it: "pass", or its first failed check and how
    // many more failed ("RAM[23]=00≠15 +1").
    std::string Cell() const;
};

struct FileResult {
    std::string path;   // as given on the command line, made printable
    std::string error;  // why the file could not be read; empty when it was graded
    std::vector<TestResult> tests;  // one per test of the suite, in its order

    bool Readable() const { return error.empty(); }
    int Passed() const;
};

struct GradeResults {
    std::string suitePath;  // made printable
    std::vector<std::string> testNames;
    std::vector<FileResult> files;
};

// Counts for the summary line and the exit code.
struct GradeSummary {
    int files = 0;
    int tests = 0;
    int passedAll = 0;
    int failedSome = 0;
    int unreadable = 0;
};

GradeSummary Summarize(const GradeResults& results);

// "3 files, 10 tests: 1 passed every test, 1 failed some, 1 could not be read"
std::string SummaryLine(const GradeSummary& summary);

}  // namespace zk
