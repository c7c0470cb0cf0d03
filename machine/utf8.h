#pragma once
// Reading UTF-8, the encoding of the texts the core takes from outside
// (program and microprogram texts, suites, file names): one rule for what a
// valid character is.
#include <cstddef>
#include <string_view>

namespace zk {

// The length of the valid UTF-8 character at bytes[at] (1 to 4), 0 where the
// bytes there are none: a stray continuation byte, a character cut off, an
// overlong form, a surrogate or a code point beyond U+10FFFF. code gets the
// code point.
std::size_t Utf8SequenceAt(std::string_view bytes, std::size_t at, char32_t& code);

}  // namespace zk
