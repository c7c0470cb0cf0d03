// Editing the two grids as a user does: clicks and keystrokes go to the real
// views and their cell editors; what the widgets and the core then hold is
// read back.
#include <QHeaderView>
#include <QLineEdit>
#include <QtTest/QtTest>

#include "grid_test_host.h"
#include "machine/hex.h"
#include "machine/texts.h"

namespace {

constexpr int CommentCol = zk::MpsGridModel::CommentCol;
constexpr int FaCol = zk::MpsGridModel::FaCol;
constexpr int GateCol(int gate) { return gate + zk::MpsGridModel::FirstGateCol; }
constexpr int GridRow(int address) { return address + 1; }

QPoint CellCentre(CellGridView& v, int col, int row) {
    const QModelIndex index = v.model()->index(row - 1, col - 1);
    v.scrollTo(index);
    return v.visualRect(index).center();
}

void ClickCell(CellGridView& v, int col, int row, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(v.viewport(), button, {}, CellCentre(v, col, row));
}

// A double-click as the window system delivers it: press, release, press,
// double-click, release.
void DoubleClick(QWidget* w, const QPoint& pos) {
    QTest::mousePress(w, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(w, Qt::LeftButton, {}, pos);
    QTest::mousePress(w, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(w, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(w, Qt::LeftButton, {}, pos);
}

// The open cell editor; F2 opens it when it is not shown.
QLineEdit* Editor(CellGridView& v) {
    if (!v.openEditor()) QTest::keyClick(&v, Qt::Key_F2);
    return v.openEditor();
}

// Types into the cell editor of the current cell, one key a character (also
// characters without a key code of their own).
void Type(CellGridView& v, const QString& keys) {
    QLineEdit* e = Editor(v);
    QVERIFY(e);
    for (const QChar c : keys)
        QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

}  // namespace

class GridEditingTest : public QObject {
    Q_OBJECT
private slots:
    // ---- Store grid ----

    void typingUnderManualControlSelectsAutomatic() {
        GridTestHost h;
        QVERIFY(!h.core.machine.AutoGates);
        h.mps->setFocus();
        QVERIFY(h.core.machine.AutoGates);
        QCOMPARE(h.core.run.RaTor.itemIndex, 0);
        QVERIFY(h.core.store.MpsGridFocused);
        // The first key opens the editor on the comment of row 00.
        QTest::keyClick(h.mps, 'L');
        Type(*h.mps, "DA");
        QCOMPARE(h.core.machine.Mps[0].Comment, std::string("LDA"));
        QCOMPARE(h.mps->model()->index(0, 0).data().toString(), QString("LDA"));
    }

    void clickIntoAScrolledGridSelectsTheCellUnderTheMouse() {
        GridTestHost h;
        // Entering sets the current cell to row 00, but the click is to land
        // where the user aimed.
        const QPoint aim = CellCentre(*h.mps, FaCol, GridRow(0xC4));
        QTest::mouseClick(h.mps->viewport(), Qt::LeftButton, {}, aim);
        QVERIFY(h.core.machine.AutoGates);
        QCOMPARE(h.core.store.GrMps.Current, (zk::GridCursor{FaCol, GridRow(0xC4)}));
        QCOMPARE(h.mps->currentIndex(), h.mps->model()->index(0xC4, FaCol - 1));
    }

    void editorOpensOnEnterAndTabLeavesTheGrid() {
        GridTestHost h;
        ClickCell(*h.mps, CommentCol, GridRow(0x01));
        QVERIFY(!h.mps->openEditor());
        QTest::keyClick(h.mps, Qt::Key_Return);
        QVERIFY(h.mps->openEditor());
        QTest::keyClick(h.mps->openEditor(), Qt::Key_Tab);
        QVERIFY(!h.core.store.MpsGridFocused);
        QVERIFY(!h.mps->isAncestorOf(QApplication::focusWidget()) && !h.mps->hasFocus());
    }

    // The menu's clear command leaves the grid in the core (manual control)
    // while the keyboard focus may stay in the view: the next click enters it
    // again before it acts, so typing never reaches a grid under manual control.
    void clearByMenuWhileTheGridHasTheFocus() {
        GridTestHost h;
        ClickCell(*h.mps, CommentCol, GridRow(0x02));
        Type(*h.mps, "OLD");
        h.core.store.MeClrMpsClick();
        QVERIFY(!h.core.machine.AutoGates);
        QVERIFY(!h.core.store.MpsGridFocused);
        QVERIFY(!h.mps->currentIndex().isValid());
        QCOMPARE(h.core.machine.Mps[0x02].Comment, std::string());
        ClickCell(*h.mps, CommentCol, GridRow(0x03));
        QVERIFY(h.core.machine.AutoGates);
        QVERIFY(h.core.store.MpsGridFocused);
        QCOMPARE(h.core.store.GrMps.Current, (zk::GridCursor{CommentCol, GridRow(0x03)}));
        Type(*h.mps, "NEW");
        QCOMPARE(h.core.machine.Mps[0x03].Comment, std::string("NEW"));
        // Typing alone after the command enters it too.
        h.core.store.MeClrMpsClick();
        QTest::keyClick(h.mps, 'Z');
        QVERIFY(h.core.machine.AutoGates);
        QCOMPARE(h.core.machine.Mps[0x00].Comment, std::string("Z"));
    }

    void thirteenthCommentCharacterIsRefused() {
        GridTestHost h;
        ClickCell(*h.mps, CommentCol, GridRow(0x07));
        Type(*h.mps, "ABCDEFGHIJKL");
        QVERIFY(h.messages.empty());
        Type(*h.mps, "M");
        QCOMPARE(h.messages, std::vector<std::string>{zk::text::CommentTooLong});
        QCOMPARE(h.core.machine.Mps[0x07].Comment, std::string("ABCDEFGHIJKL"));
        QLineEdit* e = h.mps->openEditor();
        QVERIFY(e);
        QCOMPARE(e->text(), QString("ABCDEFGHIJKL"));
        QCOMPARE(e->selectedText(), QString("ABCDEFGHIJKL"));  // rewritten: fully selected
        // The focus stayed in the grid: nothing was normalised or left.
        QVERIFY(h.core.store.MpsGridFocused);
    }

    void commentRefusesCharactersOutsideTheCodePage() {
        GridTestHost h;
        ClickCell(*h.mps, CommentCol, GridRow(0x02));
        Type(*h.mps, QString::fromUtf8("f\xC3\xBC"));  // ü is Windows-1252
        Type(*h.mps, QString(QChar(0x03A9)));         // Ω is not
        QCOMPARE(h.messages, std::vector<std::string>{zk::text::BadInput});
        QCOMPARE(h.core.machine.Mps[0x02].Comment, std::string("f\xFC"));
        QCOMPARE(h.mps->openEditor()->text(), QString::fromUtf8("f\xC3\xBC"));
    }

    void badFollowUpCharacterIsRefused() {
        GridTestHost h;
        ClickCell(*h.mps, FaCol, GridRow(0x05));
        QLineEdit* e = Editor(*h.mps);
        QCOMPARE(e->selectedText(), QString("06"));  // opened with its text selected
        Type(*h.mps, "1g");
        QCOMPARE(h.messages, std::vector<std::string>{zk::text::BadInput});
        QCOMPARE(h.core.machine.Mps[0x05].Fa(), std::string("1"));
        QCOMPARE(e->text(), QString("1"));
        QCOMPARE(e->selectedText(), QString("1"));
        // a and b give AB, selected, so that the next key starts anew.
        e->end(false);
        QTest::keyClick(e, Qt::Key_Backspace);
        Type(*h.mps, "ab");
        QCOMPARE(e->text(), QString("AB"));
        QCOMPARE(e->selectedText(), QString("AB"));
        QCOMPARE(h.core.machine.Mps[0x05].FaValue(), 0xAB);
        Type(*h.mps, "7");
        QCOMPARE(e->text(), QString("7"));
        QCOMPARE(h.core.machine.Mps[0x05].FaValue(), 0x07);
    }

    void gateMarks() {
        GridTestHost h;
        h.mps->setFocus();
        h.core.machine.SetMpsGate(zk::G1, 0x03, true);
        // Any one character marks the gate with its digit (the mark style at start).
        ClickCell(*h.mps, GateCol(zk::G4), GridRow(0x03));
        Type(*h.mps, "x");
        QVERIFY(h.core.machine.MpsGate(zk::G4, 0x03));
        QCOMPARE(h.mps->openEditor()->text(), QString("4"));
        QCOMPARE(h.mps->openEditor()->selectedText(), QString("4"));
        // Gate 3 conflicts with gate 1 of the row: its message, and the mark goes.
        ClickCell(*h.mps, GateCol(zk::G3), GridRow(0x03));
        Type(*h.mps, "x");
        QCOMPARE(h.messages.size(), std::size_t(1));
        QVERIFY(h.messages[0].starts_with("Tor 3 kann man nicht \xF6" "ffnen,"));
        QVERIFY(!h.core.machine.MpsGate(zk::G3, 0x03));
        QCOMPARE(h.mps->openEditor()->text(), QString());
        QCOMPARE(h.mps->model()->index(0x03, GateCol(zk::G3) - 1).data().toString(), QString());
    }

    void doubleClickTogglesAGate() {
        GridTestHost h;
        const QPoint cell = CellCentre(*h.mps, GateCol(zk::G6), GridRow(0x10));
        DoubleClick(h.mps->viewport(), cell);
        QVERIFY(h.core.machine.MpsGate(zk::G6, 0x10));
        QCOMPARE(h.mps->currentIndex(), h.mps->model()->index(0x10, GateCol(zk::G6) - 1));
        QCOMPARE(h.mps->model()->index(0x10, GateCol(zk::G6) - 1).data().toString(), QString("6"));
        // Also when the cell editor is open on the cell: the editor passes it on.
        DoubleClick(h.mps->viewport(), cell);
        QVERIFY(!h.core.machine.MpsGate(zk::G6, 0x10));
        Editor(*h.mps);
        DoubleClick(h.mps->openEditor(), QPoint(3, 3));
        QVERIFY(h.core.machine.MpsGate(zk::G6, 0x10));
        QCOMPARE(h.mps->openEditor()->text(), QString("6"));
        // On a comment a double-click toggles nothing.
        DoubleClick(h.mps->viewport(), CellCentre(*h.mps, CommentCol, GridRow(0x10)));
        QCOMPARE(h.core.machine.Mps[0x10].Gates, zk::GateBit[zk::G6]);
    }

    void rightClickSelectsAndToggles() {
        GridTestHost h;
        ClickCell(*h.mps, GateCol(zk::GA), GridRow(0x04), Qt::RightButton);
        QVERIFY(h.core.machine.AutoGates);  // the grid took the focus first
        QVERIFY(h.core.machine.MpsGate(zk::GA, 0x04));
        QCOMPARE(h.mps->currentIndex(), h.mps->model()->index(0x04, GateCol(zk::GA) - 1));
        ClickCell(*h.mps, GateCol(zk::GA), GridRow(0x04), Qt::RightButton);
        QVERIFY(!h.core.machine.MpsGate(zk::GA, 0x04));
        // On a comment it only selects; on the header row nothing changes.
        ClickCell(*h.mps, CommentCol, GridRow(0x06), Qt::RightButton);
        QCOMPARE(h.mps->currentIndex(), h.mps->model()->index(0x06, 0));
        QTest::mouseClick(h.mps->horizontalHeader()->viewport(), Qt::RightButton, {},
                          QPoint(h.mps->horizontalHeader()->sectionViewportPosition(5) + 5, 5));
        QCOMPARE(h.mps->currentIndex(), h.mps->model()->index(0x06, 0));
        for (int r = 0; r < 256; ++r) QCOMPARE(h.core.machine.Mps[r].Gates, zk::GateSet(0));
    }

    void leavingTheGridFillsEmptyFollowUpAddresses() {
        GridTestHost h;
        ClickCell(*h.mps, FaCol, GridRow(0x05));
        QLineEdit* e = Editor(*h.mps);
        QTest::keyClick(e, Qt::Key_Delete);  // the selected "06" goes
        QCOMPARE(h.core.machine.Mps[0x05].Fa(), std::string());
        ClickCell(*h.mps, FaCol, GridRow(0x09));
        Type(*h.mps, "a");
        // Still in the grid: the texts stand as typed.
        QCOMPARE(h.core.machine.Mps[0x05].Fa(), std::string());
        QCOMPARE(h.core.machine.Mps[0x09].Fa(), std::string("a"));
        QCOMPARE(h.mps->model()->index(0x05, FaCol - 1).data().toString(), QString("00"));
        h.elsewhere->setFocus();
        QVERIFY(!h.core.store.MpsGridFocused);
        QCOMPARE(h.core.machine.Mps[0x05].Fa(), std::string("06"));
        QCOMPARE(h.core.machine.Mps[0x09].Fa(), std::string("0A"));
        QCOMPARE(h.mps->model()->index(0x05, FaCol - 1).data().toString(), QString("06"));
        QVERIFY(!h.core.store.GrMps.Editor.alwaysShown);
    }

    // ---- RAM grid ----

    void byteCellTakesTwoDigitsSelected() {
        GridTestHost h;
        ClickCell(*h.ram, 4, 11);  // address 3A in the data view
        QVERIFY(h.core.ram.GrRam.Editor.alwaysShown);
        QLineEdit* e = h.ram->openEditor();
        QVERIFY(e);  // shown while the grid has the focus
        Type(*h.ram, "a");
        QCOMPARE(e->text(), QString("a"));
        QCOMPARE(h.core.machine.Ram[0x3A], 0x0A);
        Type(*h.ram, "b");
        QCOMPARE(e->text(), QString("AB"));
        QCOMPARE(e->selectedText(), QString("AB"));
        QCOMPARE(h.core.machine.Ram[0x3A], 0xAB);
        Type(*h.ram, "c");
        QCOMPARE(h.core.machine.Ram[0x3A], 0x0C);
        Type(*h.ram, "g");
        QCOMPARE(h.messages, std::vector<std::string>{zk::text::BadInput});
        QCOMPARE(e->text(), QString("c"));
        QCOMPARE(h.core.machine.Ram[0x3A], 0x0C);
        // Leaving the grid hides the editor; the cell is drawn as two digits.
        h.elsewhere->setFocus();
        QVERIFY(!h.core.ram.GrRam.Editor.alwaysShown);
        QTRY_VERIFY(!h.ram->openEditor());
        QCOMPARE(h.ram->model()->index(0x0A, 3).data().toString(), QString("0C"));
    }

    void byteLandsAtItsAddressInEachView() {
        GridTestHost h;
        ClickCell(*h.ram, 6, 3);  // column 50, row 02: address 52
        Type(*h.ram, "5e");
        QCOMPARE(h.core.machine.Ram[0x52], 0x5E);
        h.core.ram.SelectRaRam(1);
        QVERIFY(h.ram->hasFocus() || h.ram->isAncestorOf(QApplication::focusWidget()));
        ClickCell(*h.ram, 2, 0x1D + 1);  // "nn" of line 3A: address 3B
        Type(*h.ram, "7f");
        QCOMPARE(h.core.machine.Ram[0x3B], 0x7F);
        ClickCell(*h.ram, 1, 0x1D + 1);  // "OP" of line 3A
        Type(*h.ram, "11");
        QCOMPARE(h.core.machine.Ram[0x3A], 0x11);
        for (int a = 0; a < 256; ++a)
            if (a != 0x52 && a != 0x3A && a != 0x3B) QCOMPARE(h.core.machine.Ram[a], 0);
    }

    void switchingViewsKeepsTheCursorAddress() {
        GridTestHost h;
        ClickCell(*h.ram, 4, 11);  // 3A
        h.core.ram.SelectRaRam(1);
        QCOMPARE(h.ram->currentIndex(), h.ram->model()->index(0x1D, 0));
        QCOMPARE(h.ram->openEditor()->text(), QString("00"));
        ClickCell(*h.ram, 2, 0x1D + 1);  // "nn": 3B
        h.core.ram.SelectRaRam(0);
        QCOMPARE(h.ram->currentIndex(), h.ram->model()->index(0x0B, 3));
        QVERIFY(h.ram->viewport()->rect().intersects(h.ram->visualRect(h.ram->currentIndex())));
    }

    void assemblerTextFollowsTheTypedBytes() {
        GridTestHost h;
        h.core.machine.SetMpsComment(0x1A, "JMP nn");
        h.core.ram.SelectRaRam(1);
        ClickCell(*h.ram, 1, 3);  // OP of line 04
        Type(*h.ram, "1a");
        Type(*h.ram, "3");
        QCOMPARE(h.ram->model()->index(2, 2).data().toString(), QString(""));  // opcode 03
        h.ram->openEditor()->selectAll();
        Type(*h.ram, "1A");
        ClickCell(*h.ram, 2, 3);
        Type(*h.ram, "3");
        QCOMPARE(h.ram->model()->index(2, 2).data().toString(), QString("JMP 3"));
        Type(*h.ram, "f");
        QCOMPARE(h.ram->model()->index(2, 2).data().toString(), QString("JMP 3F"));
    }

    void ramCursorFollowsAr() {
        GridTestHost h;
        h.core.fields.EdRegTyped(zk::AR, "E7");
        QCOMPARE(h.ram->currentIndex(), h.ram->model()->index(0x07, 0x0E));
        QVERIFY(h.ram->viewport()->rect().contains(h.ram->visualRect(h.ram->currentIndex())));
    }

    // ---- A run ----

    void runMovesTheStoreGridsCurrentRow() {
        GridTestHost h;
        h.core.run.SelectRaTor(0);
        h.core.machine.SetMpsFa(0x00, "40");
        h.core.machine.SetMpsFa(0x40, "40");  // halts at row 40
        h.core.run.SelectRaTakt(3);       // up to the halt
        h.core.run.SetTrZeitPosition(0);
        h.core.run.BuTaktClick();
        QTRY_VERIFY(h.core.run.BuTakt.enabled);
        QCOMPARE(h.core.store.GrMps.Current.row, GridRow(0x40));
        QCOMPARE(h.mps->currentIndex(), h.mps->model()->index(0x40, 0));
        QVERIFY(h.mps->viewport()->rect().intersects(h.mps->visualRect(h.mps->currentIndex())));
    }
};

QTEST_MAIN(GridEditingTest)
#include "grid_editing_test.moc"
