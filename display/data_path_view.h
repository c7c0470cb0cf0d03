#pragma once
// The drawing surface of the data-path panel. Everything is drawn onto a
// retained image, also outside the paint event (the clock engine draws the
// transfers between its steps); the paint event only shows the image.
#include <QImage>
#include <QWidget>
#include <vector>

#include "drawing/data_path_drawing.h"
#include "drawing/data_path_geometry.h"

namespace zk {
class Machine;
class DataPathSettings;
}

class DataPathView : public QWidget {
    Q_OBJECT
public:
    DataPathView(const zk::Machine& machine, const zk::DataPathSettings& settings, QWidget* parent);

    void setPoints(const zk::display::DataPathPoints& points);
    const QImage& image() const { return image_; }

    // Everything idle, on a cleared image.
    void BxPaint();
    void DrawGatePath(int gate, bool active);
    void DrawEvenTransfers(bool active);
    void DrawOddTransfers(bool active);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct GateDrawing {
        int gate;
        std::vector<zk::display::Stroke> strokes;
    };
    void drawTransfers(int firstGate, bool active);
    static void paintStrokes(QPainter& p, const std::vector<zk::display::Stroke>& strokes);

    const zk::Machine& machine_;
    const zk::DataPathSettings& settings_;
    zk::display::DataPathPoints points_{};
    QImage image_;
    // The latest drawing of each gate, oldest first: a vector picture (SVG)
    // paints these as lines instead of the retained image. A gate drawn again
    // covers its earlier drawing exactly, so only the latest one is kept.
    std::vector<GateDrawing> drawn_;
};
