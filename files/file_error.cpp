#include "files/file_error.h"

#include "files/file_extensions.h"

namespace zk {

namespace {
FileError Named(const char* what, std::string_view path) {
    return FileError(std::string(what) + FileNameText(path));
}
}  // namespace

FileError CannotOpenFile(std::string_view path) { return Named("Cannot open file ", path); }
FileError CannotCreateFile(std::string_view path) { return Named("Cannot create file ", path); }
FileError ReadErrorInFile(std::string_view path) { return Named("Read error in file ", path); }
FileError WriteErrorInFile(std::string_view path) { return Named("Write error in file ", path); }

}  // namespace zk
