/*
 * Builds the exceptions for failed file work. Four small functions supply the fixed words and hand
 * path and reason to the one constructor.
 */
#include "files/file_error.h"

#include <system_error>

#include "files/file_extensions.h"

namespace zk {

// The base is built first, while lead and path are still whole; only then are they moved into the
// members. The reason stays out of what() and is had from Reason() alone.
FileError::FileError(std::string lead, std::string path, std::string reason)
    : std::runtime_error(lead + " " + FileNameText(path)),
      lead_(std::move(lead)),
      path_(std::move(path)),
      reason_(std::move(reason)) {}

FileError CannotOpenFile(std::string_view path, std::string reason) {
    return FileError("Cannot open file", std::string(path), std::move(reason));
}
FileError CannotCreateFile(std::string_view path, std::string reason) {
    return FileError("Cannot create file", std::string(path), std::move(reason));
}
FileError ReadErrorInFile(std::string_view path, std::string reason) {
    return FileError("Read error in file", std::string(path), std::move(reason));
}
FileError WriteErrorInFile(std::string_view path, std::string reason) {
    return FileError("Write error in file", std::string(path), std::move(reason));
}

std::string SystemReason(int error) { return std::generic_category().message(error); }

}  // namespace zk
