#pragma once
// Windows-1252, the character set of every text of the core and its files.
#include <string>
#include <string_view>

namespace zk {

// Each byte as its character in UTF-8. The five bytes Windows-1252 leaves
// undefined (81, 8D, 8F, 90, 9D) map to the C1 controls of the same number.
std::string Cp1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252. Characters Windows-1252 cannot hold (and bytes that
// are not UTF-8) are left out, or replaced by standIn when it is not '\0'; the
// result says whether any was found.
bool Utf8ToCp1252(std::string_view utf8, std::string& out, char standIn = '\0');

}  // namespace zk
