// Printing a listing through the print dialog into a PDF file: the pages the
// layout promises, and nothing at all when the dialog is cancelled.
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include "app/print_list.h"
#include "files/print_layout.h"
#include "modal.h"
#include "pdf_output.h"

namespace {

std::vector<std::string> Listing(int lines) {
    std::vector<std::string> list;
    // Numbering from 0 makes every line distinct: Listing(3) yields "Zeile 0" to "Zeile 2".
    for (int i = 0; i < lines; ++i) list.push_back("Zeile " + std::to_string(i));
    return list;
}

QFont GridLikeFont() {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setBold(true);
    return PrinterFont(font);
}

}  // namespace

class PrintListTest : public QObject {
    Q_OBJECT
private slots:
    void longListingFillsThePagesTheLayoutGives() {
        QTemporaryDir dir;
        const QString out = dir.filePath("listing.pdf");
        QPrinter printer;
        guitest::PrintToPdf(printer, out);
        // Queued before the dialog opens, because ShowPrintDialog returns only after an answer;
        // the timer fires inside the dialog's own event loop.
        guitest::WhenModal([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
        QVERIFY(ShowPrintDialog(printer, nullptr));

        const auto list = Listing(259);  // a full store listing is this long
        const QFont font = GridLikeFont();
        // GridLikeFont sets no size itself, so this checks the size that comes back from
        // PrinterFont.
        QCOMPARE(font.pointSize(), 11);
        PrintList(list, "prog.mpd", printer, font);
        QCOMPARE(printer.docName(), QString("prog.mpd"));

        const zk::PrintMetrics m = PrinterMetrics(printer, font);
        // Measured with the same printer and font as the printout, so the expected count follows
        // whatever paper the printer uses.
        const int expected = zk::PageCount(zk::LayOutPages(zk::PrintedText(list), m));
        // Below 80 lines a page, three pages hold at most 3 * 79 = 237 lines, so 259 need a
        // fourth.
        QVERIFY2(expected >= 4, qPrintable(QString::number(expected)));
        QCOMPARE(guitest::PdfPages(out), expected);
        // An 11-point line on A4 or Letter: between 50 and 80 lines a page.
        const int perPage = (m.pageHeight - 1) / m.lineHeight;
        // The subtracted 1 drops a line that would end exactly at the page height: 800 / 10 counts
        // as 79.
        QVERIFY2(perPage > 50 && perPage < 80, qPrintable(QString::number(perPage)));
    }

    void shortListingIsOnePage() {
        QTemporaryDir dir;
        const QString out = dir.filePath("short.pdf");
        QPrinter printer;
        guitest::PrintToPdf(printer, out);
        PrintList(Listing(3), "", printer, GridLikeFont());
        QCOMPARE(guitest::PdfPages(out), 1);
    }

    void cancelledDialogPrintsNothing() {
        QTemporaryDir dir;
        const QString out = dir.filePath("never.pdf");
        QPrinter printer;
        guitest::PrintToPdf(printer, out);
        guitest::WhenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        QVERIFY(!ShowPrintDialog(printer, nullptr));
        // The directory is fresh, so a file here could only come from this test; setting the
        // output name alone must not create one.
        QVERIFY(!QFile::exists(out));
    }
};

ZELKOTRA_GUI_TEST_MAIN(PrintListTest)
#include "print_list_test.moc"
