// The two grids inside the real main window: a run moves the store grid's
// current row and the RAM cursor, entering the store grid by a click selects
// automatic gate control on the selector, a refusal message box leaves the
// cell editor open and the grid entered, the view selector keeps the RAM
// cursor's address, and leaving the store grid for a register field
// normalises the follow-up addresses.
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "display/cell_grid_view.h"
#include "machine/texts.h"
#include "window_fixture.h"

namespace {

constexpr int CommentCol = zk::MpsGridModel::CommentCol;
constexpr int FaCol = zk::MpsGridModel::FaCol;

CellGridView* Mps(TFoSim& w) { return Control<CellGridView>(w, "GrMps"); }
CellGridView* Ram(TFoSim& w) { return Control<CellGridView>(w, "GrRam"); }

void ClickCell(CellGridView* v, int col, int row) {
    const QModelIndex index = v->model()->index(row - 1, col - 1);
    v->scrollTo(index);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(index).center());
}

QLineEdit* Editor(CellGridView* v) {
    if (!v->openEditor()) QTest::keyClick(v, Qt::Key_F2);
    return v->openEditor();
}

// Answers every message box that opens while it lives with OK, recording its text.
struct MessageBoxAnswerer {
    QStringList texts;
    QTimer timer;
    MessageBoxAnswerer() {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        timer.start();
    }
};

// Shown and active, so that the focus moves as a user's clicks move it.
void Show(TFoSim& w) {
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

bool Checked(TFoSim& w, const char* group, int item) {
    return Control<RadioGroup>(w, group)->item(item)->isChecked();
}

}  // namespace

