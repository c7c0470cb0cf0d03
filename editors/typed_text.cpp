// Text typed or pasted into a cell of either grid arrives as UTF-8; the core
// keeps Windows-1252 bytes. A character Windows-1252 cannot hold is refused as
// invalid input: the message, then it is removed, and what remains goes on to
// the grid's edit rule as the new text of the cell.
#include <string>

#include "machine/cp1252.h"
#include "machine/simulator.h"
#include "machine/texts.h"

namespace zk {

void Simulator::EditCellUtf8(GridId grid, int col, int row, std::string_view utf8) {
    std::string text;
    const bool complete = Utf8ToCp1252(utf8, text);
    if (complete) {
        if (grid == GridId::Mps)
            GrMpsSetEditText(col, row, text);
        else
            GrRamSetEditText(col, row, text);
        return;
    }
    host_.message(text::BadInput);
    CellEditor& editor = grid == GridId::Mps ? GrMps.Editor : GrRam.Editor;
    editor.text = text;
    if (grid == GridId::Mps)
        GrMpsSetEditText(col, row, text);
    else
        GrRamSetEditText(col, row, text);
    // The editor still shows the refused character: it is rewritten with the
    // remaining text (or with what the edit rule made of it), fully selected.
    editor.Rewrite(editor.text);
    host_.editorChanged(grid);
}

}  // namespace zk
