// The window's layout: the first-time sizing of the grids and the panel, and
// how the regions follow a resize.
#include <QScrollBar>
#include <QStyle>

#include "app/main_window.h"
#include "display/cell_grid_view.h"
#include "display/data_path_view.h"

namespace dp = zk::display;

namespace {

// Whether a scroll bar of the given policy shows for content of that extent
// in a client of that extent.
bool BarShown(Qt::ScrollBarPolicy policy, int content, int client) {
    return policy == Qt::ScrollBarAlwaysOn || (policy == Qt::ScrollBarAsNeeded && content > client);
}

int BarExtent(const QAbstractScrollArea* view) {
    return view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
}

}  // namespace

dp::GridSizes TFoSim::measureGrids() {
    dp::GridSizes sizes;
    // The store grid: six rows high at its designed width.
    {
        constexpr int line = zk::MpsGridModel::GridLineWidth;
        const int frame = GrMps->frameWidth(), bar = BarExtent(GrMps);
        int widths[zk::MpsGridModel::ColCount];
        for (int c = 0; c < zk::MpsGridModel::ColCount; ++c) widths[c] = zk::MpsGridModel::ColWidth(c);
        const int clientH = dp::MpsClientHeight(zk::MpsGridModel::RowHeight, line);
        const int contentH = zk::MpsGridModel::RowCount * (zk::MpsGridModel::RowHeight + line);
        const bool vbar = BarShown(GrMps->verticalScrollBarPolicy(), contentH, clientH);
        const int clientW = layout_.regions.grMps.width - 2 * frame - (vbar ? bar : 0);
        const bool hbar =
            BarShown(GrMps->horizontalScrollBarPolicy(), dp::GridClientWidth(widths, line), clientW);
        sizes.mpsHeight = dp::OuterExtent(clientH, frame, hbar, bar);
    }
    // The RAM grid: as wide as the assembler view's columns, eighteen rows high.
    {
        core_.ram.ShowRamAsm();
        constexpr int line = zk::RamGridModel::GridLineWidth;
        const int frame = GrRam->frameWidth(), bar = BarExtent(GrRam);
        const zk::RamGridModel& g = core_.ram.GrRam;
        const int clientW = dp::GridClientWidth(std::span<const int>(g.ColWidths.data(), g.ColCount), line);
        const int clientH = dp::RamClientHeight(zk::RamGridModel::RowHeight, line);
        const int contentH = g.RowCount * (zk::RamGridModel::RowHeight + line);
        const bool vbar = BarShown(GrRam->verticalScrollBarPolicy(), contentH, clientH);
        const bool hbar = GrRam->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
        sizes.ramWidth = dp::OuterExtent(clientW, frame, vbar, bar);
        sizes.ramHeight = dp::OuterExtent(clientH, frame, hbar, bar);
        if (core_.ram.RaRam.itemIndex == 0) core_.ram.ShowRamData();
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
