// Hex helpers and the edit-time checks of typed hex input.
#include <gtest/gtest.h>

#include "fixture.h"
#include "machine/hex_input.h"
#include "machine/texts.h"

namespace zk::test {

// The bad texts here all give 0, so a caller cannot tell them from a real zero. Longer numbers
// keep their low byte: "1AB" leaves 0xAB and "100" leaves 0.
TEST(Hex, HexToByte) {
    const struct { const char* text; int value; } cases[] = {
        {"", 0}, {"G", 0}, {"ff", 255}, {"FF", 255}, {"0a", 10}, {"7", 7},
        {" 1", 0}, {"$1", 0}, {"-1", 0}, {"1 ", 0}, {"100", 0}, {"1AB", 0xAB},
    };
    for (const auto& c : cases) EXPECT_EQ(HexToByte(c.text), c.value) << '"' << c.text << '"';
}

TEST(Hex, ByteToHexAndNormalize) {
    EXPECT_EQ(ByteToHex(0), "00");
    EXPECT_EQ(ByteToHex(10), "0A");
    EXPECT_EQ(ByteToHex(171), "AB");
    EXPECT_EQ(ByteToHex(255), "FF");
    const struct { const char* in; const char* out; } cases[] = {
        {"7", "07"}, {"", "00"}, {"xy", "00"}, {"a", "0A"}, {"fe", "FE"}};
    for (const auto& c : cases) EXPECT_EQ(NormalizeHex(c.in), c.out) << c.in;
}

TEST(Hex, IsBadHexShowsTheMessageOnlyWhenBad) {
    Fixture m;
    EXPECT_FALSE(IsBadHex(m.host, ""));
    EXPECT_FALSE(IsBadHex(m.host, "a"));
    EXPECT_TRUE(m.host.messages.empty());
    EXPECT_TRUE(IsBadHex(m.host, "1G"));
    ASSERT_EQ(m.host.messages.size(), 1u);
    EXPECT_EQ(m.host.messages[0], text::BadInput);
    EXPECT_EQ(m.host.messages[0], "Eingabe ist ung\xFCltig\nEingabe wiederholen");
}

// The answer is true when the typed text is to give way to the replacement. Two digits come back
// in capitals without a message, a single digit is left alone, and a bad character brings a
// message and leaves what stood before it: "1G" gives "1", "G" gives an empty text.
TEST(Hex, CheckHexInput) {
    const struct { const char* in; bool answer; const char* replacement; int messages; } cases[] = {
        {"1G", true, "1", 1}, {"a", false, "", 0}, {"ab", true, "AB", 0},
        {"", false, "", 0},   {"G", true, "", 1},  {"0f", true, "0F", 0},
    };
    for (const auto& c : cases) {
        // A new fixture per case, because the messages of earlier cases would add to the count.
        Fixture m;
        std::string replacement;
        EXPECT_EQ(CheckHexInput(m.host, c.in, replacement), c.answer) << c.in;
        EXPECT_EQ(replacement, c.replacement) << c.in;
        EXPECT_EQ(static_cast<int>(m.host.messages.size()), c.messages) << c.in;
    }
}

// A mark must be exactly one character, and a blank counts as one. Each of the two refusals leaves
// its own message.
TEST(Hex, IsBadGateMark) {
    Fixture m;
    EXPECT_FALSE(IsBadGateMark(m.host, "X"));
    EXPECT_FALSE(IsBadGateMark(m.host, " "));
    EXPECT_TRUE(IsBadGateMark(m.host, ""));
    EXPECT_TRUE(IsBadGateMark(m.host, "XY"));
    EXPECT_EQ(m.host.messages.size(), 2u);
}

}  // namespace zk::test
