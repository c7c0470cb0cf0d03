#pragma once
// How a listing stands on the printed pages: two empty lines at the top of the
// first page, every listing line behind a left margin of 12 blanks, evenly
// spaced lines, a new page before a line would come within two line heights of
// the bottom, long lines continued on the next line. Plain numbers in device
// units, so the printer and the tests share one rule.
#include <string>
#include <vector>

namespace zk {

inline constexpr int PrintMargin = 12;  // blanks before every listing line
inline constexpr int PrintFontPoints = 11;

struct PrintMetrics {
    int pageHeight = 0;    // printable height
    int lineHeight = 1;    // advance of one line (text height plus two units)
    int charsPerLine = 1;  // characters of the monospaced font across the printable width
};

struct PrintedLine {
    int page = 0;  // from 0
    int y = 0;     // top of the line on its page
    std::string text;
};

// The lines written onto the paper: two empty ones, then each listing line
// behind the margin.
std::vector<std::string> PrintedText(const std::vector<std::string>& listing);

// Where each piece of text stands; a line wider than the page is cut into
// pieces of charsPerLine characters.
std::vector<PrintedLine> LayOutPages(const std::vector<std::string>& text, const PrintMetrics& m);

// Pages the layout fills (at least one: an empty job still prints a page).
int PageCount(const std::vector<PrintedLine>& lines);

}  // namespace zk
