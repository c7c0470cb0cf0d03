#include "display/data_path_view.h"

#include <QPainter>
#include <QPolygon>

#include "display/data_path_drawing.h"
#include "machine/simulator.h"

namespace dp = zk::display;

DataPathView::DataPathView(const zk::Simulator& core, QWidget* parent)
    : QWidget(parent), core_(core) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void DataPathView::setPoints(const dp::DataPathPoints& points) {
    if (points_ == points) return;
    points_ = points;
    BxPaint();
}

void DataPathView::BxPaint() {
    image_.fill(Qt::transparent);
    for (int g = 0; g < zk::GateCount; ++g) DrawGatePath(g, false);
}

void DataPathView::DrawGatePath(int gate, bool active) {
    if (image_.isNull()) return;
    const int value = dp::GatePathValue(gate, core_.machine.Regs);
    const auto strokes =
        dp::GatePathStrokes(gate, active, value, core_.BusLines, !core_.Menu.pfeil, points_);
    QPainter p(&image_);
    for (const dp::Stroke& s : strokes) {
        QPen pen(QColor(s.colour.r, s.colour.g, s.colour.b), s.width);
        // A one-pixel pen draws exact pixels; the thick single line is round
        // at its ends and corners.
        pen.setCapStyle(s.width > 1 ? Qt::RoundCap : Qt::SquareCap);
        pen.setJoinStyle(s.width > 1 ? Qt::RoundJoin : Qt::MiterJoin);
        p.setPen(pen);
        QPolygon line;
        for (const dp::Point& q : s.line.points()) line << QPoint(q.x, q.y);
        p.drawPolyline(line);
    }
    update();
}

void DataPathView::drawTransfers(int firstGate, bool active) {
    for (int g = firstGate; g < zk::GateCount; g += 2)
        if (core_.machine.GateOpen[g]) DrawGatePath(g, active);
}

void DataPathView::DrawEvenTransfers(bool active) { drawTransfers(0, active); }
void DataPathView::DrawOddTransfers(bool active) { drawTransfers(1, active); }

void DataPathView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void DataPathView::resizeEvent(QResizeEvent*) {
    if (image_.size() == size()) return;
    image_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    BxPaint();
}
