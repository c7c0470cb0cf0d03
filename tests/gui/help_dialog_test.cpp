// The help dialog: its layout on resize, the text it shows, and the error
// report when the help file is missing.
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/help_dialog.h"
#include "files/help_file.h"
#include "modal.h"

// Checks the help dialog's geometry, text and result codes against fixed values. Three tests build
// TDlgHelp themselves and act on it directly; the last goes through ShowHelp and inspects
// whichever modal window comes up. A modal window blocks its caller, so the handler that answers
// it has to be given to WhenModal before the blocking call.
class HelpDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Distances to the lower edge stay fixed: the buttons start at height - 30 (500 gives 470, 600
    // gives 570) and the panel is height - 40 tall (460, then 560). Extra width goes to the panel,
    // while the buttons keep their x.
    void layoutFollowsTheClientHeight() {
        TDlgHelp dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.size(), QSize(480, 500));
        QCOMPARE(dialog.OKBtn->geometry(), QRect(143, 470, 75, 25));
        QCOMPARE(dialog.CancelBtn->geometry(), QRect(227, 470, 75, 25));
        QCOMPARE(dialog.Panel1->geometry(), QRect(0, 0, 480, 460));
        dialog.resize(520, 600);
        QTRY_COMPARE(dialog.OKBtn->y(), 570);
        QCOMPARE(dialog.CancelBtn->y(), 570);
        QCOMPARE(dialog.OKBtn->x(), 143);
        QCOMPARE(dialog.Panel1->height(), 560);
        QCOMPARE(dialog.Panel1->width(), 520);
        QCOMPARE(dialog.Memo1->geometry(), dialog.Panel1->rect());
        QCOMPARE(dialog.windowTitle(), QString("Zelkotra Hilfe"));
    }

    void showsTheFileReadOnlyAndWrapped() {
        QTemporaryDir dir;
        const QString path = dir.filePath("ZelkHelp.txt");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The literals are split after \xDF and \xFC because a hex escape takes in all hex digits
        // that follow, and both e and b are hex digits.
        f.write("Erste Zeile\r\n  Gr\xF6\xDF" "e \xFC" "ber alles\r\n" + QByteArray(300, 'x') + "\r\n");
        f.close();
        TDlgHelp dialog(nullptr);
        QCOMPARE(dialog.Memo1->toPlainText(), QString("Memo1"));
        dialog.LoadHelpFile(QFile::encodeName(path).toStdString());
        // Each CRLF becomes one line break, the last one leaves no empty line behind, and the 300
        // x stay one line because wrapping changes only the display.
        QCOMPARE(dialog.Memo1->toPlainText(),
                 QString::fromUtf8("Erste Zeile\n  Größe über alles\n") + QString(300, 'x'));
        QVERIFY(dialog.Memo1->isReadOnly());
        QCOMPARE(dialog.Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(dialog.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(dialog.OKBtn->isDefault());
    }

    void escapeAndEnterCloseIt() {
        for (const int key : {int(Qt::Key_Escape), int(Qt::Key_Return)}) {
            TDlgHelp dialog(nullptr);
            guitest::WhenModal([key](QWidget* w) { QTest::keyClick(w, Qt::Key(key)); });
            const int result = dialog.exec();
            QCOMPARE(result, key == Qt::Key_Escape ? int(QDialog::Rejected) : int(QDialog::Accepted));
        }
    }

    void missingFileShowsOnlyTheErrorReport() {
        // No help file lies beside the test program, nor in ../share/zelkotra.
        const QString expected = QCoreApplication::applicationDirPath() + "/ZelkHelp.txt";
        // With a file at this path the expected error would not arise, so the test stops here.
        QVERIFY(!QFile::exists(expected));
        QString reported;
        bool helpShown = false;
        guitest::WhenModal([&](QWidget* w) {
            helpShown = qobject_cast<TDlgHelp*>(w) != nullptr;
            reported = guitest::BoxText(w);
            guitest::Press(w, QMessageBox::Ok);
        });
        RunReportingErrors(nullptr, [] { ShowHelp(nullptr, zk::HelpFileName); });
        QVERIFY(!helpShown);
        QCOMPARE(reported, "Cannot open file " + expected);
    }
};

ZELKOTRA_GUI_TEST_MAIN(HelpDialogTest)
#include "help_dialog_test.moc"
