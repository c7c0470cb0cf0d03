// Runs in the real window: a cycle by gate buttons and the clock button, the
// conflict rule on the buttons, an automatic run at the fastest speed, and
// presses queued during an endless run.
#include <QLabel>
#include <QPointer>

#include "window_fixture.h"

class WindowRunTest : public QObject {
    Q_OBJECT
private slots:
    void aCycleByClickingGatesAndTakt() {
        TFoSim w;
        w.show();
        auto* ax = Control<RegisterField>(w, "EdAX");
        ax->setFocus();
        ax->selectAll();
        QTest::keyClicks(ax, "7f");
        QCOMPARE(ax->text(), QString("7F"));
        MoveSpeed(w, 0);  // no timer: the press runs the cycle to its end
        QCOMPARE(Control<QLabel>(w, "LaZeit")->text(), QString("&Zeit:  schnell"));
        ClickGate(w, 1);
        ClickGate(w, 7);
        ClickGate(w, 0);
        QVERIFY(TorButton(w, 1)->showsOpen());
        QVERIFY(TorButton(w, 7)->showsOpen());
        QTest::mouseClick(Control<QPushButton>(w, "BuTakt"), Qt::LeftButton);
        QCOMPARE(FieldText(w, "EdAX"), QString("80"));
        QCOMPARE(FieldText(w, "EdAL"), QString("00"));
        QCOMPARE(Control<QLabel>(w, "PaSignF")->text(), QString("1"));
        for (int g = 0; g < zk::GateCount; ++g) QVERIFY(!TorButton(w, g)->showsOpen());
        QVERIFY(Control<QPushButton>(w, "BuTakt")->isEnabled());
    }

    void subtractShowsMinusAndGatesDisableUnderTheConflictRule() {
        TFoSim w;
        w.show();
        ClickGate(w, 1);
        for (int g : {3, 5, 11, 12}) QVERIFY2(!TorButton(w, g)->isEnabled(), qPrintable(QString::number(g)));
        for (int g : {0, 2, 4, 6, 7, 8, 9, 10, 13, 14}) QVERIFY(TorButton(w, g)->isEnabled());
        // The disabled closed glyph is the grey outline, not the red one.
        const QImage off = TorButton(w, 3)->grab().toImage();
        const QImage on = TorButton(w, 2)->grab().toImage();
        const auto reds = [](const QImage& img) {
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == qRgb(255, 0, 0);
            return n;
        };
        QCOMPARE(reds(off), 0);
        QVERIFY(reds(on) > 20);
        QVERIFY(Control<QWidget>(w, "ShPlus")->isVisible());
        ClickGate(w, 13);
        QVERIFY(!Control<QWidget>(w, "ShPlus")->isVisible());  // minus sign
        ClickGate(w, 1);
        for (int g : {3, 5}) QVERIFY(TorButton(w, g)->isEnabled());
        for (int g : {11, 12}) QVERIFY(!TorButton(w, g)->isEnabled());  // gate D is still open
    }

    void automaticRunAtTheFastestSpeedEndsWithTheFieldsRight() {
        TFoSim w;
        w.show();
        SetRow(w, 0x00, {1, 7, 0}, "01");  // AX := AX + 1
        SetRow(w, 0x01, {1, 8}, "02");     // AR := AX
        SetRow(w, 0x02, {1, 7, 0}, "03");
        SetRow(w, 0x03, {}, "03");         // halt
        ClickItem(w, "RaTor", 0);
        QVERIFY(w.core().machine.AutoGates);
        QCOMPARE(Control<RadioGroup>(w, "RaTakt")->count(), 4);
        ClickItem(w, "RaTakt", 3);
        QCOMPARE(Control<QPushButton>(w, "BuTakt")->text(), QString("&Takte bis Halt"));
        QVERIFY(Control<QPushButton>(w, "BuStopp")->isVisible());
        MoveSpeed(w, -3);
        QCOMPARE(Control<QLabel>(w, "LaZeit")->text(), QString("&Zeit:  zu schnell"));
        QTest::mouseClick(Control<QPushButton>(w, "BuTakt"), Qt::LeftButton);
        QVERIFY(w.core().machine.Halted);
        QCOMPARE(FieldText(w, "EdAX"), QString("02"));
        QCOMPARE(FieldText(w, "EdAR"), QString("01"));
        QCOMPARE(FieldText(w, "EdAL"), QString("00"));
        QVERIFY(Control<QPushButton>(w, "BuTakt")->isEnabled());
    }

    void queuedPressesDuringAnEndlessRunEndAfterStop() {
        TFoSim w;
        w.show();
        PrepareEndlessRun(w, -3);
        auto* takt = Control<QPushButton>(w, "BuTakt");
        auto* stopp = Control<QPushButton>(w, "BuStopp");
        // Space held down: key repeat queues many presses; Stop comes after them.
        zk::Simulator* core = &w.core();
        for (int i = 0; i < 2000; ++i)
            QMetaObject::invokeMethod(&w, [core] { core->run.BuTaktClick(); }, Qt::QueuedConnection);
        QMetaObject::invokeMethod(stopp, [stopp] { stopp->click(); }, Qt::QueuedConnection);
        QTest::mouseClick(takt, Qt::LeftButton);  // returns when the run has ended
        QVERIFY(takt->isEnabled());
        QVERIFY(!w.core().run.Timer.enabled);
        QVERIFY(w.core().machine.AluClocks > 2000);
        QCOMPARE(FieldText(w, "EdAX"), QString("%1").arg(w.core().machine.Regs[zk::AX], 2, 16, QChar('0')).toUpper());
    }

