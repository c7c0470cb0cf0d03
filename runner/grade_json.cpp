// The results of a grading as one JSON object: the suite, the tests, every
// FILE with each test's run and checks, and the summary. One FILE a line.
#include <cstdio>

#include "runner/grade_report.h"

namespace zk::runner {

namespace {

// Quotes a text for JSON. Bytes from 0x80 up pass through unchanged, so the result is valid UTF-8
// only if the text was.
std::string String(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned char>(c));
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

const char* Bool(bool value) { return value ? "true" : "false"; }

std::string Check(const CheckResult& c) {
    return "{\"check\":" + String(c.check) + ",\"expected\":" + String(c.expected) +
           ",\"actual\":" + String(c.actual) + ",\"pass\":" + Bool(c.pass) + "}";
}

std::string Test(const std::string& name, const TestResult& t) {
    std::string out = "{\"test\":" + String(name) + ",\"pass\":" + Bool(t.Passed()) +
                      ",\"cycles\":" + std::to_string(t.cycles) + ",\"halted\":" + Bool(t.halted) +
                      ",\"limit\":" + Bool(t.limit) + ",\"checks\":[";
    // The comma goes before each check but the first, so an empty list gives [].
    for (std::size_t i = 0; i < t.checks.size(); ++i) out += (i ? "," : "") + Check(t.checks[i]);
    return out + "]}";
}

// error is null for a readable file and a quoted reason otherwise, so a script can test it without
// looking at the tests.
std::string File(const FileResult& f, const std::vector<std::string>& testNames) {
    std::string out = "{\"file\":" + String(f.path) +
                      ",\"error\":" + (f.Readable() ? std::string("null") : String(f.error)) +
                      ",\"passed\":" + std::to_string(f.Passed()) + ",\"tests\":[";
    // Tests and names are matched by position: f.tests must follow the order of testNames and not
    // be longer.
    for (std::size_t t = 0; t < f.tests.size(); ++t) out += (t ? "," : "") + Test(testNames[t], f.tests[t]);
    return out + "]}";
}

}  // namespace

std::string GradeJson(const GradeResults& results) {
    std::string out = "{\"suite\":" + String(results.suitePath) + ",\"tests\":[";
    for (std::size_t t = 0; t < results.testNames.size(); ++t)
        out += (t ? "," : "") + String(results.testNames[t]);
    out += "],\"files\":[\n";
    // Here the comma follows the object, so that each file ends its own line; the last one gets
    // only the line end.
    for (std::size_t i = 0; i < results.files.size(); ++i)
        out += File(results.files[i], results.testNames) + (i + 1 < results.files.size() ? ",\n" : "\n");
    const GradeSummary s = Summarize(results);
    out += "],\"summary\":{\"files\":" + std::to_string(s.files) + ",\"tests\":" + std::to_string(s.tests) +
           ",\"passedAll\":" + std::to_string(s.passedAll) + ",\"failedSome\":" +
           std::to_string(s.failedSome) + ",\"unreadable\":" + std::to_string(s.unreadable) + "}}\n";
    return out;
}

}  // namespace zk::runner
