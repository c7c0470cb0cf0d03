// The window under real input: keys and clicks go through an X server
// (xdotool on Xvfb, no window manager), so that the window system's focus
// routing and the toolkit's own handling of a right press or an address-cell
// click are what the test meets, as a user meets them. A run stopped at a
// marked row, stepped back to and pressed on; a run stepped back into; single
// cycles from a stop; a right click into an edited gate cell; a checked test
// loaded by a double click and by Enter in its own window, Ctrl+Z there.
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QTableWidget>
#include <QtTest/QtTest>

#include "app/data_path_panel.h"
#include "app/exercise_window.h"
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "display/radio_group.h"
#include "display/register_field.h"
#include "display/gate_button.h"
#include "display/cell_grid_view.h"
#include "machine/breakpoints.h"

namespace {

// Runs one xdotool command line and keeps the window answering meanwhile.
void XDo(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    QVERIFY2(p.waitForStarted(5000), "xdotool does not start");
    QElapsedTimer waited;
    waited.start();
    // The process may end while the window handles its events (a run at the
    // untimed speeds processes them too): then waitForFinished() says false.
    while (p.state() != QProcess::NotRunning && !p.waitForFinished(5)) {
        QApplication::processEvents();
        if (waited.elapsed() >= 10'000) {
            p.kill();
            p.waitForFinished(1000);
            QFAIL(qPrintable("xdotool hangs: " + args.join(' ')));
        }
    }
    QCOMPARE(p.exitCode(), 0);
    // What the keys and clicks caused, processed.
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QTest::qWait(5);
    }
}

QString WindowId(QWidget* w) { return QString::number(w->window()->effectiveWinId()); }

void Focus(QWidget* w) { XDo({"windowfocus", "--sync", WindowId(w)}); }

void Key(TFoSim& w, const char* keysym, int times = 1) {
    Focus(&w);
    XDo({"key", "--delay", "15", "--repeat", QString::number(times), keysym});
}

void Click(QWidget* control, QPoint at, int button = 1) {
    Focus(control);
    const QPoint p = control->mapTo(control->window(), at);
    XDo({"mousemove", "--window", WindowId(control), QString::number(p.x()), QString::number(p.y()), "click",
         "--delay", "20", QString::number(button)});
}

void DoubleClick(QWidget* control, QPoint at) {
    Focus(control);
    const QPoint p = control->mapTo(control->window(), at);
    XDo({"mousemove", "--window", WindowId(control), QString::number(p.x()), QString::number(p.y()), "click",
         "--repeat", "2", "--delay", "40", "1"});
}

void ClickItem(RadioGroup* group, int item) {
    QRadioButton* b = group->item(item);
    Click(b, QPoint(6, b->height() / 2));
}

// The address cell of a store row, in the grid's label column.
void ClickAddressCell(TFoSim& w, int row) {
    QHeaderView* labels = w.storeGrid()->verticalHeader();
    w.storeGrid()->scrollTo(w.storeGrid()->model()->index(row, 0));
    QApplication::processEvents();
    Click(labels->viewport(), QPoint(labels->width() / 2, labels->sectionViewportPosition(row) + 4));
}

QString Field(TFoSim& w, int reg) { return w.panel()->registerField(reg)->text(); }

std::unique_ptr<TFoSim> SumWindow() {
    zk::StartCommandLine line{{"/0", ZELKOTRA_EXAMPLES "/isa.mpd", ZELKOTRA_EXAMPLES "/sum.ras"}, {}};
    auto w = std::make_unique<TFoSim>(line);
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get())) qFatal("the window is not shown");
    ClickItem(w->panel()->gateControl(), 0);  // "Automatisch aus MPS"
    return w;
}

}  // namespace

class RealInputTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server: run under xvfb-run with QT_QPA_PLATFORM=xcb");
    }

    // A stop before a marked row, a press to the next stop, Ctrl+Z back to the
    // first stop: the press after it runs the ADD it stopped before.
    void stepBackToABreakpointStopGoesOnThere() {
        auto w = SumWindow();
        ClickItem(w->panel()->clockMode(), 3);  // "bis Halt"
        QWidget* focused = QApplication::focusWidget();
        ClickAddressCell(*w, 0x0D);
        QVERIFY(w->core().run.Breaks.rows[0x0D]);
        // The click only marked the row: the focus stayed, so Space runs.
        QCOMPARE(QApplication::focusWidget(), focused);
        Key(*w, "space");
        QCOMPARE(Field(*w, zk::AX), QString("05"));
        QCOMPARE(Field(*w, zk::IP), QString("04"));
        QCOMPARE(w->panel()->breakReason()->text(), QString::fromUtf8("Haltepunkt: Zeile\u00A00D"));
        const std::size_t atStop = w->core().History().Size();
        Key(*w, "space");
        QCOMPARE(Field(*w, zk::AX), QString("0C"));
        QCOMPARE(Field(*w, zk::IP), QString("06"));
        Key(*w, "ctrl+z", static_cast<int>(w->core().History().Size() - atStop));
        QCOMPARE(Field(*w, zk::AX), QString("05"));
        QCOMPARE(Field(*w, zk::IP), QString("04"));
        QCOMPARE(w->core().store.GrMps.Current.row, 0x0D + 1);
        Key(*w, "space");
        QCOMPARE(Field(*w, zk::AX), QString("0C"));
        QCOMPARE(Field(*w, zk::IP), QString("06"));
        // Then single cycles from the next stop: the first runs row 0D.
        ClickItem(w->panel()->clockMode(), 1);  // "Alu-Takt"
        Key(*w, "space");
        QCOMPARE(w->core().machine.LastRow, 0x0D);
        Key(*w, "space");
        QCOMPARE(Field(*w, zk::AX), QString("15"));
        ClickItem(w->panel()->clockMode(), 3);
        Key(*w, "space");
        QVERIFY(w->core().machine.Halted);
        QCOMPARE(w->core().machine.Ram[0x23], 0x15);
    }

    // "1 Befehl", Space, Ctrl+Z three times: the window shows the run stopped
    // before its next row, and Space finishes the LDA.
    void stepBackIntoAnInstructionGoesOnThere() {
        auto w = SumWindow();
        ClickItem(w->panel()->clockMode(), 2);  // "1 Befehl"
        Key(*w, "space");
        QCOMPARE(Field(*w, zk::AX), QString("05"));
        QCOMPARE(Field(*w, zk::IP), QString("02"));
        Key(*w, "ctrl+z", 3);
        const zk::Machine& m = w->core().machine;
        QCOMPARE(zk::NextRow(m), 0x07);
        QCOMPARE(w->core().store.GrMps.Current.row, 0x07 + 1);
        QCOMPARE(Field(*w, zk::AL), QString("00"));
        for (int g = 0; g < zk::GateCount; ++g) QVERIFY(!w->panel()->gateButton(g)->showsOpen());
        QVERIFY(!m.GateOpen[zk::G8]);
        Key(*w, "space");
        QCOMPARE(Field(*w, zk::AX), QString("05"));
        QCOMPARE(Field(*w, zk::IP), QString("02"));
        QCOMPARE(zk::NextRow(m), 0x00);
        ClickItem(w->panel()->clockMode(), 3);
        Key(*w, "space");
        QCOMPARE(w->core().machine.Ram[0x23], 0x15);
    }

    // A right click on a gate cell that is being edited toggles the gate and
    // opens no menu; so do the next ones.
    void rightClicksIntoAnEditedGateCellToggleTheGate() {
        auto w = SumWindow();
        CellGridView* grid = w->storeGrid();
        const int row = 0x30;
        grid->scrollTo(grid->model()->index(row, 0));
        QApplication::processEvents();
        const auto cellCentre = [&](int gate) {
            return grid->visualRect(grid->model()->index(row, gate + 1)).center();  // gate j: model column j + 1
        };
        Click(grid->viewport(), cellCentre(2));  // opens the cell's editor
        // Gates that load registers: none refuses another.
        for (int gate : {2, 0, 4, 8, 0}) {
            Click(grid->viewport(), cellCentre(gate), 3);
            QVERIFY2(QApplication::activePopupWidget() == nullptr, "a menu opened");
        }
        QCOMPARE(w->core().machine.Mps[row].Gates, zk::GateSet(zk::GateBit[2] | zk::GateBit[4] | zk::GateBit[8]));
    }

    // Ctrl+L opens the protocol, and what the X server shows of it is its
    // list and buttons, not an unpainted black window; three Alu-Takt presses
    // after it are three lines on the screen.
    void theProtocolOpenedByKeyIsPaintedOnTheScreen() {
        auto w = SumWindow();
        ClickItem(w->panel()->gateControl(), 1);  // "Manuell": each Alu-Takt press is one cycle
        Key(*w, "ctrl+l");
        QWidget* protocol = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("Protocol") && top->isVisible()) protocol = top;
        QVERIFY2(protocol, "no protocol window");
        QVERIFY(QTest::qWaitForWindowExposed(protocol));
        const auto shown = [protocol] {
            for (int i = 0; i < 20; ++i) {
                QApplication::processEvents();
                QTest::qWait(10);
            }
            // From the screen, as the user sees it: the window's own image
            // may be painted while the screen shows none of it.
            const QRect r = protocol->geometry();
            return protocol->screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
        };
        const auto darkShare = [](const QImage& image) {
            long dark = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 40;
            return double(dark) / (double(image.width()) * image.height());
        };
        const QImage opened = shown();
        QVERIFY2(darkShare(opened) < 0.1, qPrintable(QString("dark share %1").arg(darkShare(opened))));
        // Not on top of the main window's controls where the screen has room:
        // here it has none beside it, so it keeps to the screen.
        QVERIFY(protocol->screen()->availableGeometry().contains(protocol->frameGeometry()));
        const auto lines = protocol->findChild<QAbstractItemView*>(QStringLiteral("LbProtocol"))->model();
        const int before = lines->rowCount();
        for (int press = 1; press <= 3; ++press) {
            Key(*w, "alt+t");
            QTRY_VERIFY(w->core().run.BuTakt.enabled);  // the cycle has ended
        }
        QTRY_COMPARE(lines->rowCount(), before + 3);
        QVERIFY(darkShare(shown()) < 0.1);
    }

    // The window "Aufgabe prüfen" has the focus: a double click on a test
    // loads it, Ctrl+Z there takes it back, Enter loads it again, and Space
    // in the main window then runs it to its halt as zelkotra-run does.
    void aCheckedTestLoadsByDoubleClickAndStepsBackFromItsWindow() {
        auto w = SumWindow();
        ClickItem(w->panel()->clockMode(), 3);  // "bis Halt"
        w->checkExercise(ZELKOTRA_EXAMPLES "/grading/suite.txt");
        ExerciseWindow* e = w->commands().ExerciseView();
        QVERIFY(e && QTest::qWaitForWindowExposed(e));
        QTRY_VERIFY(!w->core().check.Running());
        QTableWidget* table = e->Table;
        int preset = -1;
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 0)->text() == QLatin1String("preset")) preset = r;
        QVERIFY(preset >= 0);
        QCOMPARE(table->item(preset, 1)->text(), QString("bestanden"));
        DoubleClick(table->viewport(), table->visualItemRect(table->item(preset, 0)).center());
        QCOMPARE(Field(*w, zk::AX), QString("10"));
        QCOMPARE(Field(*w, zk::IP), QString("02"));
        QCOMPARE(w->core().machine.Ram[0x23], 0x00);
        XDo({"key", "ctrl+z"});
        QCOMPARE(Field(*w, zk::AX), QString("00"));
        QCOMPARE(Field(*w, zk::IP), QString("00"));
        QCOMPARE(table->currentRow(), preset);
        XDo({"key", "Return"});
        QCOMPARE(Field(*w, zk::AX), QString("10"));
        Key(*w, "space");
        QCOMPARE(Field(*w, zk::AX), QString("20"));
        QCOMPARE(w->core().machine.Ram[0x23], 0x20);
        QVERIFY(w->core().machine.Halted);
    }
};

QTEST_MAIN(RealInputTest)
#include "real_input_test.moc"
