// "Schritt zurück" in the window: the menu item is enabled exactly while the
// history has a point; Ctrl+Z steps back from a register field, a cell editor
// and the clock button (the field's own undo never sees it), stops a timed
// run first, and held down steps back again and again; the window then shows
// the restored state.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "app/data_path_panel.h"
#include "display/cell_grid_view.h"
#include "window_fixture.h"

namespace {

void ShowActive(TFoSim& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

QAction* StepBackAction(TFoSim& w) {
    for (QAction* a : w.menuBar()->findChildren<QAction*>())
        if (a->objectName() == "MeZurueck") return a;
    qFatal("no MeZurueck");
}

void CtrlZ(QWidget* to) { QTest::keyClick(to, Qt::Key_Z, Qt::ControlModifier); }

// Rows 00 and 01: AX counts up for ever.
void CountingLoop(TFoSim& w) {
    SetRow(w, 0, {zk::G1, zk::G7, zk::G0}, "01");
    SetRow(w, 1, {zk::G1, zk::G7, zk::G0}, "00");
}

}  // namespace

class StepBackWindowTest : public QObject {
    Q_OBJECT
private slots:
    void menuItemIsEnabledExactlyWhileThereIsAPoint() {
        TFoSim w;
        ShowActive(w);
        QAction* item = StepBackAction(w);
        QVERIFY(!item->isEnabled());
        CountingLoop(w);
        ClickItem(w, "RaTor", 0);
        MoveSpeed(w, 0);  // without timer
        w.panel()->clockButton()->click();  // "Alu-Takt": one cycle
        QVERIFY(item->isEnabled());
        QCOMPARE(FieldText(w, "EdAX"), QString("01"));
        item->trigger();
        QVERIFY(!item->isEnabled());
        QCOMPARE(FieldText(w, "EdAX"), QString("00"));
        QCOMPARE(w.core().machine.Regs[zk::AX], 0);
    }

    // From each control Ctrl+Z goes to the key hook: one step back, the key
    // never reaching the control.
    void ctrlZFromEveryControl() {
        struct Case {
            const char* name;
            std::function<QWidget*(TFoSim&)> change;  // makes one point, gives the control to press in
            std::function<void(TFoSim&)> expectBack;
        };
        const Case cases[] = {
            {"register field",
             [](TFoSim& w) -> QWidget* {
                 auto* bx = Control<RegisterField>(w, "EdBX");
                 bx->setFocus();
                 QApplication::processEvents();  // the field selects its text on entry
                 QTest::keyClicks(bx, "7f");
                 return bx;
             },
             [](TFoSim& w) {
                 QCOMPARE(FieldText(w, "EdBX"), QString("00"));
                 QCOMPARE(w.core().machine.Regs[zk::BX], 0);
             }},
            {"cell editor",
             [](TFoSim& w) -> QWidget* {
                 w.storeGrid()->setFocus();  // entering the grid selects row 00 first
                 w.core().store.GrMpsSelectCell(zk::MpsGridModel::CommentCol, 3);
                 QTest::keyClick(w.storeGrid(), Qt::Key_F2);
                 QLineEdit* e = w.storeGrid()->openEditor();
                 if (!e) return nullptr;
                 e->selectAll();
                 QTest::keyClicks(e, "Neu");
                 return e;
             },
             [](TFoSim& w) {
                 QCOMPARE(QString::fromStdString(w.core().machine.Mps[2].Comment), QString("ALT"));
                 if (QLineEdit* e = w.storeGrid()->openEditor()) QCOMPARE(e->text(), QString("ALT"));
             }},
            {"clock button",
             [](TFoSim& w) -> QWidget* {
                 ClickItem(w, "RaTor", 0);
                 MoveSpeed(w, 0);
                 w.panel()->clockButton()->setFocus();
                 QTest::keyClick(w.panel()->clockButton(), Qt::Key_Space);
                 w.panel()->clockButton()->setFocus();  // the run disabled it for a while
                 return w.panel()->clockButton();
             },
             [](TFoSim& w) {
                 QCOMPARE(w.core().machine.AluClocks, 0u);
                 QCOMPARE(FieldText(w, "EdAX"), QString("00"));
             }},
        };
        for (const Case& c : cases) {
            TFoSim w;
            ShowActive(w);
            CountingLoop(w);
            w.core().machine.SetMpsComment(2, "ALT");
            QWidget* control = c.change(w);
            QVERIFY2(control, c.name);
            QVERIFY2(w.core().History().Size() == 1, c.name);
            QVERIFY2(control->hasFocus(), c.name);
            CtrlZ(control);
            QVERIFY2(w.core().History().Empty(), c.name);
            QVERIFY2(!StepBackAction(w)->isEnabled(), c.name);
            c.expectBack(w);
        }
    }

    void ctrlZStopsATimedRunFirst() {
        TFoSim w;
        ShowActive(w);
        CountingLoop(w);
        ClickItem(w, "RaTor", 0);
        ClickItem(w, "RaTakt", 3);  // "bis Halt"
        MoveSpeed(w, 1);            // 10 ms a step
        w.panel()->clockButton()->setFocus();
        w.panel()->clockButton()->click();
        QVERIFY(w.core().run.Timer.enabled);
        QTRY_VERIFY(w.core().machine.AluClocks >= 3);
        const std::size_t points = w.core().History().Size();
        CtrlZ(w.panel()->clockButton());
        QVERIFY(!w.core().run.Timer.enabled);
        QVERIFY(w.panel()->clockButton()->isEnabled());
        QVERIFY(w.core().History().Size() <= points);
        // Nothing goes on running afterwards.
        const zk::Machine stopped = w.core().machine;
        QTest::qWait(60);
        QVERIFY(w.core().machine == stopped);
        QCOMPARE(FieldText(w, "EdAX"), QString("%1").arg(w.core().machine.Regs[zk::AX], 2, 16, QChar('0')).toUpper());
    }

    void heldDownItStepsBackAgainAndAgain() {
        TFoSim w;
        ShowActive(w);
        CountingLoop(w);
        ClickItem(w, "RaTor", 0);
        MoveSpeed(w, 0);
        for (int i = 0; i < 300; ++i) w.panel()->clockButton()->click();
        QCOMPARE(w.core().History().Size(), std::size_t{300});
        w.panel()->clockButton()->setFocus();
        QTest::sendKeyEvent(QTest::Press, w.panel()->clockButton(), Qt::Key_Z, 'z', Qt::ControlModifier);
        for (int i = 0; i < 320; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier, "z", true);
            QApplication::sendEvent(w.panel()->clockButton(), &repeat);
        }
        QTest::sendKeyEvent(QTest::Release, w.panel()->clockButton(), Qt::Key_Z, 'z', Qt::ControlModifier);
        QVERIFY(w.core().History().Empty());
        QCOMPARE(w.core().machine.AluClocks, 0u);
        QCOMPARE(FieldText(w, "EdAX"), QString("00"));
    }
};

QTEST_MAIN(StepBackWindowTest)
#include "step_back_window_test.moc"
