#pragma once
// Messages of zelkotra-run on stderr, and how they name a file.
#include <string>

#include "files/file_error.h"
#include "files/program_text.h"
#include "runner/output.h"

namespace zk::runner {

// "zelkotra-run: <text>" and a line end, on stderr.
void Error(const std::string& text);

// The file as it was typed (the bytes of the command line, not the window's
// Windows-1252 text, made printable) and the system's reason.
std::string FileMessage(const FileError& e);

// An error of a program text as "FILE:LINE:COLUMN: message", the file as it
// was typed (escaped where it is not printable) and the message in UTF-8.
std::string ProgramTextErrorText(const std::string& path, const AsmError& error);
// Every error of a program text, a line each on stderr.
void ProgramTextErrors(const ProgramTextError& e);

// Output that could not be written is a failure, not success: a full disk
// must not look like a finished run. A reader that went away (head) is not.
// False, after saying so, when it failed.
bool ReportOutput(const Output& out);

}  // namespace zk::runner
