// What the two grid views show: header texts, column widths and row height
// with their grid lines, font, scroll bars, the current cell, and the drawing
// rules (alignment, silver under manual gate control), read back from the
// widgets and from rendered pixels.
#include <QHeaderView>
#include <QScrollBar>
#include <QtTest/QtTest>

#include "grid_test_host.h"

namespace {

// The part of a rendered view that shows grid cell (col, row) of a body cell.
QImage CellImage(CellGridView& view, int col, int row) {
    const QModelIndex index = view.model()->index(row - 1, col - 1);
    view.scrollTo(index);
    const QRect r = view.visualRect(index);
    return view.viewport()->grab(r).toImage();
}

// Darkest channel over an image and the leftmost column holding a pixel darker
// than the threshold (-1: none).
struct Ink {
    int darkest = 255;
    int left = -1;
    int right = -1;
};
Ink InkOf(const QImage& img, int threshold) {
    Ink ink;
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y) {
            const QColor c = img.pixelColor(x, y);
            const int v = std::min({c.red(), c.green(), c.blue()});
            ink.darkest = std::min(ink.darkest, v);
            if (v < threshold) {
                if (ink.left < 0) ink.left = x;
                ink.right = x;
            }
        }
    return ink;
}

QString HeaderText(CellGridView& view, Qt::Orientation o, int section) {
    return view.model()->headerData(section, o, Qt::DisplayRole).toString();
}

// Collects the regions painted in a widget.
struct PaintRecorder : QObject {
    QRegion painted;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

}  // namespace