    void editsAndStopActInsideAnEndlessRun() {
        TFoSim w;
        w.show();
        PrepareEndlessRun(w, 0);
        auto* bx = Control<RegisterField>(w, "EdBX");
        bool typed = false;
        QTimer::singleShot(30, &w, [&] {
            bx->setFocus();
            bx->selectAll();
            QTest::keyClicks(bx, "5a");
            typed = true;
        });
        QTimer::singleShot(80, &w, [&w] { Control<QPushButton>(w, "BuStopp")->click(); });
        QTest::mouseClick(Control<QPushButton>(w, "BuTakt"), Qt::LeftButton);  // returns after Stop
        QVERIFY(typed);
        QCOMPARE(w.core().machine.Regs[zk::BX], 0x5A);
        QCOMPARE(bx->text(), QString("5A"));
        QVERIFY(w.core().machine.Regs[zk::AX] > 0);
        QVERIFY(Control<QPushButton>(w, "BuTakt")->isEnabled());
    }

    void everyStepOfAnUntimedRunIsPainted() {
        // A loop of four rows, eight steps: each paint of the data path
        // records the step it shows. Painted every few steps only, the
        // pictures would all fall on the same step of the loop.
        TFoSim w;
        w.show();
        SetRow(w, 0x00, {1, 7, 0}, "01");
        SetRow(w, 0x01, {1, 8}, "02");
        SetRow(w, 0x02, {0xC}, "03");
        SetRow(w, 0x03, {3, 9, 2}, "00");
        ClickItem(w, "RaTor", 0);
        ClickItem(w, "RaTakt", 3);
        MoveSpeed(w, 0);
        QWidget* bx = Control<QWidget>(w, "Bx");
        struct Painted : QObject {
            const zk::Simulator& core;
            QPushButton* stopp;
            QSet<int> steps;
            int paints = 0;
            Painted(const zk::Simulator& c, QPushButton* s) : core(c), stopp(s) {}
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Paint && !core.run.BuTakt.enabled) {
                    steps << core.machine.MicroAddr * 2 + (core.machine.BusPhaseNext ? 1 : 0);
                    if (++paints == 80) stopp->click();
                }
                return false;
            }
        } painted(w.core(), Control<QPushButton>(w, "BuStopp"));
        bx->installEventFilter(&painted);
        QTest::mouseClick(Control<QPushButton>(w, "BuTakt"), Qt::LeftButton);  // returns after Stop
        bx->removeEventFilter(&painted);
        QCOMPARE(painted.paints, 80);
        QCOMPARE(painted.steps.size(), 8);
    }

    void closingTheWindowEndsAnEndlessRun() {
        TFoSim w;
        w.show();
        PrepareEndlessRun(w, 0);
        QTimer::singleShot(50, &w, [&w] { w.close(); });
        QTest::mouseClick(Control<QPushButton>(w, "BuTakt"), Qt::LeftButton);  // returns
        QVERIFY(!w.isVisible());
        QVERIFY(w.core().run.BuTakt.enabled);
    }

    void aWindowDeletedOnCloseOutlivesTheRunItCloses() {
        // The run loops inside the click on Takt: the window that closes
        // during it may only go once the click has returned.
        auto* w = new TFoSim;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        QPointer<TFoSim> alive(w);
        PrepareEndlessRun(*w, -3);  // batched, as at the fastest speed
        QTimer::singleShot(50, w, [w] { w->close(); });
        QTest::mouseClick(Control<QPushButton>(*w, "BuTakt"), Qt::LeftButton);
        QVERIFY(alive);
        QVERIFY(alive->core().run.BuTakt.enabled);
        QVERIFY(alive->core().machine.AluClocks > 0);
        QTRY_VERIFY(!alive);
    }

    void phaseStepsAlternateTheCaption() {
        TFoSim w;
        w.show();
        ClickItem(w, "RaTakt", 0);
        auto* takt = Control<QPushButton>(w, "BuTakt");
        QCOMPARE(takt->text(), QString("Bus-&Takt"));
        MoveSpeed(w, 1);
        QTest::mouseClick(takt, Qt::LeftButton);
        QTRY_COMPARE(takt->text(), QString("Bus-&Takt (2)"));
        QTRY_VERIFY(takt->isEnabled());
        QTest::mouseClick(takt, Qt::LeftButton);
        QTRY_COMPARE(takt->text(), QString("Bus-&Takt"));
    }
};

QTEST_MAIN(WindowRunTest)
#include "window_run_test.moc"
