#include "files/file_extensions.h"

#include <filesystem>

#include "machine/cp1252.h"

namespace zk {

int ExtIndex(std::string_view path, std::span<const std::string_view> list) {
    const std::string name = FileNamePart(path);
    const auto dot = name.rfind('.');
    if (dot == std::string::npos) return -1;
    std::string ext = name.substr(dot + 1);
    // Every entry has three letters: an empty or longer extension never matches.
    if (ext.empty() || ext.size() > 3) return -1;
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
        const auto lead = static_cast<unsigned char>(path[i]);
        const std::size_t len = lead < 0x80           ? 1
                                : (lead & 0xE0) == 0xC0 ? 2
                                : (lead & 0xF0) == 0xE0 ? 3
                                : (lead & 0xF8) == 0xF0 ? 4
                                                        : 0;
        bool utf8 = len > 0 && i + len <= path.size();
        for (std::size_t k = 1; utf8 && k < len; ++k)
            utf8 = (static_cast<unsigned char>(path[i + k]) & 0xC0) == 0x80;
        if (!utf8) {
            out += path[i];  // a name in an 8-bit code page: keep its byte
            ++i;
            continue;
        }
        if (Utf8ToCp1252(path.substr(i, len), one))
            out += one;
        else
            out += '?';
        i += len;
    }
    return out;
}

}  // namespace zk
