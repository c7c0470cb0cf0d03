#include "files/safe_write.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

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

// Creates a temporary file that did not exist before, beside the target.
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

}  // namespace

void WriteFileSafely(const std::string& path, std::string_view bytes) {
    std::error_code ec;
    fs::path target(path);
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        const fs::path resolved = fs::weakly_canonical(target, ec);
        if (ec) throw CannotCreateFile(path);
        target = resolved;
    }
    const fs::file_status old = fs::status(target, ec);
    const bool exists = fs::exists(old);
    if (exists) {
        if (!fs::is_regular_file(old)) throw CannotCreateFile(path);
        // The rename would replace a file that may not be written: refuse, as
        // writing it in place would. Opening to append changes nothing.
        std::ofstream probe(target, std::ios::binary | std::ios::app);
        if (!probe.is_open()) throw CannotCreateFile(path);
    }

    TempFile temp;
    std::FILE* f = CreateTemp(target, temp);
    if (!f) throw CannotCreateFile(path);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const bool flushed = std::fflush(f) == 0;
    const bool closed = std::fclose(f) == 0;
    if (!written || !flushed || !closed) throw WriteErrorInFile(path);

    if (exists) {
        // The new file gets the old one's permissions (a private file stays private).
        fs::permissions(temp.path, old.permissions(), ec);
        if (ec) throw WriteErrorInFile(path);
    }
    fs::rename(temp.path, target, ec);
    if (ec) throw CannotCreateFile(path);
    temp.keep = true;
}

void WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    std::size_t size = 0;
    for (const auto& line : lines) size += line.size() + 2;
    text.reserve(size);
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    WriteFileSafely(path, text);
}

}  // namespace zk
