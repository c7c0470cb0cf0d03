// The window "Mikroprogramm als Text": opened by the menu bar and Ctrl+M with
// the main window's layout unchanged, typed into and applied with Ctrl+Enter,
// stepped back, errors shown in place, following the store, the current row
// during a run, the gate cells' hints, and English.
#include <QAction>
#include <QLabel>
#include <QApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "app/data_path_panel.h"
#include "app/store_text_window.h"
#include "display/cell_grid_view.h"
#include "german_words.h"
#include "window_fixture.h"

namespace {

void ShowActive(QWidget& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

QAction* MenuAction(TFoSim& w, const char* name) {
    for (QAction* a : w.menuBar()->findChildren<QAction*>())
        if (a->objectName() == name) return a;
    qFatal("no %s", name);
}

// The editor's text as the user sees it, lines ended by LF.
QString EditorText(const StoreTextWindow& t) { return t.Text->toPlainText(); }

// The text of one line of the editor (from 0).
QString EditorLine(const StoreTextWindow& t, int line) {
    return t.Text->document()->findBlockByNumber(line).text();
}

// Replaces the line that starts with `start` by `line`, as typing would.
void TypeLine(StoreTextWindow& t, const QString& start, const QString& line) {
    QTextDocument* doc = t.Text->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (!b.text().startsWith(start)) continue;
        QTextCursor c(b);
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        t.Text->setTextCursor(c);
        QTest::keyClicks(t.Text, line);
        return;
    }
    QFAIL(qPrintable("no line " + start));
}

void LoadIsa(TFoSim& w) { w.core().files.LoadMpsFile(ZELKOTRA_EXAMPLES "/isa.mpd"); }

}  // namespace

