// The window "Protokoll": opened from the menu "Ablauf" and by Ctrl+L from
// every control; the lines of three "Alu-Takt" presses; a step back takes
// lines away; copy; English; the counter and "Halt" in the panel, where no
// control moved; "Neustart" from the menu and by Ctrl+R.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListView>
#include <QMenuBar>

#include "app/protocol_window.h"
#include "app/menu_commands.h"
#include "modal.h"
#include "window_fixture.h"

namespace {

// Drives a whole TFoSim window by clicks, menu actions and keys, and compares the log's lines, the
// counter label and the clipboard with literal texts. Each test builds its own window, makes it
// active, loads the example, and sets mode and speed before it presses "BuTakt". The log window is
// fetched through commands() after it has been opened, and its rows are read through Shown().
void ShowActive(TFoSim& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

// Searches by object name, not caption, so it finds the same item after a language change. qFatal
// ends the program on a wrong name, so callers use the result unchecked.
QAction* MenuAction(TFoSim& w, const char* name) {
    for (QAction* a : w.menuBar()->findChildren<QAction*>())
        if (a->objectName() == QLatin1String(name)) return a;
    qFatal("no %s", name);
}

// Each of the two loads leaves a line in the log, so the first cycle stands in row 2.
void LoadSum(TFoSim& w) {
    w.core().files.LoadMpsFile(ZELKOTRA_EXAMPLES "/isa.mpd");
    w.core().files.LoadRamFile(ZELKOTRA_EXAMPLES "/sum.ras");
}

// Refreshes first, so the rows read are current and the caller need not wait for the list to
// follow.
QStringList Shown(ProtocolWindow* p) {
    p->Refresh();
    QStringList lines;
    for (int r = 0; r < p->Model->rowCount(); ++r) lines << p->Model->index(r).data().toString();
    return lines;
}

}  // namespace

class ProtocolWindowTest : public QObject {
    Q_OBJECT
private slots:
    void threeAluTaktPressesShowThreeLinesAndAStepBackTakesOneAway() {
        TFoSim w;
        ShowActive(w);
        LoadSum(w);
        ClickItem(w, "RaTor", 0);
        ClickItem(w, "RaTakt", 1);
        MoveSpeed(w, 0);  // untimed: each press ends its cycle before it returns
        const QSize size = w.size();
        MenuAction(w, "MeProtokoll")->trigger();
        ProtocolWindow* p = w.commands().ProtocolView();
        QVERIFY(p && QTest::qWaitForWindowExposed(p));
        QCOMPARE(p->windowTitle(), QString("Protokoll"));
        QCOMPARE(w.size(), size);
        for (int i = 0; i < 3; ++i) QTest::mouseClick(Control<QPushButton>(w, "BuTakt"), Qt::LeftButton);
        // Each line's "-> nn" is the row of the next line: cycle 1 leads to 01, where cycle 2
        // reads 0A from RAM[00], which cycle 3 then passes to OP.
        const QStringList three = {
            "Takt 1, Zeile 00 \"AR:=IP\"  AR:=IP  00  -> 01",
            "Takt 2, Zeile 01 \"DR:=RAM[AR]\"  DR:=RAM[AR]  liest 0A aus RAM[00]  -> 02",
            "Takt 3, Zeile 02 \"OP:=DR\"  OP:=DR  0A  -> 03",
        };
        QCOMPARE(Shown(p).mid(2), three);  // after the two loads' lines
        QCOMPARE(Control<QLabel>(w, "LaTakte")->text(), QString("Takte: 3"));

        // The list follows by itself while shown.
        QTest::mouseClick(Control<QPushButton>(w, "BuTakt"), Qt::LeftButton);
        // Two load lines and four cycles make 6. The count is polled without Shown(), whose
        // Refresh() would hide a list that does not follow by itself.
        QTRY_COMPARE(p->Model->rowCount(), 6);

        MenuAction(w, "MeZurueck")->trigger();
        MenuAction(w, "MeZurueck")->trigger();
        // Four cycles less two steps back leave cycles 1 and 2.
        QCOMPARE(Shown(p).mid(2), three.mid(0, 2));
        QCOMPARE(Control<QLabel>(w, "LaTakte")->text(), QString("Takte: 2"));

        // Copy: all lines without a selection, else the lines selected.
        QApplication::clipboard()->clear();
        QTest::mouseClick(p->BuCopy, Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), Shown(p).join('\n') + '\n');
        // Row 3 comes after two load lines and cycle 1, so it is cycle 2, three[1].
        p->List->selectionModel()->select(p->Model->index(3), QItemSelectionModel::Select);
        p->List->setFocus();
        QTest::keyClick(p->List, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), three[1] + '\n');
        p->close();
    }

    void ctrlLOpensItAndCtrlRRestartsFromEveryControl() {
        TFoSim w;
        ShowActive(w);
        LoadSum(w);
        ClickItem(w, "RaTor", 0);
        ClickItem(w, "RaTakt", 3);
        MoveSpeed(w, -3);
        QTest::mouseClick(Control<QPushButton>(w, "BuTakt"), Qt::LeftButton);
        QTRY_COMPARE(Control<QLabel>(w, "LaTakte")->text(), QString("Takte: 49  Halt"));
        QVERIFY(!Control<QLabel>(w, "LaHalt")->isVisible());  // no breakpoint
        // Makes sure the run has changed the RAM; otherwise the comparison after the restart would
        // prove nothing.
        QVERIFY(w.core().machine.Ram != w.core().files.RamFileBytes);

        auto* field = Control<QWidget>(w, "EdBX");
        field->setFocus();
        // Kept to show that Ctrl+L opens the log without changing the field that has the focus.
        const QString before = FieldText(w, "EdBX");
        QTest::keyClick(field, Qt::Key_L, Qt::ControlModifier);
        ProtocolWindow* p = w.commands().ProtocolView();
        QVERIFY(p && p->isVisible());
        QCOMPARE(FieldText(w, "EdBX"), before);
        QVERIFY(Shown(p).last().endsWith("Halt"));
        p->close();

        // The log window was active until it closed, so the main window is made active again
        // before it gets the next key.
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        Control<QWidget>(w, "BuTakt")->setFocus();
        QTest::keyClick(Control<QWidget>(w, "BuTakt"), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(w.core().machine.Ram, w.core().files.RamFileBytes);
        QCOMPARE(Control<QLabel>(w, "LaTakte")->text(), QString("Takte: 0"));
        QCOMPARE(FieldText(w, "EdAX"), QString("00"));
        QVERIFY(MenuAction(w, "MeNeustart")->isEnabled());
        // The restart is itself one point of the history: a single step back brings all 49 cycles
        // and the halt back.
        MenuAction(w, "MeZurueck")->trigger();
        QCOMPARE(Control<QLabel>(w, "LaTakte")->text(), QString("Takte: 49  Halt"));
    }

    void englishAndEveryControlNamed() {
        TFoSim w;
        ShowActive(w);
        LoadSum(w);
        ClickItem(w, "RaTor", 0);
        ClickItem(w, "RaTakt", 1);
        MoveSpeed(w, 0);
        QTest::mouseClick(Control<QPushButton>(w, "BuTakt"), Qt::LeftButton);
        // Opened while still German, so the checks below cover a window, and a line already
        // logged, that change language afterwards.
        w.commands().ShowProtocol();
        ProtocolWindow* p = w.commands().ProtocolView();
        w.setLanguage(Language::English);
        QCOMPARE(p->windowTitle(), QString("Log"));
        QCOMPARE(Shown(p).last(), QString("Cycle 1, row 00 \"AR:=IP\"  AR:=IP  00  -> 01"));
        QCOMPARE(Control<QLabel>(w, "LaTakte")->text(), QString("Cycles: 1"));
        QCOMPARE(MenuAction(w, "MeProtokoll")->text(), QString("&Log"));
        QCOMPARE(MenuAction(w, "MeNeustart")->text(), QString("&Restart"));
        // The casts give the list and the buttons one common type, which the braced list needs.
        for (QWidget* c : {static_cast<QWidget*>(p->List), static_cast<QWidget*>(p->BuCopy),
                           static_cast<QWidget*>(p->BuSave), static_cast<QWidget*>(p->BuClose)})
            QVERIFY2(!c->accessibleName().isEmpty(), qPrintable(c->objectName()));
        QCOMPARE(Control<QLabel>(w, "LaTakte")->accessibleName(), QString("Cycles"));
        w.setLanguage(Language::German);
        QCOMPARE(p->BuCopy->text(), QString("&Kopieren"));
        QCOMPARE(Shown(p).last(), QString("Takt 1, Zeile 00 \"AR:=IP\"  AR:=IP  00  -> 01"));
    }
};

ZELKOTRA_GUI_TEST_MAIN(ProtocolWindowTest)
#include "protocol_window_test.moc"