class WindowGridsTest : public QObject {
    Q_OBJECT
private slots:
    void aRunMovesTheCurrentRowAndTheRamCursor() {
        TFoSim w;
        Show(w);
        zk::Simulator& core = w.core();
        // Row 00: AR := AX + 1 and on to row 40, which halts.
        SetRow(w, 0x00, {1, 7, 8}, "40");
        SetRow(w, 0x40, {}, "40");
        core.fields.SetFieldText(zk::AX, "2F");
        ClickItem(w, "RaTor", 0);
        ClickItem(w, "RaTakt", 3);  // up to the halt
        MoveSpeed(w, 1);            // timed, 10 ms
        QTest::mouseClick(Control<QPushButton>(w, "BuTakt"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(Control<QPushButton>(w, "BuTakt")->isEnabled(), 5000);
        CellGridView* mps = Mps(w);
        QCOMPARE(mps->currentIndex(), mps->model()->index(0x40, CommentCol - 1));
        QVERIFY(mps->viewport()->rect().intersects(mps->visualRect(mps->currentIndex())));
        // The RAM cursor followed AR to address 30: column 30, row 00.
        CellGridView* ram = Ram(w);
        QCOMPARE(ram->currentIndex(), ram->model()->index(0x00, 0x03));
    }

    void theWindowStartsWithGatesWorkedByHand() {
        TFoSim w;
        Show(w);
        QVERIFY(!w.core().store.MpsGridFocused);
        QVERIFY(!w.core().machine.AutoGates);
        QVERIFY(Checked(w, "RaTor", 1));
        QVERIFY(!Mps(w)->currentIndex().isValid());
    }

    void clickingIntoTheStoreGridSelectsAutomaticControl() {
        TFoSim w;
        Show(w);
        // Gates worked by hand, the focus outside the grid.
        ClickItem(w, "RaTor", 1);
        QVERIFY(Checked(w, "RaTor", 1));
        CellGridView* mps = Mps(w);
        QVERIFY(!w.core().store.MpsGridFocused);
        QVERIFY(!mps->currentIndex().isValid());
        ClickCell(mps, CommentCol, 0x03 + 1);
        QVERIFY(Checked(w, "RaTor", 0));
        QVERIFY(w.core().machine.AutoGates);
        QTest::keyClicks(Editor(mps), "LDA");
        QCOMPARE(w.core().machine.Mps[0x03].Comment, std::string("LDA"));
    }

    void aRefusalMessageKeepsTheEditorOpen() {
        TFoSim w;
        Show(w);
        CellGridView* mps = Mps(w);
        ClickCell(mps, CommentCol, 0x05 + 1);
        QLineEdit* e = Editor(mps);
        QTest::keyClicks(e, "ABCDEFGHIJKL");
        MessageBoxAnswerer answer;
        QTest::keyClicks(e, "M");
        QCOMPARE(answer.texts, QStringList{"Nur 12 Zeichen als Kommentar erlaubt"});
        QVERIFY(w.core().store.MpsGridFocused);
        QCOMPARE(mps->openEditor(), e);
        QCOMPARE(e->text(), QString("ABCDEFGHIJKL"));
        QCOMPARE(e->selectedText(), QString("ABCDEFGHIJKL"));
        QCOMPARE(w.core().machine.Mps[0x05].Comment, std::string("ABCDEFGHIJKL"));
    }

    void aTimedRunMayMoveTheCursorWhileARefusalIsShown() {
        // The refusal of a typed character waits for OK while a timed run
        // goes on and moves the RAM cursor away from the cell being typed
        // into: that closes the editor in the middle of its own keystroke.
        TFoSim w;
        Show(w);
        zk::Simulator& core = w.core();
        SetRow(w, 0x00, {1, 7, 8}, "00");  // AR := AX + 1, for ever
        core.fields.SetFieldText(zk::AX, "2F");
        ClickItem(w, "RaTor", 0);
        ClickItem(w, "RaTakt", 3);
        MoveSpeed(w, 1);  // timed, 10 ms
        QTest::mouseClick(Control<QPushButton>(w, "BuTakt"), Qt::LeftButton);
        CellGridView* ram = Ram(w);
        QTRY_COMPARE(ram->currentIndex(), ram->model()->index(0x00, 0x03));  // AR = 30
        ClickCell(ram, 5, 5);
        QLineEdit* e = Editor(ram);
        QVERIFY(e);
        QPointer<QLineEdit> editor(e);
        // OK only after several ticks of the run.
        QStringList texts;
        QTimer::singleShot(200, [&texts] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            texts << box->text();
            box->button(QMessageBox::Ok)->click();
        });
        QTest::keyClick(e, Qt::Key_Colon, Qt::NoModifier);
        QCOMPARE(texts.size(), 1);
        QVERIFY(w.core().machine.AluClocks > 0);
        // The run took the cursor back to AR; the old editor is gone, once
        // its keystroke was done, and the cell keeps its byte.
        QCOMPARE(ram->currentIndex(), ram->model()->index(0x00, 0x03));
        QVERIFY(ram->openEditor() != e);
        QTRY_VERIFY(editor.isNull());
        QCOMPARE(core.machine.Ram[0x44], std::uint8_t{0});
        QTest::mouseClick(Control<QPushButton>(w, "BuStopp"), Qt::LeftButton);
        QTRY_VERIFY(Control<QPushButton>(w, "BuTakt")->isEnabled());
    }

    void leavingTheStoreGridForARegisterField() {
        TFoSim w;
        Show(w);
        CellGridView* mps = Mps(w);
        ClickCell(mps, FaCol, 0x05 + 1);
        QTest::keyClick(Editor(mps), Qt::Key_Delete);
        QCOMPARE(w.core().machine.Mps[0x05].Fa(), std::string());
        QTest::mouseClick(Control<RegisterField>(w, "EdBX"), Qt::LeftButton);
        QVERIFY(!w.core().store.MpsGridFocused);
        QCOMPARE(w.core().machine.Mps[0x05].Fa(), std::string("06"));
        QCOMPARE(mps->model()->index(0x05, FaCol - 1).data().toString(), QString("06"));
    }

    void viewSelectorKeepsTheCursorAddress() {
        TFoSim w;
        Show(w);
        CellGridView* ram = Ram(w);
        ClickCell(ram, 4, 11);  // address 3A
        QTest::keyClicks(Editor(ram), "c4");
        QCOMPARE(w.core().machine.Ram[0x3A], 0xC4);
        ClickItem(w, "RaRam", 1);
        QVERIFY(!w.core().ram.GrRam.Editor.alwaysShown);  // the selector took the focus
        QCOMPARE(ram->model()->columnCount(), 3);
        QCOMPARE(ram->currentIndex(), ram->model()->index(0x1D, 0));
        QCOMPARE(ram->currentIndex().data().toString(), QString("C4"));
        ClickItem(w, "RaRam", 0);
        QCOMPARE(ram->currentIndex(), ram->model()->index(0x0A, 3));
    }
};

QTEST_MAIN(WindowGridsTest)
#include "window_grids_test.moc"
