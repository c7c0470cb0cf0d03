// Text typed or pasted into a cell of either grid arrives as UTF-8; the core
// keeps Windows-1252 bytes. In the free-text columns (the store's comments, the
// RAM's "Befehl" texts) a character Windows-1252 cannot hold, or a control
// character, is refused as invalid input: the message, then it is removed, and
// what remains goes on to
// the column's edit rule. In the other columns it stands in as one character
// the column's own rule judges: a gate cell is marked by any one character, a
// hex cell refuses it with the same message.
#include <string>

#include "machine/cp1252.h"
#include "machine/simulator.h"
#include "machine/texts.h"

namespace zk {

void Simulator::EditCellUtf8(GridId grid, int col, int row, std::string_view utf8) {
    const bool freeText = grid == GridId::Mps ? col == MpsGridModel::CommentCol
                                              : RamAsmView && col == RamGridModel::BefehlCol;
    std::string text;
    bool complete = Utf8ToCp1252(utf8, text, freeText ? '\0' : '?');
    if (freeText) {
        // A one-line text holds no control characters (a pasted line break, a
        // tab), nor the five bytes Windows-1252 leaves undefined, which arrive
        // as the C1 controls of the same number and would stand invisible.
        const auto isControl = [](char c) {
            const auto b = static_cast<unsigned char>(c);
            return b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 ||
                   b == 0x9D;
        };
        if (std::erase_if(text, isControl) > 0) complete = false;
    }
    if (!complete && freeText) host_.message(text::BadInput);
    CellEditor& editor = grid == GridId::Mps ? GrMps.Editor : GrRam.Editor;
    editor.text = text;
    if (grid == GridId::Mps)
        GrMpsSetEditText(col, row, text);
    else
        GrRamSetEditText(col, row, text);
    if (complete || !freeText) return;
    // The editor still shows the refused character: it is rewritten with the
    // remaining text (or with what the edit rule made of it), fully selected.
    editor.Rewrite(editor.text);
    host_.editorChanged(grid);
}

}  // namespace zk
