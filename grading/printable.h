#pragma once
// Bytes from outside (file names, suite lines, command-line words) as text
// that every output can hold: the table, CSV and JSON must stay valid UTF-8,
// and a message must neither carry raw control bytes to the terminal nor
// repeat a token of megabytes.
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace zk {

// Whether bytes are valid UTF-8 (no overlong forms, no surrogates).
bool IsUtf8(std::string_view bytes);

// Whether a text holds a control character (C0, DEL or C1).
bool HasControl(std::string_view utf8);

// Valid UTF-8 characters as they are; every byte that is not part of one and
// every control character as \xNN of its bytes. At most maxChars characters
// (an escape counts as one) are kept, "…" stands for the rest.
std::string Printable(std::string_view bytes, std::size_t maxChars = std::numeric_limits<std::size_t>::max());

}  // namespace zk
