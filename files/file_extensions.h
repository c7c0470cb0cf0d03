#pragma once
// Extension lists of the two kinds of file and the lookup that picks a format.
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace zk {

inline constexpr std::array<std::string_view, 2> MpsExts = {"MPD", "MPS"};
inline constexpr std::array<std::string_view, 4> RamExts = {"RAD", "RAS", "RAM", "ERM"};

// Index of the name's extension (any letter case) in the list, or -1.
int ExtIndex(std::string_view path, std::span<const std::string_view> list);

// The name without its directory.
std::string FileNamePart(std::string_view path);

}  // namespace zk