class GridLookTest : public QObject {
    Q_OBJECT
private slots:
    void storeGridLayout() {
        GridTestHost h;
        CellGridView& v = *h.mps;
        QCOMPARE(v.model()->rowCount(), 256);
        QCOMPARE(v.model()->columnCount(), 18);
        QCOMPARE(v.accessibleName(), QString("Mikroprogrammspeicher"));
        // Fixed header row and address column.
        QCOMPARE(HeaderText(v, Qt::Horizontal, 0), QString("Befehl"));
        QCOMPARE(HeaderText(v, Qt::Horizontal, 1), QString("0"));
        QCOMPARE(HeaderText(v, Qt::Horizontal, 16), QString("F"));
        QCOMPARE(HeaderText(v, Qt::Horizontal, 17), QString("FA"));
        QCOMPARE(HeaderText(v, Qt::Vertical, 0), QString("00"));
        QCOMPARE(HeaderText(v, Qt::Vertical, 255), QString("FF"));
        QCOMPARE(v.gridEditor().DrawCell(0, 0).text, std::string("AD"));
        // Widths and height of each cell plus the one-pixel grid line.
        QCOMPARE(v.verticalHeader()->width(), 24 + 1);
        QCOMPARE(v.horizontalHeader()->height(), 20 + 1);
        QCOMPARE(v.columnWidth(0), 102 + 1);
        for (int c = 1; c <= 16; ++c) QCOMPARE(v.columnWidth(c), 20 + 1);
        QCOMPARE(v.columnWidth(17), 24 + 1);
        QCOMPARE(v.rowHeight(0), 20 + 1);
        QCOMPARE(v.rowHeight(255), 20 + 1);
        QCOMPARE(v.horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
        // Bold 13-pixel monospaced font; only a vertical scroll bar.
        QVERIFY(v.font().bold());
        QCOMPARE(v.font().pixelSize(), 13);
        QVERIFY(QFontInfo(v.font()).fixedPitch());
        QCOMPARE(v.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(v.verticalScrollBar()->isVisible());
        QVERIFY(v.showGrid());
    }

    void ramGridLayoutInBothViews() {
        GridTestHost h;
        CellGridView& v = *h.ram;
        QCOMPARE(v.accessibleName(), QString("RAM"));
        QCOMPARE(v.model()->rowCount(), 16);
        QCOMPARE(v.model()->columnCount(), 16);
        QCOMPARE(v.gridEditor().DrawCell(0, 0).text, std::string("RAD"));
        QCOMPARE(HeaderText(v, Qt::Horizontal, 0), QString("00"));
        QCOMPARE(HeaderText(v, Qt::Horizontal, 15), QString("F0"));
        QCOMPARE(HeaderText(v, Qt::Vertical, 15), QString("0F"));
        QCOMPARE(v.verticalHeader()->width(), 30 + 1);
        for (int c = 0; c < 16; ++c) QCOMPARE(v.columnWidth(c), 21 + 1);
        QCOMPARE(v.rowHeight(3), 20 + 1);
        QCOMPARE(v.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(v.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        h.core.ram.SelectRaRam(1);
        QCOMPARE(v.model()->rowCount(), 128);
        QCOMPARE(v.model()->columnCount(), 3);
        QCOMPARE(v.gridEditor().DrawCell(0, 0).text, std::string("RAS"));
        QCOMPARE(HeaderText(v, Qt::Horizontal, 0), QString("OP"));
        QCOMPARE(HeaderText(v, Qt::Horizontal, 1), QString("nn"));
        QCOMPARE(HeaderText(v, Qt::Horizontal, 2), QString("Befehl"));
        QCOMPARE(HeaderText(v, Qt::Vertical, 127), QString("FE"));
        QCOMPARE(v.columnWidth(0), 21 + 1);
        QCOMPARE(v.columnWidth(1), 21 + 1);
        QCOMPARE(v.columnWidth(2), 102 + 1);
        QCOMPARE(v.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(v.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

        h.core.ram.SelectRaRam(0);
        QCOMPARE(v.model()->columnCount(), 16);
        QCOMPARE(v.columnWidth(15), 21 + 1);
        QCOMPARE(v.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    void cellTextsFollowTheCore() {
        GridTestHost h;
        h.core.machine.SetMpsFa(0x05, "a");  // a follow-up address being typed is drawn as two digits
        h.core.machine.SetMpsComment(0x05, "JMP nn");
        h.core.machine.SetMpsGate(0x4, 0x05, true);
        h.core.machine.WriteRam(0x3A, 0xC4);
        const QAbstractItemModel& m = *h.mps->model();
        QCOMPARE(m.index(5, 17).data().toString(), QString("0A"));
        QCOMPARE(m.index(5, 17).data(Qt::EditRole).toString(), QString("a"));
        QCOMPARE(m.index(5, 0).data().toString(), QString("JMP nn"));
        QCOMPARE(m.index(5, 1 + 4).data().toString(), QString("4"));  // the gate digit
        // Data view: address 3A in the column headed 30, the row labelled 0A.
        QCOMPARE(h.ram->model()->index(0x0A, 3).data().toString(), QString("C4"));
        h.core.ram.SelectRaRam(1);
        QCOMPARE(h.ram->model()->index(0x1D, 0).data().toString(), QString("C4"));
        // Umlauts of the core's Windows-1252 texts.
        h.core.machine.SetMpsComment(0x06, "f\xFCr");
        QCOMPARE(m.index(6, 0).data().toString(), QString::fromUtf8("f\xC3\xBCr"));
    }

    void currentCellIsSelected() {
        GridTestHost h;
        // Gates worked by hand: the store grid has no current cell.
        QVERIFY(!h.mps->currentIndex().isValid());
        QVERIFY(h.mps->selectionModel()->selectedIndexes().isEmpty());
        QCOMPARE(h.ram->currentIndex(), h.ram->model()->index(0, 0));
        h.core.ram.MoveRamCursor(0xFF);
        QCOMPARE(h.ram->currentIndex(), h.ram->model()->index(15, 15));
        QCOMPARE(h.ram->selectionModel()->selectedIndexes(),
                 QModelIndexList{h.ram->model()->index(15, 15)});
        // Drawn in the highlight colour.
        const QImage img = CellImage(*h.ram, 16, 16);
        QCOMPARE(img.pixelColor(1, 1), h.ram->palette().color(QPalette::Active, QPalette::Highlight));
        const QImage other = CellImage(*h.ram, 15, 16);
        QCOMPARE(other.pixelColor(1, 1), h.ram->palette().color(QPalette::Active, QPalette::Base));
    }

    void silverWhileGatesAreWorkedByHand() {
        GridTestHost h;
        h.core.machine.SetMpsComment(0x00, "WWW");
        Ink manual = InkOf(CellImage(*h.mps, 1, 1), 0x40);
        QCOMPARE(manual.darkest, 0xC0);  // the text's full-cover pixels are silver
        const QImage header = h.mps->horizontalHeader()->grab().toImage();
        QCOMPARE(InkOf(header, 0x40).left, -1);
        h.core.run.SelectRaTor(0);  // automatic: the platform's colours
        // The current cell (comment of row 00) is selected: look at row 01.
        h.core.machine.SetMpsComment(0x01, "WWW");
        const Ink automatic = InkOf(CellImage(*h.mps, 1, 2), 0x40);
        QVERIFY(automatic.darkest < 0x40);
        QVERIFY(InkOf(h.mps->horizontalHeader()->grab().toImage(), 0x40).left >= 0);
    }

    // A cycle repaints the cells it changed (the store grid's current row, a
    // written byte, the RAM cursor), not the whole grids.
    void aCycleRepaintsOnlyTheChangedCells() {
        GridTestHost h;
        h.core.run.SelectRaTor(0);
        h.core.run.SelectRaTakt(zk::CycleRun);
        h.core.run.SetTrZeitPosition(0);
        // Row 00: AR := AX + 1, RAM[AR] := DR (gate B writes in the ALU clock).
        h.core.machine.SetMpsGate(zk::G1, 0, true);
        h.core.machine.SetMpsGate(zk::G7, 0, true);
        h.core.machine.SetMpsGate(zk::G8, 0, true);
        h.core.run.BuTaktClick();
        QApplication::processEvents();
        PaintRecorder mps, ram;
        h.mps->viewport()->installEventFilter(&mps);
        h.ram->viewport()->installEventFilter(&ram);
        h.core.machine.SetMpsGate(zk::G8, 1, true);
        h.core.machine.SetMpsGate(zk::G1, 1, true);
        h.core.machine.SetMpsGate(zk::GB, 1, true);
        QApplication::processEvents();
        mps.painted = QRegion();
        ram.painted = QRegion();
        h.core.run.BuTaktClick();  // row 01: AR := AX, RAM[AR] := DR; the current row moves on
        QApplication::processEvents();
        QVERIFY(!mps.painted.isEmpty());
        QVERIFY(!ram.painted.isEmpty());
        const auto area = [](const QRegion& r) {
            long a = 0;
            for (const QRect& rect : r) a += long(rect.width()) * rect.height();
            return a;
        };
        const auto viewportArea = [](CellGridView& v) {
            return long(v.viewport()->width()) * v.viewport()->height();
        };
        QVERIFY2(area(mps.painted) * 4 < viewportArea(*h.mps), qPrintable(QString::number(area(mps.painted))));
        QVERIFY2(area(ram.painted) * 4 < viewportArea(*h.ram), qPrintable(QString::number(area(ram.painted))));
    }

    void alignment() {
        GridTestHost h;
        h.core.run.SelectRaTor(0);
        h.core.machine.SetMpsComment(0x02, "W");
        // A comment starts 4 pixels right of the cell's left edge.
        const Ink comment = InkOf(CellImage(*h.mps, 1, 3), 0x80);
        QVERIFY2(comment.left >= 4 && comment.left <= 5, qPrintable(QString::number(comment.left)));
        // Follow-up addresses and RAM bytes are centred.
        const QImage fa = CellImage(*h.mps, 18, 3);
        const Ink faInk = InkOf(fa, 0x80);
        QVERIFY(std::abs((faInk.left + faInk.right + 1) - fa.width()) <= 2);
        h.core.machine.WriteRam(0x11, 0x88);
        const QImage byte = CellImage(*h.ram, 2, 2);
        const Ink byteInk = InkOf(byte, 0x80);
        QVERIFY(std::abs((byteInk.left + byteInk.right + 1) - byte.width()) <= 2);
        // The assembler text is left-aligned.
        h.core.machine.SetMpsComment(0x1A, "JMP nn");
        h.core.ram.SelectRaRam(1);
        h.core.machine.WriteRam(0x40, 0x1A);
        QCOMPARE(h.ram->model()->index(0x20, 2).data().toString(), QString("JMP 00"));
        const Ink befehl = InkOf(CellImage(*h.ram, 3, 0x21), 0x80);
        QVERIFY(befehl.left >= 4 && befehl.left <= 5);
    }
};

QTEST_MAIN(GridLookTest)
#include "grid_look_test.moc"
