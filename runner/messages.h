#pragma once
// Messages of zelkotra-run on stderr, and how they name a file.
#include <string>

#include "files/program_text.h"
#include "grading/file_messages.h"
#include "runner/output.h"

namespace zk::runner {

// "zelkotra-run: <text>" and a line end, on stderr.
void Error(const std::string& text);

// Every error of a program text, a line each on stderr.
void ProgramTextErrors(const ProgramTextError& e);

// Output that could not be written is a failure, not success: a full disk
// must not look like a finished run. A reader that went away (head) is not.
// False, after saying so, when it failed.
bool ReportOutput(const Output& out);

}  // namespace zk::runner
