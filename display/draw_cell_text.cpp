/*
 * Paints one cell: the background always, then any text inside a clip that save and restore keep
 * from outlasting the call.
 */
#include "display/draw_cell_text.h"

#include <QFontMetrics>

void DrawCellText(QPainter& painter, const QRect& rect, bool centred, const QString& text,
                  const QBrush& background) {
    painter.fillRect(rect, background);
    if (text.isEmpty()) return;
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    const QFontMetrics metrics(painter.font());
    // The right edge as the grid counts it: one past the last pixel.
    const int right = rect.left() + rect.width();
    // Both halves round down separately: left 10, width 51 and a text 21 wide give 35 - 10 = 25.
    const int x = centred ? (rect.left() + right) / 2 - metrics.horizontalAdvance(text) / 2
                          : rect.left() + 4;
    painter.drawText(QPoint(x, rect.top() + 2 + metrics.ascent()), text);
    painter.restore();
}
