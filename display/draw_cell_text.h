#pragma once
// The one way both grids draw a cell's text.
#include <QBrush>
#include <QPainter>
#include <QRect>
#include <QString>

// Fills the cell rectangle with the background and writes the text in the
// painter's pen, clipped to the rectangle, its top 2 pixels below the
// rectangle's top: left-aligned text starts 4 pixels right of the left edge,
// centred text is centred on (left + right) / 2 in whole pixels.
void DrawCellText(QPainter& painter, const QRect& rect, bool centred, const QString& text,
                  const QBrush& background);
