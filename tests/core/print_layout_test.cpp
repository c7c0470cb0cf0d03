// The printed page: margin, the empty lines at the top, page breaks and long lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/print_layout.h"
#include "fixture.h"

namespace zk::test {
namespace {

TEST(PrintLayout, TwoEmptyLinesThenTheIndentedListing) {
    const auto text = PrintedText({"; a", "AD"});
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[0], "");
    EXPECT_EQ(text[1], "");
    EXPECT_EQ(text[2], "            ; a");
    EXPECT_EQ(text[3], "            AD");
}

TEST(PrintLayout, ClearedStorePrintsFiveLines) {
    Fixture m;
    const auto text = PrintedText(m.core.files.GetMpsList());
    ASSERT_EQ(text.size(), 5u);
    EXPECT_EQ(text[2], "            ; Zelkotra-Programm-Speicher: ");
}

TEST(PrintLayout, PageBreaksTwoLineHeightsAboveTheBottom) {
    // Page of 100 units, lines of 10: after the line at 70 the next would stand
    // at 80, within two line heights of the bottom, so 8 lines fit a page.
    const std::vector<std::string> text(20, "x");
    const auto lines = LayOutPages(text, {100, 10, 80});
    ASSERT_EQ(lines.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(lines[i].page, i / 8) << i;
        EXPECT_EQ(lines[i].y, (i % 8) * 10) << i;
        EXPECT_LE(lines[i].y + 10, 100);  // never past the printable area
    }
    EXPECT_EQ(PageCount(lines), 3);
}

TEST(PrintLayout, EmptyLinesStandOnlyAtTheTopOfTheFirstPage) {
    const auto lines = LayOutPages(PrintedText(std::vector<std::string>(10, "L")), {100, 10, 80});
    EXPECT_EQ(lines[0].text, "");
    EXPECT_EQ(lines[1].text, "");
    EXPECT_EQ(lines[8].page, 1);
    EXPECT_EQ(lines[8].text, std::string(PrintMargin, ' ') + "L");
}

TEST(PrintLayout, LongLinesContinueOnTheNextLine) {
    const auto lines = LayOutPages({"abcdefghij", "xy"}, {1000, 10, 4});
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "abcd");
    EXPECT_EQ(lines[1].text, "efgh");
    EXPECT_EQ(lines[2].text, "ij");
    EXPECT_EQ(lines[3].text, "xy");
    EXPECT_EQ(lines[3].y, 30);
}

TEST(PrintLayout, DegenerateMetricsStillEnd) {
    // A page lower than three lines holds one line; zero sizes do not loop.
    const auto lines = LayOutPages({"a", "b", "c"}, {15, 10, 0});
    EXPECT_EQ(PageCount(lines), 3);
    EXPECT_EQ(PageCount(LayOutPages({}, {100, 10, 10})), 1);
    EXPECT_EQ(LayOutPages({"abc"}, {0, 0, 0}).size(), 3u);
}

}  // namespace
}  // namespace zk::test
