#pragma once
// A file that cannot be opened, created, read or written. The text names the
// file; the window shows it in a message box and goes on.
#include <stdexcept>
#include <string>
#include <string_view>

namespace zk {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The errors in the words the window shows, "Cannot open file <path>" and so
// on. The path is given in the host's file-name bytes and shown as
// Windows-1252 text.
FileError CannotOpenFile(std::string_view path);
FileError CannotCreateFile(std::string_view path);
FileError ReadErrorInFile(std::string_view path);
FileError WriteErrorInFile(std::string_view path);

}  // namespace zk
