/*
 * Keeps the data-path picture in two forms: pixels for the screen and a stroke list per gate for
 * SVG output. Both get their lines from DrawGatePath, which reads the gate's value from the
 * machine's registers during the call, so a later register change shows only when the gate is
 * drawn again. New points or a new size redraw all gates as idle.
 */
#include "display/data_path_view.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>

#include "machine/data_path_settings.h"
#include "machine/machine.h"

namespace dp = zk::display;

DataPathView::DataPathView(const zk::Machine& machine, const zk::DataPathSettings& settings, QWidget* parent)
    : QWidget(parent), machine_(machine), settings_(settings) {
    // The retained image is transparent between the lines, so Qt has to erase the background
    // before each paint event.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void DataPathView::setPoints(const dp::DataPathPoints& points) {
    // Equal points return early, which also keeps transfers now drawn as active.
    if (points_ == points) return;
    points_ = points;
    BxPaint();
}

void DataPathView::BxPaint() {
    // Before the first resize the image is null: the fill does nothing, DrawGatePath returns at
    // once and drawn_ stays empty.
    image_.fill(Qt::transparent);
    drawn_.clear();
    for (int g = 0; g < zk::GateCount; ++g) DrawGatePath(g, false);
}

void DataPathView::DrawGatePath(int gate, bool active) {
    if (image_.isNull()) return;
    const int value = dp::GatePathValue(gate, machine_.Regs);
    auto strokes = dp::GatePathStrokes(gate, active, value, settings_.BusLines, !settings_.Pfeil, points_);
    QPainter p(&image_);
    paintStrokes(p, strokes);
    // Removing and appending moves the gate to the end, so the SVG stacks crossing lines in the
    // same order as the image.
    std::erase_if(drawn_, [gate](const GateDrawing& d) { return d.gate == gate; });
    drawn_.push_back({gate, std::move(strokes)});
    update();
}

void DataPathView::paintStrokes(QPainter& p, const std::vector<dp::Stroke>& strokes) {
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
}

void DataPathView::drawTransfers(int firstGate, bool active) {
    // Steps of 2 keep the parity of firstGate: 1 gives gates 1, 3, 5 and so on. Closed gates keep
    // their last drawing.
    for (int g = firstGate; g < zk::GateCount; g += 2)
        if (machine_.GateOpen[g]) DrawGatePath(g, active);
}

void DataPathView::DrawEvenTransfers(bool active) { drawTransfers(0, active); }
void DataPathView::DrawOddTransfers(bool active) { drawTransfers(1, active); }

void DataPathView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (p.paintEngine() && p.paintEngine()->type() == QPaintEngine::SVG) {
        // On the screen a line at x fills the pixel from x to x + 1: as a
        // vector it runs through the pixels' middle.
        p.translate(0.5, 0.5);
        for (const GateDrawing& d : drawn_) paintStrokes(p, d.strokes);
        return;
    }
    p.drawImage(0, 0, image_);
}

void DataPathView::resizeEvent(QResizeEvent*) {
    if (image_.size() == size()) return;
    image_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    BxPaint();
}
