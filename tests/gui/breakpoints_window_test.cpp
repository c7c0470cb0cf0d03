// Breakpoints in the real main window: a click on a label cell marks the row
// or address in white on red, a run stops there and says why, the next press
// goes on, and "Haltepunkte löschen" removes every mark.
#include <QAction>
#include <QHeaderView>
#include <QLabel>

#include "display/cell_grid_view.h"
#include "modal.h"
#include "window_fixture.h"

namespace {

void Show(TFoSim& w) {
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

// A left click on the label cell of a grid row (1 and up), scrolled into view.
void ClickLabel(CellGridView* v, int gridRow) {
    v->scrollTo(v->model()->index(gridRow - 1, 0));
    QHeaderView* labels = v->verticalHeader();
    const int y = labels->sectionViewportPosition(gridRow - 1) + labels->sectionSize(gridRow - 1) / 2;
    QTest::mouseClick(labels->viewport(), Qt::LeftButton, {}, QPoint(labels->width() / 2, y));
}

// The colour in the middle of a label cell's left edge, where no text is.
QColor LabelColour(CellGridView* v, int gridRow) {
    QHeaderView* labels = v->verticalHeader();
    const int y = labels->sectionViewportPosition(gridRow - 1) + labels->sectionSize(gridRow - 1) / 2;
    return labels->viewport()->grab().toImage().pixelColor(2, y);
}

void RunUntilIdle(TFoSim& w) {
    QTRY_VERIFY_WITH_TIMEOUT(w.core().run.BuTakt.enabled && !w.core().run.Timer.enabled, 10000);
}

}  // namespace

class BreakpointsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void marksStopsAndTheMenu() {
        TFoSim w;
        zk::Simulator& core = w.core();
        core.files.LoadMpsFile(ZELKOTRA_EXAMPLES "/isa.mpd");
        core.files.LoadRamFile(ZELKOTRA_EXAMPLES "/sum.ras");
        Show(w);
        auto* label = Control<QLabel>(w, "LaHalt");
        QVERIFY(!label->isVisible());

        // Store row 03 and, in the assembler view, the instruction at 04.
        ClickLabel(w.storeGrid(), 0x03 + 1);
        QVERIFY(core.run.Breaks.rows[0x03]);
        QCOMPARE(LabelColour(w.storeGrid(), 0x03 + 1), QColor(0xFF, 0x00, 0x00));
        QVERIFY(LabelColour(w.storeGrid(), 0x02 + 1) != QColor(0xFF, 0x00, 0x00));
        ClickItem(w, "RaRam", 1);
        ClickLabel(w.ramGrid(), 0x04 / 2 + 1);
        QVERIFY(core.run.Breaks.addresses[0x04]);
        QCOMPARE(LabelColour(w.ramGrid(), 0x04 / 2 + 1), QColor(0xFF, 0x00, 0x00));

        // "bis Halt", timed: before row 03 of the first fetch.
        ClickItem(w, "RaTor", 0);
        ClickItem(w, "RaTakt", zk::HaltRun);
        MoveSpeed(w, 1);
        QTest::mouseClick(Control<QPushButton>(w, "BuTakt"), Qt::LeftButton);
        RunUntilIdle(w);
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QString::fromUtf8("Haltepunkt: Zeile\u00A003"));
        QCOMPARE(label->accessibleDescription(), label->text());  // read out, not only named
        QCOMPARE(FieldText(w, "EdOP"), QString("0A"));
        QCOMPARE(core.store.GrMps.Current.row, 0x03 + 1);

        // Row 03 marked no more: the next press runs it and goes on to the
        // fetch of the instruction at 04.
        ClickLabel(w.storeGrid(), 0x03 + 1);
        QVERIFY(!core.run.Breaks.rows[0x03]);
        QTest::mouseClick(Control<QPushButton>(w, "BuTakt"), Qt::LeftButton);
        RunUntilIdle(w);
        QCOMPARE(label->text(), QString::fromUtf8("Haltepunkt: Adresse\u00A004"));
        QCOMPARE(FieldText(w, "EdAX"), QString("0C"));
        QCOMPARE(FieldText(w, "EdIP"), QString("04"));

        // The menu removes the marks; the next press runs to the halt and the
        // reason goes.
        auto* clear = w.findChild<QAction*>("MeClrBreaks");
        QVERIFY(clear);
        QCOMPARE(clear->text(), QString::fromUtf8("&Haltepunkte löschen"));
        clear->trigger();
        QVERIFY(!core.run.Breaks.any());
        QVERIFY(LabelColour(w.ramGrid(), 0x04 / 2 + 1) != QColor(0xFF, 0x00, 0x00));
        QTest::mouseClick(Control<QPushButton>(w, "BuTakt"), Qt::LeftButton);
        QVERIFY(!label->isVisible());
        RunUntilIdle(w);
        QVERIFY(!label->isVisible());
        QCOMPARE(FieldText(w, "EdAX"), QString("15"));
    }

    void dataViewShowsTheMarkOnTheByte() {
        TFoSim w;
        zk::Simulator& core = w.core();
        Show(w);
        core.ram.ToggleAddressBreak(0x1C);
        CellGridView* ram = w.ramGrid();
        const QModelIndex byte = ram->model()->index(0x0C, 0x01);  // column 10, row 0C
        ram->scrollTo(byte);
        const QRect r = ram->visualRect(byte);
        const QColor c = ram->viewport()->grab().toImage().pixelColor(r.left() + 1, r.center().y());
        QCOMPARE(c, QColor(0xFF, 0x00, 0x00));
        // A click on a label of the data view (a row of low digits) sets nothing.
        ClickLabel(ram, 0x0C + 1);
        QCOMPARE(core.run.Breaks.addresses.count(), std::size_t(1));
    }
};

ZELKOTRA_GUI_TEST_MAIN(BreakpointsWindowTest)
#include "breakpoints_window_test.moc"
