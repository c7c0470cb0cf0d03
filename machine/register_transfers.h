#pragma once
// A store row's gates as the register transfers they make, and back:
// gates 5 8 are "AR:=IP", gates 0 1 7 E are "AX:=AX+1; ->SF". Every gate set
// the conflict rules allow has exactly one such text; a set they refuse
// (a file can hold one) is written "!" and its gate digits ("!13"). Texts are
// Windows-1252 bytes, as every text of the core.
#include <optional>
#include <string>
#include <string_view>

#include "machine/gates.h"
#include "machine/shown_text.h"

namespace zk {

// True when no gate of the set conflicts with another one of it.
bool GatesAllowed(GateSet gates);

// The canonical text: its parts in the order gate B or C, the ALU, "->OP",
// "->SF", joined by "; "; empty for no gate.
std::string TransferText(GateSet gates);

// Why a text is no gate set: a message of the interface (transfer_texts.h)
// with its pieces and the column where the text stops making sense, counted from 1
// (one past the end when something is missing at the end).
struct TransferError {
    ShownText message;
    int column = 1;
    bool operator==(const TransferError&) const = default;
};

struct TransferParse {
    GateSet gates = 0;                  // valid when there is no error
    std::optional<TransferError> error;
};

// The gate set a text means. It takes the canonical text, blanks anywhere,
// lower case, the parts in any order, the destinations in any order, and
// "0" for an input without source ("AX-0", "0+DR").
TransferParse ParseTransfers(std::string_view text);

}  // namespace zk
