#include "files/input_file.h"

#include <filesystem>
#include <system_error>

#include "files/file_error.h"

namespace zk {

namespace fs = std::filesystem;

InputFile::InputFile(const std::string& path) : path_(path) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (ec || fs::is_directory(st) || fs::is_fifo(st) || fs::is_socket(st))
        throw CannotOpenFile(path);
    file_.reset(std::fopen(path.c_str(), "rb"));
    if (!file_) throw CannotOpenFile(path);
}

std::size_t InputFile::Read(char* buffer, std::size_t size) {
    const std::size_t got = std::fread(buffer, 1, size, file_.get());
    if (got < size && std::ferror(file_.get())) throw ReadErrorInFile(path_);
    return got;
}

}  // namespace zk
