// The drawn data path, read from the retained image: active ribbons in their
// bit colours, the idle repaint, one-line buses and the arrowheads.
#include "display/data_path_view.h"
#include "window_fixture.h"

namespace {

QRgb At(TFoSim& w, int x, int y) { return Control<DataPathView>(w, "Bx")->image().pixel(x, y); }

constexpr QRgb Yellow = qRgb(255, 255, 0);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Black = qRgb(0, 0, 0);

}  // namespace

class DataPathViewTest : public QObject {
    Q_OBJECT
private slots:
    void activeRibbonOf0x81ThroughGate1() {
        TFoSim w;
        w.show();
        w.core().fields.SetFieldText(zk::AX, "81");
        ClickGate(w, 1);
        w.core().machine.AluClock();  // draws the odd transfers active
        // The horizontal run from AX to the ALU: bit 0 is 7 below the path,
        // bit 7 is 7 above it, two pixels apart.
        const int x = 165, y = 204;
        QCOMPARE(At(w, x, y + 7), Yellow);
        QCOMPARE(At(w, x, y - 7), Yellow);
        for (int k : {5, 3, 1, -1, -3, -5}) QCOMPARE(At(w, x, y + k), Red);
        QCOMPARE(qAlpha(At(w, x, y + 6)), 0);  // between the lines: the panel shows
        // The next ALU clock turns the even transfers idle, the end of the
        // cycle repaints everything idle.
        w.core().run.EndCycle();
        QCOMPARE(At(w, x, y + 7), Black);
        QCOMPARE(At(w, x, y - 7), Black);
    }

    void busClockShowsTheResultOnTheRegisterPaths() {
        TFoSim w;
        w.show();
        w.core().fields.SetFieldText(zk::AX, "01");
        ClickGate(w, 1);
        ClickGate(w, 7);
        ClickGate(w, 0);
        w.core().machine.AluClock();
        w.core().machine.BusClock();  // AX := 02 drawn on the gate 0 path
        // The gate 0 path leaves AX to the left: bit 0 below, red; bit 1 yellow.
        QCOMPARE(At(w, 40, 204 + 7), Red);
        QCOMPARE(At(w, 40, 204 + 5), Yellow);
        // The odd paths turned idle.
        QCOMPARE(At(w, 165, 204 + 7), Black);
    }

    void oneLineBusesAndTheArrowSetting() {
        TFoSim w;
        w.show();
        w.MeBus_8Click();
        QCOMPARE(w.core().display.BusLines, 1);
        // One 3-pixel line on the path, nothing beside it.
        QCOMPARE(At(w, 165, 204), Black);
        QCOMPARE(At(w, 165, 205), Black);
        QCOMPARE(qAlpha(At(w, 165, 211)), 0);
        w.core().fields.SetFieldText(zk::AX, "80");
        ClickGate(w, 1);
        w.core().machine.AluClock();
        QCOMPARE(At(w, 165, 204), Red);
        // Arrowheads: none at start; after MePfeilClick eight black ones.
        const int ax = 184, ay = 232;  // arrow 3, pointing down into input A
        QCOMPARE(qAlpha(At(w, ax - 8, ay - 3)), 0);
        w.MePfeilClick();
        QCOMPARE(At(w, ax - 8, ay - 3), Black);
        QCOMPARE(At(w, 165, 204), Black);  // the repaint shows everything idle
        w.MeBus_8Click();
        QCOMPARE(At(w, 165, 211), Black);
    }

    void gatesDAndEAreSingleLinesInEightLineMode() {
        TFoSim w;
        w.show();
        w.core().fields.SetFieldText(zk::AX, "80");
        ClickGate(w, 13);
        w.core().machine.AluClock();  // gate D active: one yellow line (it carries 1)
        QCOMPARE(At(w, 140, 292), Yellow);
        QCOMPARE(qAlpha(At(w, 140, 292 + 7)), 0);
        w.core().run.EndCycle();
        ClickGate(w, 14);
        w.core().machine.AluClock();
        w.core().machine.BusClock();  // gate E active: AX is negative
        QCOMPARE(At(w, 8, 100), Yellow);
    }
};

QTEST_MAIN(DataPathViewTest)
#include "data_path_view_test.moc"
