#pragma once
// How grading names a file in what it reports: as it was typed (the bytes of
// the command line or the suite, made printable), not as the window's
// Windows-1252 text.
#include <string>

#include "files/file_error.h"
#include "files/program_text.h"

namespace zk {

// "<lead> <file>" and the system's reason, if it gave one.
std::string FileMessage(const FileError& e);

// An error of a program text as "FILE:LINE:COLUMN: message", the message in UTF-8.
std::string ProgramTextErrorText(const std::string& path, const AsmError& error);

}  // namespace zk
