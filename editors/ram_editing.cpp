// Editing the RAM grid: byte cells checked at every keystroke, the free text
// of the "Befehl" column, the current cell and the permanent cell editor.
#include "editors/ram_editor.h"
#include "editors/typed_text.h"
#include "machine/hex.h"
#include "machine/hex_input.h"
#include "machine/texts.h"

namespace zk {

namespace {

using G = RamGridModel;

// The editor keeps what the user typed; the caret stands behind it.
void KeepTyped(CellEditor& editor, const std::string& text) {
    editor.text = text;
    editor.selStart = static_cast<int>(text.size());
    editor.selLength = 0;
}

}  // namespace

void RamEditor::GrRamSetEditText(int col, int row, const std::string& typed) {
    if (!GrRam.IsBodyCell(col, row)) return;  // header row and label column are fixed
    if (RamAsmView && col == G::BefehlCol) {
        // Free text that stands until the line's text is next computed.
        GrRam.SetCell(col, row, typed);
        KeepTyped(GrRam.Editor, typed);
        host_.cellChanged(GridId::Ram, col, row);
        return;
    }
    // Decision: a byte cell never holds more than two characters; a third one
    // typed is refused as invalid input and removed. A bad character typed in
    // front of a digit leaves a text that is still not hexadecimal: it reads
    // as 00 and is drawn as 00 until the next keystroke.
    TakeEditPoint({EditPlace::RamCell, col, row});
    std::string text = typed;
    std::string replacement;
    const bool rewritten = CheckHexCellInput(host_, typed, replacement);
    if (rewritten) text = replacement;
    // Stored without WriteRam's display, so the partial entry stays.
    machine_.EnterRam(RamCellAddress(col, row), HexToByte(text));
    GrRam.SetCell(col, row, text);
    if (rewritten) {
        // The next keystroke starts a new value.
        GrRam.Editor.Rewrite(text);
        host_.editorChanged(GridId::Ram);
    } else {
        KeepTyped(GrRam.Editor, text);
    }
    host_.cellChanged(GridId::Ram, col, row);
    if (RamAsmView) AsmLineText(row);
}

void RamEditor::EditCellUtf8(int col, int row, std::string_view utf8) {
    EditTypedText(host_, GridId::Ram, GrRam.Editor, RamAsmView && col == G::BefehlCol, utf8,
                  [&](const std::string& text) { GrRamSetEditText(col, row, text); });
}

void RamEditor::GrRamEnter() {
    EndEdit();
    GrRam.Editor.alwaysShown = true;
    const GridCursor cell = GrRam.Current;
    if (GrRam.IsBodyCell(cell.col, cell.row)) GrRam.Editor.Rewrite(GrRam.Cell(cell.col, cell.row));
    host_.editorChanged(GridId::Ram);
}

void RamEditor::GateControlChanging() {
    if (GrRam.Editor.alwaysShown) {
        GrRam.Editor.alwaysShown = false;
        host_.editorChanged(GridId::Ram);
    }
}

void RamEditor::GrRamExit() {
    EndEdit();
    GrRam.Editor.alwaysShown = false;
    host_.editorChanged(GridId::Ram);
}

// Every body cell may become the current cell; the editor opens on it with
// its text fully selected.
void RamEditor::GrRamSelectCell(int col, int row) {
    if (!GrRam.IsBodyCell(col, row)) return;
    const GridCursor cell{col, row};
    if (GrRam.Current != cell) {
        EndEdit();
        GrRam.Current = cell;
        host_.currentCellChanged(GridId::Ram);
    }
    GrRam.Editor.Rewrite(GrRam.Cell(col, row));
    host_.editorChanged(GridId::Ram);
}

}  // namespace zk
