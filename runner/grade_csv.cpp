// The results of a grading as CSV: one line per check of every test of every
// FILE, with the expected and the actual value.
#include "runner/grade_report.h"

namespace zk::runner {

namespace {

// A field in quotes when it holds a comma, a quote or a line end.
std::string Field(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::string Line(std::initializer_list<std::string> fields) {
    std::string line;
    for (const std::string& f : fields) line += (line.empty() ? "" : ",") + Field(f);
    return line + "\n";
}

}  // namespace

std::string GradeCsv(const GradeResults& results) {
    std::string out = "file,test,check,expected,actual,result\n";
    for (const FileResult& f : results.files) {
        // A file that could not be read: its reason stands in the actual column.
        if (!f.Readable()) {
            out += Line({f.path, "", "", "", f.error, "unreadable"});
            continue;
        }
        for (std::size_t t = 0; t < f.tests.size(); ++t)
            for (const CheckResult& c : f.tests[t].checks)
                out += Line({f.path, results.testNames[t], c.check, c.expected, c.actual,
                             c.pass ? "pass" : "fail"});
    }
    return out;
}

}  // namespace zk::runner
