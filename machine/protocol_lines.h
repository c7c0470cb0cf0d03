#pragma once
// The protocol's lines in words: a line of the register-transfer notation
// (machine/register_transfers.h) with the values that flowed, framed by the
// cycle's number, its row and the row after it, e.g.
//   Takt 3, Zeile 02 "addieren"  AX:=AX+DR  05+07=0C  -> 03
// Lines are Windows-1252 bytes; translate gives a template of
// machine/protocol_texts.h (or a break text) in another language, and is
// left empty for German.
#include <string>

#include "machine/protocol.h"
#include "machine/text_template.h"

namespace zk {

std::string ProtocolLine(const ProtocolRecord& record, const TemplateTranslator& translate = {});

// The main window's counter text ("Takte: 12", after a halt "Takte: 49  Halt").
std::string CounterText(std::uint64_t cycles, bool halted, const TemplateTranslator& translate = {});

}  // namespace zk
