// The main window: its controls at their designed places and with their
// names, the layout on resizes, typing, access keys and the picture panel.
#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTableView>

#include "display/neumann_panel.h"
#include "window_fixture.h"

// Builds the whole main window and checks that the widgets and the simulator core behind them
// agree. Each test creates its own TFoSim, so no state passes from one to the next, and finds
// controls by object name. Input goes in either through the core (w.core()) or through simulated
// clicks and keys, and the result is read back from the widgets, the core or both. Tests that look
// at visibility, layout or focus show the window first; those that send access keys also wait
// until it is active.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The start size is also the minimum, so the window can only grow, by at most 192 pixels in
    // width and 348 in height. The resize test below stays within that with its steps of 100.
    void captionAndSize() {
        TFoSim w;
        QCOMPARE(w.windowTitle(), QString("Mikroprozessor Simulation"));
        QCOMPARE(w.size(), QSize(728, 552));
        QCOMPARE(w.minimumSize(), QSize(728, 552));
        QCOMPARE(w.maximumSize(), QSize(920, 900));
    }
    void coreIsStartedUp() {
        TFoSim w;
        QCOMPARE(w.core().run.TrZeit.position, 8);
        QVERIFY(!w.core().machine.AutoGates);
        // The controls show the start state.
        QCOMPARE(Control<QPushButton>(w, "BuTakt")->text(), QString("Alu-&Takt"));
        // isVisibleTo asks whether the button would appear if the window were shown. Plain
        // isVisible would be false for every control here, since this window never is.
        QVERIFY(!Control<QPushButton>(w, "BuStopp")->isVisibleTo(&w));
        QCOMPARE(Control<QSlider>(w, "TrZeit")->value(), 8);
        QCOMPARE(Control<QLabel>(w, "LaZeit")->text(), QString("Takt&zeit:  0.5 s"));
        RadioGroup* takt = Control<RadioGroup>(w, "RaTakt");
        QCOMPARE(takt->title(), QString("Tore manuell"));
        QCOMPARE(takt->count(), 2);
        QVERIFY(takt->item(1)->isChecked());
        QVERIFY(Control<RadioGroup>(w, "RaTor")->item(1)->isChecked());
        // The index is the gate's hex digit as a number, so 15 is gate F.
        QVERIFY(!TorButton(w, 15)->isEnabled());
        QCOMPARE(TorButton(w, 0)->toolTip(), QString::fromUtf8("Tor öffnen"));
    }
    // Works one cycle by hand: with AX = 41 and gates 1, 7 and 0 open, AX ends up as 42. The
    // register and the field's text are both checked, so the result must also have reached the
    // display.
    void timerTicksRunTheEngine() {
        TFoSim w;
        zk::Simulator& core = w.core();
        core.run.SetTrZeitPosition(1);  // 10 ms
        core.fields.EdRegTyped(zk::AX, "41");
        core.run.TorClick(zk::G1);
        core.run.TorClick(zk::G7);
        core.run.TorClick(zk::G0);
        core.run.BuTaktClick();
        // The engine advances on timer ticks, which arrive only while the event loop runs. The
        // retrying check keeps it running until the button is enabled again; the registers may be
        // read only after that.
        QTRY_VERIFY_WITH_TIMEOUT(core.run.BuTakt.enabled, 5000);
        QCOMPARE(core.machine.Regs[zk::AX], 0x42);
        QCOMPARE(FieldText(w, "EdAX"), QString("42"));
    }

    // geometry() is relative to a control's parent, so these numbers do not depend on where the
    // panel itself stands in the window.
    void panelControlsStandAtTheirDesignedBounds() {
        TFoSim w;
        w.show();
        struct Expect {
            const char* name;
            QRect bounds;
        };
        const Expect expected[] = {
            {"EdOP", {92, 38, 27, 21}},     {"EdIP", {92, 90, 27, 21}},
            {"EdBX", {92, 142, 27, 21}},    {"EdAX", {92, 194, 27, 21}},
            {"EdDR", {420, 162, 27, 21}},   {"EdAR", {420, 262, 27, 21}},
            {"PaALU", {174, 248, 131, 57}}, {"EdAL", {52, 28, 27, 21}},
            {"ShMinu", {60, 12, 12, 4}},    {"ShPlus", {64, 8, 4, 12}},
            {"PaSignF", {93, 246, 25, 21}}, {"PaSubtr", {93, 282, 25, 21}},
            {"PaPlus1", {212, 170, 25, 21}}, {"RaTor", {224, 10, 161, 51}},
            {"RaTakt", {224, 66, 161, 51}}, {"RaRam", {416, 10, 97, 51}},
            {"BuTakt", {176, 346, 129, 25}}, {"BuStopp", {64, 346, 97, 25}},
            {"TrZeit", {336, 342, 185, 37}}, {"Tor_0", {54, 193, 23, 23}},
            {"Tor_7", {250, 169, 23, 23}},  {"Tor_C", {488, 181, 23, 23}},
            {"La_A", {354, 203, 23, 16}},   {"La_F", {136, 21, 23, 16}},
            {"ImNeum", {524, 0, 194, 232}},
        };
        for (const Expect& e : expected)
            QCOMPARE(Control<QWidget>(w, e.name)->geometry(), e.bounds);
        QCOMPARE(Control<QLabel>(w, "LaAX")->pos(), QPoint(96, 177));
        QCOMPARE(Control<QLabel>(w, "LaZeit")->pos(), QPoint(388, 326));
        // The drawing surface fills the panel, beneath the other controls.
        QWidget* pa = Control<QWidget>(w, "PaMain");
        QCOMPARE(Control<QWidget>(w, "Bx")->geometry(), pa->rect());
        // Qt stacks siblings in the order of the children list, so index 0 is the bottom. At a
        // later index the surface would cover the controls listed before it, as it is as large as
        // the panel.
        QCOMPARE(pa->children().indexOf(Control<QWidget>(w, "Bx")), 0);
    }

    void firstLayoutAndResizesMoveTheRegions() {
        TFoSim w;
        w.show();
        QWidget* client = w.centralWidget();
        auto* mps = Control<QTableView>(w, "GrMps");
        auto* ram = Control<QTableView>(w, "GrRam");
        QWidget* pa = Control<QWidget>(w, "PaMain");
        // The first layout: the panel below the store grid, the RAM grid in
        // the bottom-right corner, the panel as wide as the rest.
        QCOMPARE(mps->x(), 4);
        QCOMPARE(pa->y(), mps->height());
        QCOMPARE(pa->x(), 0);
        QCOMPARE(ram->geometry().bottomRight(), client->rect().bottomRight());
        QCOMPARE(ram->x(), pa->width());
        QCOMPARE(pa->geometry().bottom(), client->rect().bottom());
        // Six rows of the store grid and eighteen of the RAM grid, each row
        // 20 pixels and a 1-pixel line, inside the frames.
        QCOMPARE(mps->height() - 2 * mps->frameWidth(), 126);
        // 6 * 21 = 126 and 18 * 21 = 378. The frame is taken off twice, for top and bottom,
        // because its thickness depends on the style.
        QCOMPARE(ram->height() - 2 * ram->frameWidth(), 378);
        // The first layout is the reference for all that follows; the two resizes add up, so the
        // later expectations still contain the 100 pixels of height from the first.
        const QRect mps0 = mps->geometry(), ram0 = ram->geometry(), pa0 = pa->geometry();
        const QRect ed0 = Control<QWidget>(w, "EdAX")->geometry();
        const auto points0 = w.layoutState().points;

        // Extra height goes to the store grid alone. The panel and the RAM grid keep their size
        // and move down by the same 100 pixels, and the controls and drawing points inside the
        // panel do not change.
        w.resize(w.width(), w.height() + 100);
        QCOMPARE(pa->geometry(), pa0.translated(0, 100));
        QCOMPARE(mps->geometry(), mps0.adjusted(0, 0, 0, 100));
        QCOMPARE(ram->geometry(), ram0.translated(0, 100));
        QCOMPARE(Control<QWidget>(w, "EdAX")->geometry(), ed0);
        QVERIFY(w.layoutState().points == points0);

        // Extra width goes to the RAM grid alone, whose right edge moves while its left edge stays
        // beside the panel.
        w.resize(w.width() + 100, w.height());
        QCOMPARE(ram->geometry(), ram0.translated(0, 100).adjusted(0, 0, 100, 0));
        QCOMPARE(pa->geometry(), pa0.translated(0, 100));
        QCOMPARE(mps->geometry(), mps0.adjusted(0, 0, 0, 100));
        QCOMPARE(Control<QWidget>(w, "ImNeum")->geometry(), QRect(524, 0, 194, 232));

        // Back at the minimum size the layout is the first layout again.
        w.resize(728, 552);
        // Exact equality after growing and shrinking means that no rounding or offset may build up
        // from one resize to the next.
        QCOMPARE(pa->geometry(), pa0);
        QCOMPARE(mps->geometry(), mps0);
        QCOMPARE(ram->geometry(), ram0);
    }

    void ramGridIsSizedForTheAssemblerViewAndScrollsTheDataView() {
        TFoSim w;
        w.show();
        auto* ram = Control<QTableView>(w, "GrRam");
        QCOMPARE(w.core().ram.RaRam.itemIndex, 0);  // the data view is shown
        QCOMPARE(w.core().ram.GrRam.ColCount, zk::RamGridModel::DataCols);
        // As wide as the assembler view's columns with its vertical bar.
        int asmWidth = 0;
        // Address column, OP, nn and Befehl, each with its grid line: 31 + 22 + 22 + 103 = 178.
        for (int width : {30, 21, 21, 102}) asmWidth += width + 1;
        const int bar = ram->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ram);
        QCOMPARE(ram->width(), asmWidth + 2 * ram->frameWidth() + bar);
        // The data view's seventeen columns do not fit: it scrolls sideways.
        QVERIFY(ram->horizontalScrollBar()->isVisible());
        // A bar can be visible with nothing to scroll; a maximum above 0 shows that columns really
        // lie outside the view.
        QVERIFY(ram->horizontalScrollBar()->maximum() > 0);
        // Switching the view later changes the columns, never the size.
        const QSize size = ram->size();
        ClickItem(w, "RaRam", 1);
        QCOMPARE(w.core().ram.GrRam.ColCount, zk::RamGridModel::AsmCols);
        QCOMPARE(ram->size(), size);
    }

    void accessibleNamesAndDescriptions() {
        TFoSim w;
        QCOMPARE(TorButton(w, 0)->accessibleName(), QString("Tor 0"));
        QCOMPARE(TorButton(w, 14)->accessibleName(), QString("Tor E"));
        QCOMPARE(TorButton(w, 0)->accessibleDescription(), QString::fromUtf8("Tor öffnen"));
        QCOMPARE(Control<QWidget>(w, "EdAX")->accessibleName(), QString("Akkumulator"));
        QCOMPARE(Control<QWidget>(w, "EdIP")->accessibleName(), QString::fromUtf8("Befehlszähler"));
        QCOMPARE(Control<QWidget>(w, "EdAL")->accessibleName(), QString("ALU-Wert"));
        QCOMPARE(Control<QWidget>(w, "PaSignF")->accessibleName(), QString("Vorzeichenflag"));
        QCOMPARE(Control<QWidget>(w, "TrZeit")->accessibleName(), QString("Taktzeit"));
        QCOMPARE(Control<QWidget>(w, "GrMps")->accessibleName(), QString("Mikroprogrammspeicher"));
        QCOMPARE(Control<QWidget>(w, "GrRam")->accessibleName(), QString("RAM"));
        // The button's text is "Alu-&Takt"; the accessible name must come without the access key
        // marker.
        QCOMPARE(Control<QWidget>(w, "BuTakt")->accessibleName(), QString("Alu-Takt"));
        QCOMPARE(Control<RadioGroup>(w, "RaTor")->item(0)->accessibleName(), QString("Automatisch aus MPS"));
        // What a screen reader is told.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(TorButton(w, 3));
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), QString("Tor 3"));
        ClickGate(w, 3);
        // The description names what the next click will do, so it changes from opening to closing
        // once the gate is open.
        QCOMPARE(TorButton(w, 3)->accessibleDescription(), QString::fromUtf8("Tor schließen"));
    }

    void typingIntoARegisterField() {
        TFoSim w;
        w.show();
        auto* bx = Control<RegisterField>(w, "EdBX");
        bx->setFocus();
        // The field holds two characters. Selecting the old content lets the first key replace it
        // instead of meeting a full field.
        bx->selectAll();
        QTest::keyClicks(bx, "a");
        QCOMPARE(bx->text(), QString("A"));
        QTest::keyClicks(bx, "b");
        QCOMPARE(bx->text(), QString("AB"));
        QCOMPARE(w.core().machine.Regs[zk::BX], 0xAB);
        // A third character does not fit.
        QTest::keyClicks(bx, "c");
        QCOMPARE(bx->text(), QString("AB"));
        // Typing 80 into AX shows the sign.
        auto* ax = Control<RegisterField>(w, "EdAX");
        ax->setFocus();
        ax->selectAll();
        QTest::keyClicks(ax, "80");
        // 80 hex has bit 7 set, which makes it negative (-128) as a signed byte.
        QCOMPARE(Control<QLabel>(w, "PaSignF")->text(), QString("1"));
        // The ALU field cannot be typed into.
        auto* al = Control<RegisterField>(w, "EdAL");
        QVERIFY(al->isReadOnly());
        al->setFocus();
        QTest::keyClicks(al, "5");
        QCOMPARE(al->text(), QString("00"));
    }

    void labelsMoveTheFocusToTheirFields() {
        TFoSim w;
        const char* pairs[][2] = {{"LaAX", "EdAX"}, {"LaBX", "EdBX"}, {"LaIP", "EdIP"}, {"LaOP", "EdOP"},
                                  {"LaDR", "EdDR"}, {"LaAR", "EdAR"}, {"LaALU", "EdAL"}, {"LaMps", "GrMps"}};
        for (auto& p : pairs) QCOMPARE(Control<QLabel>(w, p[0])->buddy(), Control<QWidget>(w, p[1]));
        // The marker stands before the R, so Alt+R reaches this field and not Alt+A.
        QCOMPARE(Control<QLabel>(w, "LaAR")->text(), QString("A&R"));
        // Alt with the underlined letter moves the focus.
        w.show();
        // Access keys work only in the active window, and QApplication::focusWidget reports a
        // widget only while the application has the focus.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_R, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), Control<QWidget>(w, "EdAR"));
        QTest::keyClick(&w, Qt::Key_B, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), Control<QWidget>(w, "EdBX"));
    }

    void radioItemsStandInsideTheirFrames() {
        // Below the frame's top line and the caption, above its bottom line;
        // under both gate controls, as the run modes come and go.
        TFoSim w;
        w.show();
        // Manual control comes first, then automatic. SelectRaTor takes the item index, where 0 is
        // automatic, hence the swap in the call.
        for (int automatic : {0, 1}) {
            w.core().run.SelectRaTor(automatic ? 0 : 1);
            for (const char* name : {"RaTor", "RaTakt", "RaRam"}) {
                auto* group = Control<RadioGroup>(w, name);
                // The style is asked with the group's own rectangle, state and title, so the frame
                // and caption come back in the group's coordinates and can be compared with the
                // item positions.
                QStyleOptionGroupBox option;
                option.initFrom(group);
                option.text = group->title();
                option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
                option.lineWidth = 1;
                const QStyle* style = group->style();
                const QRect frame = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, group);
                const QRect caption = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
                for (int i = 0; i < group->count(); ++i) {
                    const QRect item = group->item(i)->geometry();
                    const QString what = QString("%1 item %2: %3 in frame %4 under caption %5")
                                             .arg(name).arg(i).arg(QDebug::toString(item), QDebug::toString(frame),
                                                                   QDebug::toString(caption));
                    // QRect::bottom() and right() are the last pixel inside, so the strict
                    // comparisons keep the items off the frame's lines and the caption.
                    QVERIFY2(item.top() > frame.top() && item.top() > caption.bottom(), qPrintable(what));
                    QVERIFY2(item.bottom() < frame.bottom() && item.left() > frame.left() &&
                                 item.right() < frame.right(), qPrintable(what));
                    // Tall enough for its indicator.
                    QVERIFY2(item.height() >= group->item(i)->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight),
                             qPrintable(what));
                }
            }
        }
    }

    void altDAlwaysOpensTheFileMenu() {
        // The underlined D of DR is no second target of Alt+D: the toolkit
        // would take turns between the two.
        TFoSim w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* dr = Control<QLabel>(w, "LaDR");
        QCOMPARE(dr->buddy(), Control<QWidget>(w, "EdDR"));
        // When two targets share an access key, Qt activates them in turn, so a single try could
        // hit the menu by luck. Four rounds would expose the alternation, and resetting the focus
        // to EdAX makes the later EdDR check count in each round.
        for (int i = 0; i < 4; ++i) {
            Control<QWidget>(w, "EdAX")->setFocus();
            QTest::keyClick(&w, Qt::Key_D, Qt::AltModifier);
            QTRY_VERIFY(QApplication::activePopupWidget());
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QCOMPARE(menu->title(), QString("&Datei"));
            menu->close();
            // The popup must be gone before the next round, or that round would find the old menu
            // and pass without the key having done anything.
            QTRY_VERIFY(!QApplication::activePopupWidget());
            QVERIFY(!Control<QWidget>(w, "EdDR")->hasFocus());
        }
    }

    void tabOrderReachesEveryControl() {
        TFoSim w;
        w.show();
        QSet<QString> reached;
        QWidget* start = Control<QWidget>(w, "EdOP");
        QWidget* f = start;
        // The focus chain is a ring, so the walk ends on coming back to the start; the bound of
        // 200 keeps the test from hanging if it never does.
        for (int i = 0; i < 200; ++i) {
            reached.insert(f->objectName());
            f = f->nextInFocusChain();
            if (f == start) break;
        }
        for (const char* n : {"GrMps", "GrRam", "EdAX", "EdAL", "Tor_0", "Tor_E", "BuTakt", "TrZeit"})
            QVERIFY2(reached.contains(n), n);
    }

    void pictureAndTextTakeTurns() {
        TFoSim w;
        w.show();
        auto* im = Control<QLabel>(w, "ImNeum");
        auto* mo = Control<QPlainTextEdit>(w, "MoNeum");
        QVERIFY(im->isVisible());
        QVERIFY(!mo->isVisible());
        QCOMPARE(im->pixmap().size(), QSize(194, 232));
        const QImage pic = im->pixmap().toImage();
        // Samples every 7th row and every 5th column, 34 * 39 = 1326 pixels. qRgb gives full
        // opacity, so a transparent pixel would fail as well as a grey one.
        for (int y = 0; y < pic.height(); y += 7)
            for (int x = 0; x < pic.width(); x += 5) {
                const QRgb p = pic.pixel(x, y);
                QVERIFY(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255));
            }
        QTest::mouseClick(im, Qt::LeftButton);
        QVERIFY(!im->isVisible());
        QVERIFY(mo->isVisible());
        // The text takes the picture's corner and width but is 9 pixels lower in height, 223
        // against 232.
        QCOMPARE(mo->geometry(), QRect(524, 0, 194, 223));
        QCOMPARE(mo->document()->blockCount(), 15);
        // Blocks count from 0, so this is the seventh line; its leading and trailing spaces are
        // part of the expected text.
        QCOMPARE(mo->document()->findBlockByNumber(6).text(), QString("      (das von Neumann-Prinzip): "));
        // The click goes to the viewport because that child covers the text area and receives the
        // mouse there, not the text edit around it.
        QTest::mouseClick(mo->viewport(), Qt::LeftButton);
        QVERIFY(im->isVisible());
        QVERIFY(!mo->isVisible());
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
