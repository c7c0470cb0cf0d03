#pragma once
// Templates of interface texts: "%1" to "%9" stand for pieces filled in
// (gate digits, file names, numbers), so that a translation can change the
// words around the pieces and keep the pieces.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

// The template with "%n" replaced by the n-th piece, in one pass: a piece's
// own "%1" stays as it is. A "%" not followed by the number of a piece stays.
std::string FillText(std::string_view templ, const std::vector<std::string>& pieces);

// The pieces that FillText put into templ to make text, or nothing when text
// was not made from templ. Between two pieces the template must hold text;
// a piece ends at the first place where the template's next words follow,
// the last one where the template's end follows.
std::optional<std::vector<std::string>> MatchText(std::string_view templ, std::string_view text);

}  // namespace zk
