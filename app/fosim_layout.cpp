// The window's layout: the first-time sizing of the grids and the panel, and
// how the regions follow a resize.
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

#include "app/fosim.h"
#include "display/data_path_view.h"

namespace dp = zk::display;

namespace {

struct ScrollMetrics {
    int frame;
    int bar;
};

ScrollMetrics Metrics(const QAbstractScrollArea* view) {
    return {view->frameWidth(), view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view)};
}

}  // namespace

dp::GridSizes TFoSim::measureGrids() {
    constexpr int line = 1;  // grid-line width of both grids
    dp::GridSizes sizes;
    // The store grid: six rows high; a horizontal bar only when its columns
    // do not fit its designed width.
    {
        const ScrollMetrics m = Metrics(GrMps);
        int widths[zk::MpsGridModel::ColCount];
        for (int c = 0; c < zk::MpsGridModel::ColCount; ++c) widths[c] = zk::MpsGridModel::ColWidth(c);
        const int content = dp::GridClientWidth(widths, line);
        const int client = layout_.regions.grMps.width - 2 * m.frame - m.bar;
        sizes.mpsHeight = dp::OuterExtent(dp::MpsClientHeight(zk::MpsGridModel::RowHeight, line), m.frame,
                                          content > client, m.bar);
    }
    // The RAM grid: as wide as the assembler view's columns, eighteen rows high.
    {
        const ScrollMetrics m = Metrics(GrRam);
        core_.ShowRamAsm();
        const zk::RamGridModel& g = core_.GrRam;
        const int clientW = dp::GridClientWidth(std::span<const int>(g.ColWidths.data(), g.ColCount), line);
        const int clientH = dp::RamClientHeight(zk::RamGridModel::RowHeight, line);
        const bool vbar = g.RowCount * (zk::RamGridModel::RowHeight + line) > clientH;
        sizes.ramWidth = dp::OuterExtent(clientW, m.frame, vbar, m.bar);
        sizes.ramHeight = dp::OuterExtent(clientH, m.frame, false, m.bar);
        if (core_.RaRam.itemIndex == 0) core_.ShowRamData();
    }
    return sizes;
}

void TFoSim::FormResize() {
    const QSize client = centralWidget()->size();
    layout_.FormResize(client.width(), client.height(), [this] { return measureGrids(); });
    placeRegions();
}

void TFoSim::placeRegions() {
    const auto rect = [](const dp::Bounds& b) { return QRect(b.left, b.top, b.width, b.height); };
    const dp::Regions& r = layout_.regions;
    GrMps->setGeometry(rect(r.grMps));
    GrRam->setGeometry(rect(r.grRam));
    PaMain->setGeometry(rect(r.paMain));
    Bx->setGeometry(PaMain->rect());
    Bx->setPoints(layout_.points);
}
