#include "runner/grade_command.h"

#include <filesystem>
#include <map>
#include <thread>

#include "files/file_error.h"
#include "files/file_extensions.h"
#include "files/input_file.h"
#include "files/program_text.h"
#include "machine/cp1252.h"
#include "runner/exit_codes.h"
#include "runner/file_images.h"
#include "runner/grade_report.h"
#include "runner/grader.h"
#include "runner/messages.h"
#include "runner/printable.h"
#include "runner/suite_parser.h"

namespace zk::runner {

namespace {

std::string ReadWholeFile(const std::string& path) {
    zk::InputFile file(path);
    std::string bytes;
    for (std::string_view chunk = file.Chunk(); !chunk.empty(); chunk = file.Chunk())
        bytes.append(chunk);
    return bytes;
}

// The suite with the images of its RAM files, or nothing after saying what
// is wrong with it.
std::optional<Suite> ReadSuite(const std::string& path) {
    std::string text;
    try {
        text = ReadWholeFile(path);
    } catch (const FileError& e) {
        Error(FileMessage(e));
        return std::nullopt;
    }
    SuiteParse parsed = ParseSuite(text, std::filesystem::path(path).parent_path().string());
    if (!parsed.suite) {
        Error(Printable(path) + (parsed.line > 0 ? " line " + std::to_string(parsed.line) : std::string()) +
              ": " + parsed.error);
        return std::nullopt;
    }
    // Each RAM file is read once, however many tests run on it.
    std::map<std::string, std::string> images;
    std::map<std::string, std::shared_ptr<const ParsedProgram>> programs;
    for (SuiteTest& test : parsed.suite->tests) {
        if (test.ramPath.empty()) continue;
        const std::string where = Printable(path) + " line " + std::to_string(test.ramLine) + ": ";
        if (ExtIndex(test.ramPath, ProgramTextExts) >= 0) {
            auto program = programs.find(test.ramPath);
            if (program == programs.end()) {
                try {
                    program = programs.emplace(test.ramPath, std::make_shared<const ParsedProgram>(
                                                                 ParseProgram(ReadProgramText(test.ramPath))))
                                  .first;
                } catch (const FileError& e) {
                    Error(where + FileMessage(e));
                    return std::nullopt;
                }
                // What is wrong whatever the store is wrong with the suite.
                for (const AsmError& e : program->second->errors)
                    Error(where + ProgramTextErrorText(test.ramPath, e));
                if (!program->second->errors.empty()) return std::nullopt;
            }
            test.ramProgram = program->second;
            continue;
        }
        auto found = images.find(test.ramPath);
        if (found == images.end()) {
            try {
                found = images.emplace(test.ramPath, RamImage(test.ramPath)).first;
            } catch (const FileError& e) {
                Error(where + FileMessage(e));
                return std::nullopt;
            }
        }
        test.ramImage = found->second;
    }
    return parsed.suite;
}

unsigned Jobs(const Options& options) {
    if (options.jobs > 0) return static_cast<unsigned>(std::min<std::uint64_t>(options.jobs, 4096));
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
    if (summary.unreadable > 0) return ExitFile;
    if (summary.failedSome > 0) return ExitFailed;
    return ExitDone;
}

}  // namespace zk::runner
