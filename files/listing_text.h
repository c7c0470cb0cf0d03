#pragma once
// Small text helpers shared by the listings.
#include <cstddef>
#include <string>
#include <string_view>

namespace zk {

// Appends the text padded with blanks to the width, on the left ("%-Ns") or
// on the right ("%Ns"); a longer text is appended whole, as printf does.
void AppendLeft(std::string& line, std::string_view text, std::size_t width);
void AppendRight(std::string& line, std::string_view text, std::size_t width);

// Characters first to first + count - 1 (from 0) of the line, fewer or none
// when the line ends earlier.
std::string_view Columns(std::string_view line, std::size_t first, std::size_t count);

// Without blanks at either end.
std::string_view TrimBlanks(std::string_view text);

// Control characters turned into blanks: texts kept in the grids never hold one.
std::string WithoutControls(std::string_view text);

}  // namespace zk
