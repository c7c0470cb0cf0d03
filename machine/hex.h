#pragma once
// Two-digit hexadecimal representation of every value of the machine.
#include <string>
#include <string_view>

namespace zk {

// One or more of 0-9, A-F, a-f and nothing else (no sign, blank or prefix).
bool IsHexNumber(std::string_view text);

// The value of the text read as a hexadecimal number; 0 when the text is empty
// or not a hexadecimal number. Callers pass at most two digits; a longer text
// gives its value modulo 256, which is what every caller keeps anyway.
int HexToByte(std::string_view text);

// Upper-case hexadecimal digits, at least two: 0 -> "00", 10 -> "0A".
std::string ByteToHex(int value);

// ByteToHex of the low 8 bits of HexToByte: "a" -> "0A", "" and "xy" -> "00".
std::string NormalizeHex(std::string_view text);

}  // namespace zk
