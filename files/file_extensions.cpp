/*
 * Works on file names as text: cuts off the directory, looks the extension up in a list and
 * converts names for display.
 */
#include "files/file_extensions.h"

#include <filesystem>

#include "machine/cp1252.h"
#include "machine/utf8.h"

namespace zk {

// The directory goes first, so the dot in "a.b/prog" is not taken for an extension: the result is
// -1. "x.old.mps" gives "MPS", index 1 in MpsExts.
int ExtIndex(std::string_view path, std::span<const std::string_view> list) {
    const std::string name = FileNamePart(path);
    const auto dot = name.rfind('.');
    if (dot == std::string::npos) return -1;
    std::string ext = name.substr(dot + 1);
    // Every entry has three letters: an empty or longer extension never matches.
    if (ext.empty() || ext.size() > 3) return -1;
    // List entries are in capitals; only a to z need raising to match them.
    for (char& c : ext)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == ext) return static_cast<int>(i);
    return -1;
}

std::string FileNamePart(std::string_view path) {
    return std::filesystem::path(std::string(path)).filename().string();
}

std::string FileNameText(std::string_view path) {
    std::string out;
    std::string one;
    std::size_t i = 0;
    while (i < path.size()) {
        char32_t code = 0;
        const std::size_t len = Utf8SequenceAt(path, i, code);
        if (len == 0) {
            out += path[i];  // a name in an 8-bit code page: keep its byte
            ++i;
            continue;
        }
        if (Utf8ToCp1252(path.substr(i, len), one))
            out += one;
        else
            out += '?';
        // Steps over the whole sequence: a two-byte "ä" becomes one Windows-1252 byte.
        i += len;
    }
    return out;
}

}  // namespace zk
