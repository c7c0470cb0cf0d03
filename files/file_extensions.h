#pragma once
// Extension lists of the two kinds of file, the lookup that picks a format,
// and file names as the window shows them.
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace zk {

inline constexpr std::array<std::string_view, 2> MpsExts = {"MPD", "MPS"};
inline constexpr std::array<std::string_view, 4> RamExts = {"RAD", "RAS", "RAM", "ERM"};
// The microprogram as text, beside the two formats of the file dialogs.
inline constexpr std::array<std::string_view, 1> MptExts = {"MPT"};

// Index of the name's extension (any letter case) in the list, or -1. The
// extension is the text after the last "." of the name without its directory.
int ExtIndex(std::string_view path, std::span<const std::string_view> list);

// The name without its directory, in the host's file-name bytes.
std::string FileNamePart(std::string_view path);

// A path or name in the host's file-name bytes (UTF-8 here) as Windows-1252
// text for the caption, listings and messages. Characters Windows-1252 lacks
// become "?"; bytes that are not UTF-8 are taken as Windows-1252 already.
std::string FileNameText(std::string_view path);

}  // namespace zk
