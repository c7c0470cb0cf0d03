/*
 * Joins the path and the cause of a failure into one message, escaping the path through Printable
 * because its bytes come from outside.
 */
#include "grading/file_messages.h"

#include "grading/printable.h"
#include "machine/cp1252.h"

namespace zk {

std::string FileMessage(const FileError& e) {
    std::string text = e.Lead() + " " + Printable(e.Path());
    if (!e.Reason().empty()) text += ": " + e.Reason();
    return text;
}

std::string ProgramTextErrorText(const std::string& path, const AsmError& error) {
    // Only the message needs converting from Windows-1252.
    return Printable(path) + ":" + std::to_string(error.line) + ":" + std::to_string(error.column) + ": " +
           Cp1252ToUtf8(error.message.German());
}

}  // namespace zk
