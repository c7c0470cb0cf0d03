/*
 * Turns a listing into lines with a page and a height, cutting long ones to the page's width.
 */
#include "files/print_layout.h"

#include <algorithm>

namespace zk {

std::vector<std::string> PrintedText(const std::vector<std::string>& listing) {
    std::vector<std::string> text(2);
    text.reserve(listing.size() + 2);
    for (const std::string& line : listing) text.push_back(std::string(PrintMargin, ' ') + line);
    return text;
}

std::vector<PrintedLine> LayOutPages(const std::vector<std::string>& text, const PrintMetrics& m) {
    const int lineHeight = std::max(m.lineHeight, 1);
    // At least 1, else the cutting loop below would never advance.
    const std::size_t width = static_cast<std::size_t>(std::max(m.charsPerLine, 1));
    std::vector<PrintedLine> out;
    int page = 0;
    int y = 0;
    // With lineHeight 10 and pageHeight 100 a page takes eight lines, at 0 to 70: after the
    // eighth, y is 80 and 80 + 20 reaches 100.
    auto place = [&](std::string piece) {
        out.push_back({page, y, std::move(piece)});
        y += lineHeight;
        // The next line would come within two line heights of the bottom.
        if (y + 2 * lineHeight >= m.pageHeight) {
            ++page;
            y = 0;
        }
    };
    for (const std::string& line : text) {
        // Empty lines must pass here, as the cutting loop would place nothing for them.
        if (line.size() <= width) {
            place(line);
            continue;
        }
        for (std::size_t from = 0; from < line.size(); from += width) place(line.substr(from, width));
    }
    return out;
}

int PageCount(const std::vector<PrintedLine>& lines) {
    return lines.empty() ? 1 : lines.back().page + 1;
}

}  // namespace zk
