#pragma once
// A text the core shows, handed over as what it is rather than as finished
// words: its German template (the source text a translation is found by) and
// the pieces filled into its "%1" to "%9" (a gate digit, a file name, a
// number). A front end translates the template and fills in the same pieces;
// nothing has to be recognised again. Windows-1252 bytes, as every core text.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "machine/text_template.h"

namespace zk {

struct ShownText {
    std::string templ;
    std::vector<std::string> pieces;

    ShownText() = default;
    // A text without pieces is its own template: the constants of texts.h
    // and the captions and items the core's state holds.
    ShownText(const char* german) : templ(german) {}
    ShownText(std::string german) : templ(std::move(german)) {}
    ShownText(std::string_view german) : templ(german) {}
    ShownText(std::string german, std::vector<std::string> filled)
        : templ(std::move(german)), pieces(std::move(filled)) {}

    // Words that are shown as they are in every language (a file's name, the
    // system's own error text): the template "%1" translates to itself.
    static ShownText Plain(std::string words) { return {"%1", {std::move(words)}}; }

    bool Empty() const { return templ.empty(); }
    // The German words.
    std::string German() const { return FillText(templ, pieces); }
    // The words in the language the translator gives (German without one).
    std::string In(const TemplateTranslator& translate) const {
        return translate ? FillText(translate(templ.c_str()), pieces) : German();
    }

    bool operator==(const ShownText&) const = default;
    // Compared with words, a text would be compared as a template without
    // pieces: say German() or templ.
    bool operator==(const char*) const = delete;
    bool operator==(const std::string&) const = delete;
};

}  // namespace zk
