/*
 * Carries a grading from the options to an exit code. The suite comes first, and without one the
 * run ends before a submission is read. The submissions are then graded together, and the results
 * are written in a single format, with JSON taking precedence over CSV.
 */
#include "runner/grade_command.h"

#include <algorithm>
#include <thread>

#include "grading/grader.h"
#include "grading/suite_files.h"
#include "runner/exit_codes.h"
#include "runner/grade_report.h"
#include "runner/messages.h"

namespace zk::runner {

namespace {

// The suite, or nothing after saying what is wrong with it.
std::optional<Suite> ReadSuite(const std::string& path) {
    SuiteFile read = ReadSuiteFile(path);
    for (const std::string& error : read.errors) Error(error);
    return std::move(read.suite);
}

unsigned Jobs(const Options& options) {
    // Capped before the cast narrows it, so 4294967296 gives 4096 instead of wrapping to 0.
    if (options.jobs > 0) return static_cast<unsigned>(std::min<std::uint64_t>(options.jobs, 4096));
    // hardware_concurrency may return 0 when the count is unknown; one job is then used.
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

int RunGrading(const Options& options, Output& out) {
    const std::optional<Suite> suite = ReadSuite(options.gradeSuite);
    if (!suite) return ExitUsage;
    std::vector<Submission> submissions;
    for (const std::string& path : options.submissions) submissions.push_back(ReadSubmission(path));

    const GradeResults results = Grade(options.gradeSuite, *suite, submissions, Jobs(options));
    if (options.json)
        out.Write(GradeJson(results));
    else if (options.csv)
        out.Write(GradeCsv(results));
    else
        out.Write(GradeTable(results));
    out.Finish();
    if (!ReportOutput(out)) return ExitFile;

    const GradeSummary summary = Summarize(results);
    // Unreadable files outrank failed tests: one of each returns ExitFile.
    if (summary.unreadable > 0) return ExitFile;
    if (summary.failedSome > 0) return ExitFailed;
    return ExitDone;
}

}  // namespace zk::runner
