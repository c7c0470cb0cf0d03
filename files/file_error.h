#pragma once
// A file that cannot be opened, created, read or written. The text names the
// file; the window shows it in a message box and goes on.
#include <stdexcept>
#include <string>
#include <string_view>

namespace zk {

class FileError : public std::runtime_error {
public:
    // what() is "<lead> <path>" with the path as Windows-1252 text, the words
    // the window shows.
    FileError(std::string lead, std::string path, std::string reason);

    const std::string& Lead() const { return lead_; }      // "Cannot open file" and so on
    const std::string& Path() const { return path_; }      // as given, in the host's bytes
    const std::string& Reason() const { return reason_; }  // the system's reason; may be empty

private:
    std::string lead_;
    std::string path_;
    std::string reason_;
};

// The errors in the words the window shows, "Cannot open file <path>" and so
// on. The reason is the system's text for what went wrong, if it gave one.
FileError CannotOpenFile(std::string_view path, std::string reason = {});
FileError CannotCreateFile(std::string_view path, std::string reason = {});
FileError ReadErrorInFile(std::string_view path, std::string reason = {});
FileError WriteErrorInFile(std::string_view path, std::string reason = {});

// The system's text for an errno value ("No such file or directory").
std::string SystemReason(int error);

}  // namespace zk
