#pragma once
// Text typed or pasted into a cell of either grid arrives as UTF-8; the core
// keeps Windows-1252 bytes. In the free-text columns (the store's comments, the
// RAM's "Befehl" texts) a character Windows-1252 cannot hold, or a control
// character, is refused as invalid input: the message, then it is removed, and
// what remains goes on to the column's edit rule. In the other columns it
// stands in as one character the column's own rule judges: a gate cell is
// marked by any one character, a hex cell refuses it with the same message.
#include <functional>
#include <string>
#include <string_view>

#include "editors/cell_editor.h"
#include "machine/host.h"

namespace zk {

// Hands the typed text of grid's cell editor to setEditText, the grid's edit rule.
void EditTypedText(Host& host, GridId grid, CellEditor& editor, bool freeText, std::string_view utf8,
                   const std::function<void(const std::string&)>& setEditText);

}  // namespace zk
