// The table of a grading, for people: aligned columns, one row per FILE.
#include <algorithm>
#include <vector>

#include "runner/grade_report.h"

namespace zk::runner {

namespace {

// Characters on the screen: UTF-8 bytes other than continuation bytes.
std::size_t Width(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string Row(const std::vector<std::string>& cells, const std::vector<std::size_t>& widths) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        line += cells[i];
        if (i + 1 < cells.size()) line += std::string(widths[i] - Width(cells[i]) + 2, ' ');
    }
    return line + "\n";
}

}  // namespace

std::string GradeTable(const GradeResults& results) {
    const std::string total = "/" + std::to_string(results.testNames.size());
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> header = {"file", "passed"};
    header.insert(header.end(), results.testNames.begin(), results.testNames.end());
    rows.push_back(header);
    for (const FileResult& f : results.files) {
        if (!f.Readable()) {
            // The reason takes the place of the test columns.
            rows.push_back({f.path, "-", f.error});
            continue;
        }
        std::vector<std::string> row = {f.path, std::to_string(f.Passed()) + total};
        for (const TestResult& t : f.tests) row.push_back(t.Cell());
        rows.push_back(row);
    }
    // Widths of the full rows only: a reason runs on past the columns.
    std::vector<std::size_t> widths(header.size(), 0);
    for (const auto& row : rows)
        if (row.size() == header.size())
            for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], Width(row[i]));
    for (const auto& row : rows)
        if (row.size() != header.size())
            for (std::size_t i = 0; i + 1 < row.size(); ++i) widths[i] = std::max(widths[i], Width(row[i]));

    std::string out;
    for (const auto& row : rows) out += Row(row, widths);
    return out + SummaryLine(Summarize(results)) + "\n";
}

}  // namespace zk::runner
