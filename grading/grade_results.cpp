/*
 * Condenses check outcomes step by step: failed checks decide whether a test passed, passed tests
 * decide how a file counts, and the file counts make the summary line. Nothing is cached, so each
 * call counts afresh from the vectors.
 */
#include "grading/grade_results.h"

#include <algorithm>

namespace zk {

namespace {

std::string Counted(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

// A test without checks passes, as nothing in it failed.
bool TestResult::Passed() const { return Failures() == 0; }

int TestResult::Failures() const {
    return static_cast<int>(
        std::count_if(checks.begin(), checks.end(), [](const CheckResult& c) { return !c.pass; }));
}

std::string TestResult::Cell() const {
    const int failures = Failures();
    if (failures == 0) return "pass";
    // Finds an element for certain, because a count of 0 has already returned.
    const auto first = std::find_if(checks.begin(), checks.end(), [](const CheckResult& c) { return !c.pass; });
    std::string cell = first->failure;
    if (failures > 1) cell += " +" + std::to_string(failures - 1);
    return cell;
}

int FileResult::Passed() const {
    return static_cast<int>(
        std::count_if(tests.begin(), tests.end(), [](const TestResult& t) { return t.Passed(); }));
}

GradeSummary Summarize(const GradeResults& results) {
    GradeSummary s;
    s.files = static_cast<int>(results.files.size());
    s.tests = static_cast<int>(results.testNames.size());
    // Each file lands in exactly one of the three counts. With no tests in the suite, a readable
    // file counts as passed, since 0 equals 0.
    for (const FileResult& f : results.files) {
        if (!f.Readable())
            ++s.unreadable;
        else if (f.Passed() == s.tests)
            ++s.passedAll;
        else
            ++s.failedSome;
    }
    return s;
}

std::string SummaryLine(const GradeSummary& s) {
    return Counted(s.files, "file", "files") + ", " + Counted(s.tests, "test", "tests") + ": " +
           std::to_string(s.passedAll) + " passed every test, " + std::to_string(s.failedSome) +
           " failed some, " + std::to_string(s.unreadable) + " could not be read";
}

}  // namespace zk
