#pragma once
// What start-up takes from outside: the command-line arguments and the
// process's current directory; and what it leaves for the file dialogs.
#include <string>
#include <string_view>
#include <vector>

namespace zk {

struct StartCommandLine {
    std::vector<std::string> args;  // without the program name, in the host's file-name bytes
    std::string currentDir;         // empty: the process's current directory
};

struct DialogDirectories {
    std::string ram;  // OpDlgRam, SvDlgRam
    std::string mps;  // OpDlgMps, SvDlgMps
};

// An argument beginning with "/" carries options, unless it is an absolute
// file name: one with a second "/" or one that names an existing regular file
// (a directory is no file: "/boot" is the options B, O, O, T).
bool IsOptionArgument(std::string_view arg);

// True when path names a regular file, or a link to one.
bool NamesRegularFile(const std::string& path);

// The directory part of a path with a trailing "/" ("" for a bare name).
std::string DirectoryPart(std::string_view path);

// The largest speed digits can give; more digits keep it (the slider stops at 13 anyway).
inline constexpr int SpeedDigitsCap = 1000;

}  // namespace zk
