#pragma once
// A grading suite read from its file, with the RAM files and program texts
// its tests name read once each (relative names are taken from the suite's
// folder).
#include <optional>
#include <string>
#include <vector>

#include "grading/suite.h"

namespace zk {

// The suite, or nothing and what is wrong with it: a message a line, each
// naming the suite file as typed (made printable) and the line at fault.
struct SuiteFile {
    std::optional<Suite> suite;
    std::vector<std::string> errors;
};

SuiteFile ReadSuiteFile(const std::string& path);

}  // namespace zk
