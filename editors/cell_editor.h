#pragma once
// The state a string grid keeps beside its cell texts: the current cell and the
// in-place cell editor.
#include <string>

namespace zk {

struct GridCursor {
    int col = -1;  // -1: no current cell
    int row = -1;
    bool operator==(const GridCursor&) const = default;
};

// What the painter draws in a cell: the text, centred or left-aligned, and
// whether in silver (the store grid while gates are worked by hand).
struct CellDrawing {
    std::string text;
    bool centred = true;
    bool silver = false;
    bool marked = false;  // a breakpoint's cell: white on red
};

struct CellEditor {
    bool alwaysShown = true;  // the editor stays open on the current cell
    std::string text;         // the text being edited (equals the cell's text)
    int selStart = 0;
    int selLength = 0;

    // A rewritten cell shows its new text fully selected, so the next
    // keystroke replaces it; the rewrite is not reported as a new text change.
    void Rewrite(const std::string& newText) {
        text = newText;
        selStart = 0;
        selLength = static_cast<int>(newText.size());
    }
};

}  // namespace zk
