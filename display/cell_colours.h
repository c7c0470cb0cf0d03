#pragma once
// The colours a grid cell is drawn in: the platform's for body and fixed
// cells and for the selected (current) cell, silver text where the core asks.
#include <QColor>
#include <QPalette>

struct CellColours {
    QColor background;
    QColor text;
};

// Silver: red, green and blue C0.
inline const QColor Silver{0xC0, 0xC0, 0xC0};

CellColours BodyCellColours(const QPalette& palette, bool selected, bool silver);
CellColours FixedCellColours(const QPalette& palette, bool silver);
// A breakpoint's cell: white on red, in every state of the grid.
CellColours MarkedCellColours();
