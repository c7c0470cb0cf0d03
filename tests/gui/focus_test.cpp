// Keys delivered to the control that has the focus, as the window system
// delivers them, while the key itself changes which controls exist or show:
// a gate key that switches to manual control takes away the run modes "1
// Befehl" and "bis Halt" while the key is still on its way to one of them.
#include <QApplication>
#include <QPlainTextEdit>

#include "display/cell_grid_view.h"
#include "modal.h"
#include "window_fixture.h"

namespace {

void ShowActive(TFoSim& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

// A key to whatever control has the focus now.
void KeyToFocus(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key, mods);
}

}  // namespace

class FocusTest : public QObject {
    Q_OBJECT
private slots:
    void gateKeyOnARunModeThatGoesAway() {
        const Qt::Key gateKeys[] = {Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,
                                    Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_A, Qt::Key_B,
                                    Qt::Key_C, Qt::Key_D, Qt::Key_E, Qt::Key_F};
        for (const int item : {2, 3}) {  // "1 Befehl", "bis Halt"
            for (int gate = 0; gate < zk::GateCount; ++gate) {
                const QString what = QString("item %1, gate %2").arg(item).arg(gate);
                TFoSim w;
                ShowActive(w);
                ClickItem(w, "RaTor", 0);  // "Automatisch aus MPS"
                RadioGroup* takt = Control<RadioGroup>(w, "RaTakt");
                QCOMPARE(takt->count(), 4);
                ClickItem(w, "RaTakt", item);
                QVERIFY2(QApplication::focusWidget() == takt->item(item), qPrintable(what));

                KeyToFocus(gateKeys[gate], Qt::ControlModifier);

                QVERIFY2(!w.core().machine.AutoGates, qPrintable(what));
                QCOMPARE(takt->count(), 2);
                QVERIFY2(takt->item(1)->isChecked(), qPrintable(what));
                // The gate toggled (F only switches to manual control).
                QVERIFY2(w.core().machine.GateOpen[gate] == (gate != zk::GF), qPrintable(what));
                // The focus stays in the group, on the item now selected, so
                // that the next key has a control that shows.
                QWidget* focus = QApplication::focusWidget();
                QVERIFY2(focus == takt->item(1), qPrintable(what));
                // And the window goes on taking keys there.
                KeyToFocus(Qt::Key_Up);
                QVERIFY2(takt->item(0)->hasFocus(), qPrintable(what));
            }
        }
    }

    void stopFocusedWhenItsRunModeGoesAway() {
        // The Stop button shows only for the two run modes that go away.
        TFoSim w;
        ShowActive(w);
        ClickItem(w, "RaTor", 0);
        ClickItem(w, "RaTakt", 3);
        auto* stopp = Control<QPushButton>(w, "BuStopp");
        QVERIFY(stopp->isVisible());
        QTest::mouseClick(stopp, Qt::LeftButton);
        QVERIFY(stopp->hasFocus());
        KeyToFocus(Qt::Key_3, Qt::ControlModifier);
        QVERIFY(!stopp->isVisible());
        QVERIFY(w.core().machine.GateOpen[3]);
        QVERIFY(Control<QPushButton>(w, "BuTakt")->hasFocus());
        QVERIFY(!w.core().machine.AutoGates);
    }

    void theExplanationClickedAwayLeavesTheGateControl() {
        // The text is hidden by the click on it; the focus was not its to pass
        // on to the store grid.
        TFoSim w;
        ShowActive(w);
        QWidget* picture = Control<QWidget>(w, "ImNeum");
        QWidget* memo = Control<QWidget>(w, "MoNeum");
        QTest::mouseClick(picture, Qt::LeftButton);
        QVERIFY(memo->isVisible());
        QTest::mouseClick(static_cast<QPlainTextEdit*>(memo)->viewport(), Qt::LeftButton, {}, QPoint(20, 20), 500);
        QVERIFY(picture->isVisible());
        QVERIFY(!w.core().machine.AutoGates);
    }

    void keysThatCloseTheCellEditorTheyGoTo() {
        // The cell editor open and focused in either grid; the key closes it
        // (a gate key leaves automatic control and so the store grid's
        // selection, Control+Insert and +Delete rebuild the store, F9 and
        // F10 clear a grid) while the key is still being delivered to it.
        const struct {
            const char* grid;
            Qt::Key key;
            Qt::KeyboardModifiers mods;
        } cases[] = {
            {"GrMps", Qt::Key_A, Qt::ControlModifier},     {"GrMps", Qt::Key_F, Qt::ControlModifier},
            {"GrMps", Qt::Key_0, Qt::ControlModifier},     {"GrMps", Qt::Key_Insert, Qt::ControlModifier},
            {"GrMps", Qt::Key_Delete, Qt::ControlModifier}, {"GrMps", Qt::Key_F10, {}},
            {"GrMps", Qt::Key_F9, {}},                      {"GrMps", Qt::Key_Escape, {}},
            {"GrRam", Qt::Key_A, Qt::ControlModifier},     {"GrRam", Qt::Key_F9, {}},
            {"GrRam", Qt::Key_F10, {}},                     {"GrRam", Qt::Key_Escape, {}},
        };
        for (const auto& c : cases) {
            const QString what = QString("%1 key %2").arg(c.grid).arg(QKeySequence(c.key | c.mods).toString());
            TFoSim w;
            ShowActive(w);
            auto* grid = Control<CellGridView>(w, c.grid);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(60, 30));
            if (!grid->openEditor()) QTest::keyClick(grid, Qt::Key_F2);
            QVERIFY2(grid->openEditor(), qPrintable(what));
            QVERIFY2(QApplication::focusWidget() == grid->openEditor(), qPrintable(what));
            KeyToFocus(c.key, c.mods);
            QTest::qWait(1);  // editors closed meanwhile are deleted now
            // The window goes on: the focus is on a control that shows, and
            // typing reaches it.
            QWidget* focus = QApplication::focusWidget();
            QVERIFY2(focus && focus->isVisible(), qPrintable(what));
            KeyToFocus(Qt::Key_Down);
            KeyToFocus(Qt::Key_1);
        }
    }

    void aClickedGateButtonTakesTheFocus() {
        TFoSim w;
        ShowActive(w);
        // A register field left for a gate button ends its edit.
        auto* bx = Control<RegisterField>(w, "EdBX");
        QTest::mouseClick(bx, Qt::LeftButton);
        bx->selectAll();
        KeyToFocus(Qt::Key_5);
        QCOMPARE(bx->text(), QString("5"));
        ClickGate(w, 3);
        QVERIFY(TorButton(w, 3)->hasFocus());
        QCOMPARE(bx->text(), QString("05"));
        QVERIFY(w.core().machine.GateOpen[3]);
        ClickGate(w, 3);

        // From the store grid: after the gates, Space is the clock's again.
        auto* grid = Control<CellGridView>(w, "GrMps");
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(60, 30));
        QVERIFY(w.core().machine.AutoGates);
        for (int g : {1, 7, 0}) ClickGate(w, g);
        QVERIFY(!w.core().machine.AutoGates);
        QVERIFY(TorButton(w, 0)->hasFocus());
        KeyToFocus(Qt::Key_Space);
        QCOMPARE(w.core().machine.AluClocks, 1u);
    }
};

ZELKOTRA_GUI_TEST_MAIN(FocusTest)
#include "focus_test.moc"
