#include "display/cell_colours.h"

CellColours BodyCellColours(const QPalette& palette, bool selected, bool silver) {
    // The current cell keeps its highlight when the grid is not focused: it
    // shows the executing row and the RAM cursor during a run.
    CellColours c;
    c.background = palette.color(QPalette::Active, selected ? QPalette::Highlight : QPalette::Base);
    c.text = silver ? Silver
                    : palette.color(QPalette::Active, selected ? QPalette::HighlightedText
                                                               : QPalette::Text);
    return c;
}

CellColours FixedCellColours(const QPalette& palette, bool silver) {
    CellColours c;
    c.background = palette.color(QPalette::Active, QPalette::Button);
    c.text = silver ? Silver : palette.color(QPalette::Active, QPalette::ButtonText);
    return c;
}

CellColours MarkedCellColours() { return {QColor(0xFF, 0x00, 0x00), QColor(0xFF, 0xFF, 0xFF)}; }
