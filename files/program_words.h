#pragma once
// The words of the program text language, shared by its reader and writer.
#include <string_view>

#include "editors/instruction_set.h"

namespace zk::program_words {

inline constexpr std::string_view Db = "db";
inline constexpr std::string_view Org = "org";

// "db" and "org" in any letter case: a store row whose comment begins with
// one of them defines an instruction that a program text cannot name.
inline bool IsDirective(std::string_view word) { return SameWord(word, Db) || SameWord(word, Org); }

inline bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// A word of hex digits only reads as a number, whatever its length.
inline bool IsHexWord(std::string_view word) {
    if (word.empty()) return false;
    for (char c : word)
        if (!IsHexDigit(c)) return false;
    return true;
}

}  // namespace zk::program_words
