// The main window opens with its caption and designed size, backed by the core.
#include <QtTest/QtTest>

#include "app/fosim.h"

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void captionAndSize() {
        TFoSim w;
        QCOMPARE(w.windowTitle(), QString("Mikroprozessor Simulation"));
        QCOMPARE(w.size(), QSize(728, 552));
        QCOMPARE(w.minimumSize(), QSize(728, 552));
        QCOMPARE(w.maximumSize(), QSize(920, 900));
    }
    void coreIsStartedUp() {
        TFoSim w;
        QCOMPARE(w.core().TrZeit.position, 8);
        QVERIFY(!w.core().AutoGates);
    }
    void timerTicksRunTheEngine() {
        TFoSim w;
        zk::Simulator& core = w.core();
        core.SetTrZeitPosition(1);  // 10 ms
        core.EdRegTyped(zk::AX, "41");
        core.TorClick(zk::G1);
        core.TorClick(zk::G7);
        core.TorClick(zk::G0);
        core.BuTaktClick();
        QTRY_VERIFY_WITH_TIMEOUT(core.BuTakt.enabled, 5000);
        QCOMPARE(core.Regs[zk::AX], 0x42);
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
