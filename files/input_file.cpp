/*
 * Opens a file as a byte source and reads it in chunks of up to 64 KiB into one buffer, which each
 * Fill overwrites.
 */
#include "files/input_file.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "files/file_error.h"

namespace zk {

namespace fs = std::filesystem;

InputFile::InputFile(const std::string& path) : ByteSource(path) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (ec) throw CannotOpenFile(path, ec.message());
    if (fs::is_directory(st)) throw CannotOpenFile(path, SystemReason(EISDIR));
    if (fs::is_fifo(st) || fs::is_socket(st)) throw CannotOpenFile(path, "not a regular file");
    errno = 0;
    file_.reset(std::fopen(path.c_str(), "rb"));
    if (!file_) throw CannotOpenFile(path, SystemReason(errno));
}

std::string_view InputFile::Fill() {
    if (!chunk_) chunk_.reset(new char[ChunkSize]);
    errno = 0;
    const std::size_t got = std::fread(chunk_.get(), 1, ChunkSize, file_.get());
    // A short count alone is no failure, since the last chunk is usually short; ferror tells the
    // two apart.
    if (got < ChunkSize && std::ferror(file_.get())) throw ReadErrorInFile(Path(), SystemReason(errno));
    return {chunk_.get(), got};
}

}  // namespace zk
