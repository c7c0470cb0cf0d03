#pragma once
// The edit-time checks of typed hexadecimal input and gate marks. A check
// that finds bad input shows the message "Eingabe ist ungültig" through the
// host before it answers.
#include <string>

#include "machine/host.h"

namespace zk {

bool IsBadHex(Host& host, const std::string& text);
bool IsBadGateMark(Host& host, const std::string& text);
// True when the field is to hold the replacement instead of what was typed.
bool CheckHexInput(Host& host, const std::string& text, std::string& replacement);
// CheckHexInput for a follow-up address or RAM byte cell, which never holds
// more than two characters: a third one is refused as bad input.
bool CheckHexCellInput(Host& host, const std::string& text, std::string& replacement);

}  // namespace zk
