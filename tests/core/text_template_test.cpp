// Templates of interface texts: filling in pieces and finding them again.
#include <gtest/gtest.h>

#include "machine/text_template.h"
#include "machine/texts.h"

namespace zk::test {

using Pieces = std::vector<std::string>;

TEST(TextTemplate, FillReplacesEachPlaceholderOnce) {
    const struct {
        const char* templ;
        Pieces pieces;
        const char* filled;
    } cases[] = {
        {"Tor %1 zu", {"7"}, "Tor 7 zu"},
        {"%1 - %2", {"a.mpd", "b.ras"}, "a.mpd - b.ras"},
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"%1 and %1", {"x"}, "x and x"},
        // A piece is not read again: its own placeholders stay.
        {"%1 - %2", {"%2", "end"}, "%2 - end"},
        {"%1", {"100%"}, "100%"},
        // A "%" without the number of a piece stays as it is.
        {"50% %3 %x %", {"a"}, "50% %3 %x %"},
        {"%1 s", {""}, " s"},
        {"no pieces", {}, "no pieces"},
    };
    for (const auto& c : cases) EXPECT_EQ(FillText(c.templ, c.pieces), c.filled) << c.templ;
}

TEST(TextTemplate, MatchFindsThePiecesOfAFilledText) {
    const struct {
        const char* templ;
        const char* text;
        std::optional<Pieces> pieces;
    } cases[] = {
        {"Tor %1 zu", "Tor 7 zu", Pieces{"7"}},
        {"Tor %1 zu", "Tor zu", std::nullopt},
        {"Tor %1 zu", "Tor 7 auf", std::nullopt},
        {"Tor %1 zu", "Das Tor 7 zu", std::nullopt},
        {"%1 ?", "/tmp/a b ?", Pieces{"/tmp/a b"}},
        {"%1 ?", "?", std::nullopt},
        {"%1 ?", " ?", Pieces{""}},
        // The last piece runs to the template's end; an earlier one to the
        // first place where the following words stand.
        {"A - %1 - %2", "A - x - y", Pieces{"x", "y"}},
        {"A - %1 - %2", "A -  - ", Pieces{"", ""}},
        {"A - %1 - %2", "A - x - y - z", Pieces{"x", "y - z"}},
        {"A - %1 - %2", "A - x", std::nullopt},
        {"%2 before %1", "two before one", Pieces{"one", "two"}},
        {"%1 and %1", "x and x", Pieces{"x"}},
        {"%1 and %1", "x and y", std::nullopt},
        // Two pieces side by side cannot be told apart.
        {"%1%2", "ab", std::nullopt},
        {"plain", "plain", Pieces{}},
        {"plain", "plainer", std::nullopt},
        {"plain", "plai", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(MatchText(c.templ, c.text), c.pieces) << c.templ << " / " << c.text;
}

// Every template of the core gives back the pieces it was filled with, also
// pieces that look like the template's own words.
TEST(TextTemplate, EveryTemplateOfTheCoreGivesBackItsPieces) {
    const Pieces samples[] = {{"7", "b.ras"}, {"/home/ann/my - prog.mpd", ""}, {"0,01", "%1"}, {"", ""}};
    for (const char* templ : text::Templates) {
        for (const Pieces& sample : samples) {
            const auto found = MatchText(templ, FillText(templ, sample));
            ASSERT_TRUE(found) << templ;
            // The text filled again from the pieces found is the same text.
            EXPECT_EQ(FillText(templ, *found), FillText(templ, sample)) << templ;
        }
    }
}

// A text that is no template's filling matches none of them.
TEST(TextTemplate, FixedTextsMatchNoTemplate) {
    for (const char* templ : text::Templates)
        for (const char* fixed : {text::BadInput, text::WindowCaption, text::GateOpenHint, text::InfoText,
                                  text::UntimedSpeedCaptions[0], text::SaveMpsQuestion})
            EXPECT_FALSE(MatchText(templ, fixed)) << templ << " / " << fixed;
}

}  // namespace zk::test
