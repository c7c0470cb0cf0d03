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

// Where the files a suite names are looked for: where its names lead from
// its folder, or by their last part in the suite's own folder (the web page,
// whose files are the ones the user chose together, all in one folder).
enum class SuiteNames { AsWritten, InSuiteFolder };

SuiteFile ReadSuiteFile(const std::string& path, SuiteNames names = SuiteNames::AsWritten);

}  // namespace zk