class StoreTextWindowTest : public QObject {
    Q_OBJECT
private slots:
    void menuAndControlMOpenItWithoutChangingTheMainWindow() {
        TFoSim w;
        ShowActive(w);
        const QRect geometry = w.geometry();
        StoreTextWindow& t = w.storeTextWindow();
        QVERIFY(!t.isVisible());
        MenuAction(w, "MeMpsText")->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        QCOMPARE(t.windowTitle(), QString("Mikroprogramm als Text"));
        QCOMPARE(t.Text->accessibleName(), QString("Mikroprogramm als Text"));
        for (QPushButton* b : {t.BuApply, t.BuOpen, t.BuSave, t.BuClose}) QVERIFY(!b->accessibleName().isEmpty());
        QCOMPARE(w.geometry(), geometry);
        t.close();
        QVERIFY(!w.core().storeText.Visible());
        // Ctrl+M from a control of the main window.
        ShowActive(w);
        QTest::keyClick(w.panel()->registerField(zk::AX), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        QVERIFY(w.core().storeText.Visible());
        QCOMPARE(w.geometry(), geometry);
        QCOMPARE(w.panel()->registerField(zk::AX)->text(), QString("00"));  // the key did not reach the field
    }

    void typedTextIsAppliedWithControlEnterAndSteppedBack() {
        TFoSim w;
        LoadIsa(w);
        StoreTextWindow& t = w.storeTextWindow();
        w.core().storeText.Show();
        ShowActive(t);
        QCOMPARE(EditorText(t), QString::fromUtf8(w.core().files.MptTextBytes()));
        QCOMPARE(t.LaState->text(), QString("Wie im MPS"));
        TypeLine(t, "11 HLT", "11 HLT          ax:=ax+1; ->sf -> 11");
        QCOMPARE(t.LaState->text(), QString::fromUtf8("Ge\xC3\xA4ndert, nicht \xC3\xBC" "bernommen"));
        // Typing a blank is text, not the clock.
        QCOMPARE(w.core().machine.AluClocks, 0u);
        QTest::keyClick(t.Text, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(w.core().machine.Mps[0x11].Gates,
                 zk::GateSet(zk::GateBit[zk::G0] | zk::GateBit[zk::G1] | zk::GateBit[zk::G7] | zk::GateBit[zk::GE]));
        // The store grid shows the new gates, the text its canonical form.
        QCOMPARE(w.core().store.MpsCellText(zk::MpsGridModel::FirstGateCol + zk::GE, 0x11 + 1), std::string("E"));
        QCOMPARE(EditorLine(t, 16), QString("11 HLT          AX:=AX+1; ->SF -> 11"));
        QCOMPARE(t.LaState->text(), QString("Wie im MPS"));
        // "Schritt zurück" undoes the whole apply, and the text follows.
        MenuAction(w, "MeZurueck")->trigger();
        QTRY_COMPARE(EditorLine(t, 16), QString("11 HLT          -> 11"));
        QCOMPARE(w.core().machine.Mps[0x11].Gates, zk::GateSet(0));
        QVERIFY(!MenuAction(w, "MeZurueck")->isEnabled());
    }

    void errorsAreShownInPlaceAndNothingIsApplied() {
        TFoSim w;
        LoadIsa(w);
        StoreTextWindow& t = w.storeTextWindow();
        w.core().storeText.Show();
        ShowActive(t);
        const zk::Machine before = w.core().machine;
        TypeLine(t, "0B LDI", "0B LDI nn       AX:=DR+AX -> 00");
        t.BuApply->click();
        QCOMPARE(w.core().machine, before);
        QVERIFY(t.ErrorList->isVisible());
        QCOMPARE(t.ErrorList->count(), 1);
        QCOMPARE(t.ErrorList->item(0)->text(), QString("Zeile 11, Spalte 21: DR kann nur an Eingang B der ALU"));
        // The error's line and character are marked.
        const auto marks = t.Text->extraSelections();
        bool lineMarked = false;
        for (const auto& m : marks) lineMarked = lineMarked || m.cursor.block().blockNumber() == 10;
        QVERIFY(lineMarked);
        // Choosing the error puts the caret there; mending it clears the list.
        t.ErrorList->setCurrentRow(0);
        emit t.ErrorList->itemActivated(t.ErrorList->item(0));
        QCOMPARE(t.Text->textCursor().blockNumber(), 10);
        QCOMPARE(t.Text->textCursor().positionInBlock(), 20);
        TypeLine(t, "0B LDI", "0B LDI nn       AX:=DR -> 00");
        QVERIFY(!t.ErrorList->isVisible());
    }

    void followsTheStoreAndMarksTheCurrentRow() {
        TFoSim w;
        StoreTextWindow& t = w.storeTextWindow();
        w.core().storeText.Show();
        ShowActive(t);
        LoadIsa(w);
        w.core().files.LoadRamFile(ZELKOTRA_EXAMPLES "/sum.ras");
        QTRY_COMPARE(EditorText(t), QString::fromUtf8(w.core().files.MptTextBytes()));
        ClickItem(w, "RaTor", 0);
        ClickItem(w, "RaTakt", 1);  // "Alu-Takt"
        w.panel()->clockButton()->click();
        QTRY_COMPARE(w.core().store.GrMps.Current.row, 0x01 + 1);
        bool rowMarked = false;
        for (const auto& m : t.Text->extraSelections())
            rowMarked = rowMarked || (m.cursor.block().blockNumber() == 2 &&
                                      m.format.property(QTextFormat::FullWidthSelection).toBool());
        QVERIFY(rowMarked);
    }

    void gateCellsHintTheirRowsText() {
        TFoSim w;
        LoadIsa(w);
        const QModelIndex gate = w.storeGrid()->model()->index(0x03, zk::MpsGridModel::FirstGateCol + 4 - 1);
        QCOMPARE(gate.data(Qt::ToolTipRole).toString(), QString("IP,AR:=IP+1"));
        const QModelIndex comment = w.storeGrid()->model()->index(0x03, zk::MpsGridModel::CommentCol - 1);
        QVERIFY(!comment.data(Qt::ToolTipRole).isValid());
    }

    void english() {
        TFoSim w({}, Language::English);
        LoadIsa(w);
        StoreTextWindow& t = w.storeTextWindow();
        w.core().storeText.Show();
        ShowActive(t);
        TypeLine(t, "0B LDI", "0B LDI nn       AX:=AX+BX -> 00");
        t.BuApply->click();
        QCOMPARE(t.windowTitle(), QString("Microprogram as text"));
        QCOMPARE(MenuAction(w, "MeMpsText")->text(), QString("Microprogram as te&xt"));
        QCOMPARE(t.ErrorList->item(0)->text(), QString("Line 11, column 24: AX and BX cannot both go to input A"));
        for (const QString& text : {t.windowTitle(), t.BuApply->text(), t.BuOpen->text(), t.BuSave->text(),
                                    t.BuClose->text(), t.BuApply->toolTip(), t.LaState->text(),
                                    t.ErrorList->accessibleName()})
            QVERIFY2(guitest::GermanIn(text).isEmpty(), qPrintable(text));
        // The window's own access keys are given once, in both languages.
        const auto keysUnique = [&] {
            QStringList keys;
            for (QPushButton* b : {t.BuApply, t.BuOpen, t.BuSave, t.BuClose})
                keys << QKeySequence::mnemonic(b->text()).toString();
            keys.removeDuplicates();
            return keys.size() == 4 && !keys.contains(QString());
        };
        QVERIFY(keysUnique());
        // Switched back, the open window is German again.
        w.setLanguage(Language::German);
        QTRY_COMPARE(t.BuSave->text(), QString("&Speichern..."));
        QCOMPARE(t.ErrorList->item(0)->text(),
                 QString::fromUtf8("Zeile 11, Spalte 24: AX und BX k\xC3\xB6nnen nicht beide an Eingang A"));
        QVERIFY(keysUnique());
    }
};

QTEST_MAIN(StoreTextWindowTest)
#include "store_text_window_test.moc"
