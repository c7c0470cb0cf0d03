#pragma once
// Reads the text of a grading suite. It is line-based: "#" starts a comment,
// each line begins with a keyword (test, ram, set, until, presses, max-cycles,
// expect) and its values follow. Lines before the first test set what every
// test starts from. Every mistake is reported with the number of its line.
#include <optional>
#include <string>
#include <string_view>

#include "grading/suite.h"

namespace zk {

struct SuiteParse {
    std::optional<Suite> suite;
    int line = 0;  // of the mistake; 0 when it is the suite as a whole
    std::string error;
};

// RAM file names are taken relative to folder (empty: the current one) unless
// they are absolute. The files are not read here.
SuiteParse ParseSuite(std::string_view text, const std::string& folder);

}  // namespace zk
