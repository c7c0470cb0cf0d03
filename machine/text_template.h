#pragma once
// Templates of interface texts: "%1" to "%9" stand for pieces filled in
// (gate digits, file names, numbers), so that a translation can change the
// words around the pieces and keep the pieces.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

// The template with "%n" replaced by the n-th piece, in one pass: a piece's
// own "%1" stays as it is. A "%" not followed by the number of a piece stays.
std::string FillText(std::string_view templ, const std::vector<std::string>& pieces);

// A template of the core (Windows-1252) in the language a front end shows,
// back in Windows-1252: the line makers fill it (protocol_lines.h).
using TemplateTranslator = std::function<std::string(const char* cp1252Template)>;

}  // namespace zk
