/*
 * Fills the whole widget black, smoothing the edges only when the corners are rounded.
 */
#include "display/shape.h"

#include <QPainter>

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    if (rounded_) {
        p.setRenderHint(QPainter::Antialiasing);
        p.drawRoundedRect(rect(), 1.5, 1.5);
    } else {
        p.fillRect(rect(), Qt::black);
    }
}
