// The window's layout: its regions (the picture and its text, the two grids,
// the data-path panel) built at their designed places, the first-time sizing
// of the grids and the panel, and how the regions follow a resize.
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>

#include "app/data_path_panel.h"
#include "app/main_window.h"
#include "display/bounds_rect.h"
#include "display/cell_grid_view.h"
#include "display/fonts.h"
#include "display/neumann_panel.h"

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

void TFoSim::buildRegions() {
    auto* client = new QWidget(this);
    client->setObjectName("Client");
    setCentralWidget(client);
    client->installEventFilter(this);
    const dp::Regions designed;

    ImNeum = new ClickablePicture(client);
    ImNeum->setObjectName("ImNeum");
    ImNeum->setGeometry(BoundsRect(dp::ImNeum));
    connect(ImNeum, &ClickablePicture::clicked, this, &TFoSim::ImNeumClick);

    MoNeum = new ClickableMemo(client);
    MoNeum->setObjectName("MoNeum");
    MoNeum->setReadOnly(true);
    MoNeum->setFrameShape(QFrame::NoFrame);
    MoNeum->setFont(DesignFont("Arial", 11, false));
    MoNeum->setGeometry(BoundsRect(dp::MoNeum));
    MoNeum->setLineWrapMode(QPlainTextEdit::NoWrap);
    MoNeum->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MoNeum->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MoNeum->setBackgroundRole(QPalette::Window);
    // Like the picture it replaces, the text takes no focus: a click on it
    // hides it, and a hidden control's focus would pass on to the store grid,
    // whose entering selects automatic gate control.
    MoNeum->setFocusPolicy(Qt::NoFocus);
    MoNeum->hide();
    connect(MoNeum, &ClickableMemo::clicked, this, &TFoSim::MoNeumClick);
    showOwnTexts();

    // The grids name themselves.
    GrMps = new CellGridView(core_.store, StoreGridTexts, client);
    GrMps->setObjectName("GrMps");
    GrMps->setGeometry(BoundsRect(designed.grMps));
    GrRam = new CellGridView(core_.ram, RamGridTexts, client);
    GrRam->setObjectName("GrRam");
    GrRam->setGeometry(BoundsRect(designed.grRam));

    PaMain = new DataPathPanel(core_, GrMps, designed.paMain, client);
}

void TFoSim::setTabOrder() {
    // The panel's controls come in the order they were made (registers, gates,
    // selectors, clock, speed); the RAM grid closes the chain.
    QWidget::setTabOrder(PaMain->speedSlider(), GrRam);
    // The window starts with the focus on the clock button: the store grid,
    // first in the chain, would be entered and so select automatic control.
    PaMain->clockButton()->setFocus();
}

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
    const dp::Regions& r = layout_.regions;
    GrMps->setGeometry(BoundsRect(r.grMps));
    GrRam->setGeometry(BoundsRect(r.grRam));
    PaMain->place(r.paMain, layout_.points);
}
