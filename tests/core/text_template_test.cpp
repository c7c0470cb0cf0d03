// Templates of interface texts: filling in pieces, in the language shown.
#include <gtest/gtest.h>

#include "machine/shown_text.h"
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

// A shown text is its template's translation with the same pieces; the
// pieces are never translated, also when they hold a template's words.
TEST(ShownText, ShowsTheTranslatedTemplateWithItsPieces) {
    const TemplateTranslator english = [](const char* templ) {
        const std::string t = templ;
        if (t == text::GateBlockedByF) return std::string("Gate %1 cannot be opened");
        if (t == text::CaptionWithFiles) return std::string("Simulation - %1 - %2");
        if (t == text::BadInput) return std::string("Invalid input");
        return t;
    };
    const struct {
        ShownText text;
        const char* german;
        const char* english;
    } cases[] = {
        {{text::GateBlockedByF, {"7"}}, "Tor 7 kann man nicht \xF6" "ffnen,\ndenn Tor F ist offen.",
         "Gate 7 cannot be opened"},
        {{text::CaptionWithFiles, {"Tor %1.mpd", ""}}, "Mikroprozessor Simulation - Tor %1.mpd - ",
         "Simulation - Tor %1.mpd - "},
        {text::BadInput, text::BadInput, "Invalid input"},
        // Words shown as they are: not even a text that is a template's words
        // is translated.
        {ShownText::Plain(text::BadInput), text::BadInput, text::BadInput},
        {ShownText::Plain("50% %1"), "50% %1", "50% %1"},
        {{}, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text.German(), c.german) << c.german;
        EXPECT_EQ(c.text.In({}), c.german) << c.german;
        EXPECT_EQ(c.text.In(english), c.english) << c.german;
    }
}

}  // namespace zk::test
