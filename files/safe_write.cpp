#include "files/safe_write.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include "files/file_error.h"

namespace zk {

namespace fs = std::filesystem;

namespace {

// Removes the temporary file unless the rename has taken it over.
struct TempFile {
    fs::path path;
    bool keep = false;
    ~TempFile() {
        std::error_code ec;  // nothing more to do when even the clean-up fails
        if (!keep && !path.empty()) fs::remove(path, ec);
    }
};

std::string RandomTag(std::mt19937& rng) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string tag;
    for (int i = 0; i < 8; ++i) tag += digits[rng() & 0xF];
    return tag;
}

// Creates a temporary file that did not exist before, beside the target. On
// failure errno tells why.
std::FILE* CreateTemp(const fs::path& target, TempFile& temp) {
    std::random_device seed;
    std::mt19937 rng(seed());
    for (int attempt = 0; attempt < 16; ++attempt) {
        fs::path candidate = target;
        // A short name: the target's own name may already be as long as a
        // file name can be.
        candidate.replace_filename(".zk-" + RandomTag(rng) + ".tmp");
        errno = 0;
        // "x": fail rather than open a file that someone else created.
        std::FILE* f = std::fopen(candidate.string().c_str(), "wbx");
        if (f) {
            temp.path = candidate;
            return f;
        }
        if (errno != EEXIST) return nullptr;
    }
    return nullptr;
}

// Writes, flushes to the disk and closes; the errno value of the first
// failure, or 0.
int WriteAll(std::FILE* f, std::string_view bytes, DiskSync& sync) {
    errno = 0;
    int error = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fflush(f) != 0)
        error = errno != 0 ? errno : EIO;
    if (error == 0) error = sync.SyncFile(fileno(f));
    errno = 0;
    if (std::fclose(f) != 0 && error == 0) error = errno != 0 ? errno : EIO;
    return error;
}

}  // namespace

int DiskSync::SyncFile(int fd) {
#ifdef _WIN32
    return _commit(fd) == 0 ? 0 : errno;
#else
    return ::fsync(fd) == 0 ? 0 : errno;
#endif
}

int DiskSync::SyncDirectory(const std::string& dir) {
#ifdef _WIN32
    (void)dir;  // the rename itself is written through on this system
    return 0;
#else
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A directory that may be written but not read cannot be opened to flush
    // it; the rename has been made, and nothing more can be done.
    if (fd < 0) return errno == EACCES || errno == EPERM ? 0 : errno;
    int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    // Some file systems cannot flush a directory; their renames need no flush.
    if (error == EINVAL || error == ENOTSUP) error = 0;
    return error;
#endif
}

void WriteFileSafely(const std::string& path, std::string_view bytes) {
    DiskSync sync;
    WriteFileSafely(path, bytes, sync);
}

void WriteFileSafely(const std::string& path, std::string_view bytes, DiskSync& sync) {
    std::error_code ec;
    fs::path target(path);
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        const fs::path resolved = fs::weakly_canonical(target, ec);
        if (ec) throw CannotCreateFile(path, ec.message());
        target = resolved;
    }
    const fs::file_status old = fs::status(target, ec);
    const bool exists = fs::exists(old);
    if (exists) {
        if (fs::is_directory(old)) throw CannotCreateFile(path, SystemReason(EISDIR));
        if (!fs::is_regular_file(old)) throw CannotCreateFile(path, "not a regular file");
        // The rename would replace a file that may not be written: refuse, as
        // writing it in place would. Opening to append changes nothing.
        errno = 0;
        std::ofstream probe(target, std::ios::binary | std::ios::app);
        if (!probe.is_open()) throw CannotCreateFile(path, SystemReason(errno != 0 ? errno : EACCES));
    }

    TempFile temp;
    std::FILE* f = CreateTemp(target, temp);
    if (!f) throw CannotCreateFile(path, SystemReason(errno != 0 ? errno : EEXIST));
    if (exists) {
        // The new file gets the old one's permissions (a private file stays
        // private), before its flush so that they reach the disk with it.
        fs::permissions(temp.path, old.permissions(), ec);
        if (ec) {
            std::fclose(f);
            throw WriteErrorInFile(path, ec.message());
        }
    }
    // On the disk before the rename: otherwise a crash could leave the
    // target renamed but empty or short.
    if (const int error = WriteAll(f, bytes, sync)) throw WriteErrorInFile(path, SystemReason(error));

    fs::rename(temp.path, target, ec);
    if (ec) throw CannotCreateFile(path, ec.message());
    temp.keep = true;
    // The rename itself is only safe once the directory is on the disk. The
    // new bytes are in place by now; a failure here still means the save may
    // not survive a crash, and is reported as such.
    const fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    if (const int error = sync.SyncDirectory(dir.string()))
        throw WriteErrorInFile(path, SystemReason(error));
}

std::string TextFileBytes(const std::vector<std::string>& lines) {
    std::string text;
    std::size_t size = 0;
    for (const auto& line : lines) size += line.size() + 2;
    text.reserve(size);
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

}  // namespace zk
