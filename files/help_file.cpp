/*
 * Finds a help file near the program and reads it into lines. The search only picks a path;
 * reading opens it, takes at most HelpFileLimit bytes and then splits them.
 */
#include "files/help_file.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "files/input_file.h"

namespace zk {

namespace {

std::string Joined(std::string_view dir, std::string_view rest) {
    std::string path(dir);
    if (!path.empty() && path.back() != '/') path += '/';
    return path + std::string(rest);
}

bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::string HelpFilePath(std::string_view programDir, std::string_view fileName) {
    const std::string beside = Joined(programDir, fileName);
    if (IsFile(beside)) return beside;
    const std::string installed = Joined(Joined(programDir, InstalledDataDir), fileName);
    // With neither file there, the path beside the program is returned, so a result need not
    // exist.
    return IsFile(installed) ? installed : beside;
}

std::vector<std::string> ReadHelpFile(const std::string& path) {
    InputFile file(path);
    std::string bytes;
    char chunk[64 * 1024];
    while (bytes.size() < HelpFileLimit) {
        // The smaller of buffer and remaining allowance, so bytes never grows past the limit.
        const std::size_t got = file.Read(chunk, std::min(sizeof chunk, HelpFileLimit - bytes.size()));
        if (got == 0) break;
        bytes.append(chunk, got);
    }

    std::vector<std::string> lines;
    std::string line;
    bool lastWasCr = false;
    for (const char c : bytes) {
        // The CR has already ended the line, so the LF after it is skipped: "a\r\nb" gives "a" and
        // "b", while "a\n\nb" keeps its empty line.
        if (c == '\n' && lastWasCr) {
            lastWasCr = false;
            continue;
        }
        lastWasCr = c == '\r';
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
            continue;
        }
        line += c;
    }
    // A last line without a line end is kept; a closing line end adds no empty line.
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

}  // namespace zk
