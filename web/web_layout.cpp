// The page's layout and drawing rules: the desktop window's own rules
// (window_layout, data_path_geometry, data_path_drawing) with the page's
// grid frames and scroll bars measured in.
#include "drawing/data_path_drawing.h"
#include "drawing/window_layout.h"
#include "web/web_core.h"

namespace dp = zk::display;

namespace web {

namespace {

val BoundsArray(const dp::Bounds& b) {
    val a = val::array();
    a.call<void>("push", b.left, b.top, b.width, b.height);
    return a;
}

// A scroll bar shown as needed: when the content does not fit the client.
bool BarNeeded(bool asNeeded, int content, int client) { return asNeeded && content > client; }

}  // namespace

val WebCore::Layout(int clientWidth, int clientHeight, int frame, int bar) {
    dp::WindowLayout& layout = layout_;
    // The store grid six rows high at its designed width, the RAM grid as
    // wide as the assembler view's columns and eighteen rows high, as the
    // desktop window measures them.
    const auto measure = [&] {
        dp::GridSizes sizes;
        {
            using M = zk::MpsGridModel;
            const int clientH = dp::MpsClientHeight(M::RowHeight, M::GridLineWidth);
            // The store grid never shows a horizontal bar: its columns fit.
            sizes.mpsHeight = dp::OuterExtent(clientH, frame, false, bar);
        }
        {
            core.ram.ShowRamAsm();
            using R = zk::RamGridModel;
            const R& g = core.ram.GrRam;
            const int clientW = dp::GridClientWidth(std::span<const int>(g.ColWidths.data(), g.ColCount),
                                                    R::GridLineWidth);
            const int clientH = dp::RamClientHeight(R::RowHeight, R::GridLineWidth);
            const int contentH = g.RowCount * (R::RowHeight + R::GridLineWidth);
            const bool vbar = BarNeeded(g.VertScrollBar, contentH, clientH);
            sizes.ramWidth = dp::OuterExtent(clientW, frame, vbar, bar);
            sizes.ramHeight = dp::OuterExtent(clientH, frame, false, bar);
            if (core.ram.RaRam.itemIndex == 0) core.ram.ShowRamData();
        }
        return sizes;
    };
    layout.FormResize(clientWidth, clientHeight, measure);
    val r = val::object();
    r.set("GrMps", BoundsArray(layout.regions.grMps));
    r.set("GrRam", BoundsArray(layout.regions.grRam));
    r.set("PaMain", BoundsArray(layout.regions.paMain));
    val points = val::array();
    for (const dp::Point& p : layout.points) {
        val q = val::array();
        q.call<void>("push", p.x, p.y);
        points.call<void>("push", q);
    }
    r.set("points", points);
    return r;
}

val WebCore::PanelBounds() {
    namespace p = dp::panel;
    val b = val::object();
    const std::pair<const char*, dp::Bounds> named[] = {
        {"EdOP", p::EdOP},       {"EdIP", p::EdIP},       {"EdBX", p::EdBX},       {"EdAX", p::EdAX},
        {"EdDR", p::EdDR},       {"EdAR", p::EdAR},       {"PaALU", p::PaALU},     {"ShMinu", p::ShMinu},
        {"ShPlus", p::ShPlus},   {"EdAL", p::EdAL},       {"PaSignF", p::PaSignF}, {"PaSubtr", p::PaSubtr},
        {"PaPlus1", p::PaPlus1}, {"RaTor", p::RaTor},     {"RaTakt", p::RaTakt},   {"RaRam", p::RaRam},
        {"BuTakt", p::BuTakt},   {"BuStopp", p::BuStopp}, {"TrZeit", p::TrZeit}};
    for (const auto& [name, bounds] : named) b.set(name, BoundsArray(bounds));
    for (int g = 0; g < zk::GateCount; ++g) {
        const std::string digit(1, zk::GateDigit(g));
        b.set("Tor_" + digit, BoundsArray(p::Tor(g)));
        b.set("La_" + digit, BoundsArray(p::LaTor(g)));
    }
    return b;
}

val WebCore::Strokes(int gate, bool active) const {
    // The registers at the moment of drawing, as the desktop's view reads them.
    const int value = dp::GatePathValue(gate, core.machine.Regs);
    val all = val::array();
    for (const dp::Stroke& s : dp::GatePathStrokes(gate, active, value, core.display.BusLines, !core.display.Pfeil,
                                                  layout_.points)) {
        val st = val::array();
        st.call<void>("push", s.colour.r, s.colour.g, s.colour.b, s.width);
        for (const dp::Point& q : s.line.points()) st.call<void>("push", q.x, q.y);
        all.call<void>("push", st);
    }
    return all;
}

}  // namespace web
