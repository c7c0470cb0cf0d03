// The window "Aufgabe prüfen": opened from the menu "Ablauf" with the suite
// chosen in its file dialog, the results of zelkotra-run --grade for the
// window's store, a double click that loads a test as one step back,
// "Erneut prüfen" after the store changed, a suite that cannot be read, and
// a window that answers while an endless test runs.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>

#include "app/exercise_window.h"
#include "app/menu_commands.h"
#include "grading/grader.h"
#include "grading/suite_files.h"
#include "modal.h"
#include "window_fixture.h"

namespace {

const char* const Suite = ZELKOTRA_EXAMPLES "/grading/suite.txt";
const char* const Anna = ZELKOTRA_EXAMPLES "/grading/submissions/anna.mpd";
const char* const Ben = ZELKOTRA_EXAMPLES "/grading/submissions/ben.mpd";

QAction* MenuAction(TFoSim& w, const char* name) {
    for (QAction* a : w.menuBar()->findChildren<QAction*>())
        if (a->objectName() == QLatin1String(name)) return a;
    qFatal("no %s", name);
}

void ShowActive(TFoSim& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

// The suite's name typed into the file dialog the next command opens.
void ChooseInDialog(const QString& path) {
    guitest::WhenModal([path](QWidget* m) {
        auto* dialog = qobject_cast<QFileDialog*>(m);
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QString("OpDlgSuite"));
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();
    });
}

QString Cell(ExerciseWindow* e, int row, int col) {
    const QTableWidgetItem* item = e->Table->item(row, col);
    return item ? item->text() : QString();
}

bool Done(ExerciseWindow* e) { return e->Status->text().endsWith(QStringLiteral("bestanden.")); }

// The cells zelkotra-run --grade prints for the microprogram file.
QStringList GradedCells(const char* path) {
    const zk::SuiteFile read = zk::ReadSuiteFile(Suite);
    std::vector<zk::Submission> submissions;
    submissions.push_back(zk::ReadSubmission(path));
    const zk::GradeResults graded = zk::Grade(Suite, *read.suite, submissions, 1);
    QStringList cells;
    for (const zk::TestResult& t : graded.files.front().tests)
        cells << QString::fromStdString(t.Cell());
    return cells;
}

// The first failure column as the runner's cells: "pass" where it is empty.
QStringList ShownCells(ExerciseWindow* e) {
    QStringList cells;
    for (int r = 0; r < e->Table->rowCount(); ++r) {
        const QString result = Cell(e, r, 1);
        cells << (result == QStringLiteral("bestanden") ? QStringLiteral("pass") : Cell(e, r, 2));
    }
    return cells;
}

int RowNamed(ExerciseWindow* e, const QString& name) {
    for (int r = 0; r < e->Table->rowCount(); ++r)
        if (Cell(e, r, 0) == name) return r;
    return -1;
}

}  // namespace

class ExerciseWindowTest : public QObject {
    Q_OBJECT
private slots:
    void menuChecksTheStoreWithTheSuiteChosen() {
        TFoSim w;
        ShowActive(w);
        w.core().files.LoadMpsFile(Ben);
        const QSize size = w.size();
        const zk::Machine before = w.core().machine;
        QAction* item = MenuAction(w, "MeAufgabe");
        QCOMPARE(item->text(), QString::fromUtf8("&Aufgabe prüfen..."));
        ChooseInDialog(QString::fromUtf8(Suite));
        item->trigger();
        ExerciseWindow* e = w.commands().ExerciseView();
        QVERIFY(e && QTest::qWaitForWindowExposed(e));
        QCOMPARE(e->windowTitle(), QString::fromUtf8("Aufgabe prüfen"));
        QTRY_VERIFY(Done(e));
        QCOMPARE(e->Status->text(), QString("suite.txt: 3 von 10 Tests bestanden."));
        QCOMPARE(e->Table->rowCount(), 10);
        QCOMPARE(ShownCells(e), GradedCells(Ben));
        QCOMPARE(Cell(e, 1, 1), QString("nicht bestanden"));
        QCOMPARE(Cell(e, 1, 2), QString("cut at 5000 cycles +3"));
        QCOMPARE(Cell(e, 1, 3), QString("5000"));
        QCOMPARE(e->Table->horizontalHeaderItem(2)->text(), QString("Erster Fehler"));
        // The window's machine and size are as they were.
        QVERIFY(w.core().machine == before);
        QCOMPARE(w.size(), size);
        // Every control has a name for screen readers.
        for (QWidget* c : std::initializer_list<QWidget*>{e->Table, e->Errors, e->BuRecheck, e->BuLoad, e->BuClose})
            QVERIFY2(!c->accessibleName().isEmpty(), qPrintable(c->objectName()));
        QCOMPARE(e->BuRecheck->accessibleName(), QString::fromUtf8("Erneut prüfen"));
        QCOMPARE(e->Table->accessibleName(), QString("Testergebnisse"));

        // A cancelled dialog leaves the check as it was.
        guitest::WhenModal([](QWidget* m) { static_cast<QDialog*>(m)->reject(); });
        item->trigger();
        QCOMPARE(e->Table->rowCount(), 10);
    }

    void doubleClickLoadsATestAndStepBackUndoesIt() {
        TFoSim w;
        ShowActive(w);
        w.core().files.LoadMpsFile(Anna);
        w.checkExercise(Suite);
        ExerciseWindow* e = w.commands().ExerciseView();
        QVERIFY(e && QTest::qWaitForWindowExposed(e));
        QTRY_VERIFY(Done(e));
        const int preset = RowNamed(e, QStringLiteral("preset"));
        QVERIFY(preset >= 0);
        const QRect rect = e->Table->visualItemRect(e->Table->item(preset, 0));
        QTest::mouseClick(e->Table->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(e->Table->viewport(), Qt::LeftButton, {}, rect.center());
        // sum.ras with AX=10 IP=02, gate control automatic, the counter 0.
        QCOMPARE(FieldText(w, "EdAX"), QString("10"));
        QCOMPARE(FieldText(w, "EdIP"), QString("02"));
        QCOMPARE(w.core().machine.Ram[0x20], 0x05);
        QVERIFY(w.core().machine.AutoGates);
        QCOMPARE(Control<QLabel>(w, "LaTakte")->text(), QString("Takte: 0"));
        // One step back takes the whole load away.
        MenuAction(w, "MeZurueck")->trigger();
        QCOMPARE(FieldText(w, "EdAX"), QString("00"));
        QCOMPARE(FieldText(w, "EdIP"), QString("00"));
        QCOMPARE(w.core().machine.Ram[0x20], 0x00);
        QVERIFY(!MenuAction(w, "MeZurueck")->isEnabled());

        // The button and Enter load the current row too; then the clock
        // button runs the test as zelkotra-run does: AX=20 after the halt.
        e->Table->setCurrentCell(preset, 0);
        e->Table->setFocus();
        QTest::keyClick(e->Table, Qt::Key_Return);
        QCOMPARE(FieldText(w, "EdAX"), QString("10"));
        ClickItem(w, "RaTakt", zk::HaltRun);
        MoveSpeed(w, 0);
        QTest::mouseClick(Control<QPushButton>(w, "BuTakt"), Qt::LeftButton);
        QTRY_COMPARE(FieldText(w, "EdAX"), QString("20"));
        QCOMPARE(w.core().machine.Ram[0x23], 0x20);
    }

    void recheckSeesTheStoreAsItStandsThen() {
        TFoSim w;
        ShowActive(w);
        w.core().files.LoadMpsFile(Ben);
        w.checkExercise(Suite);
        ExerciseWindow* e = w.commands().ExerciseView();
        QTRY_VERIFY(Done(e));
        QCOMPARE(e->Status->text(), QString("suite.txt: 3 von 10 Tests bestanden."));
        w.core().files.LoadMpsFile(Anna);
        QTest::mouseClick(e->BuRecheck, Qt::LeftButton);
        QTRY_VERIFY(Done(e));
        QCOMPARE(e->Status->text(), QString("suite.txt: 10 von 10 Tests bestanden."));
        QCOMPARE(ShownCells(e), GradedCells(Anna));
    }

    void aSuiteThatCannotBeReadSaysWhy() {
        TFoSim w;
        ShowActive(w);
        QTemporaryDir dir;
        const QString bad = dir.filePath("bad.txt");
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("test a\nfly high\n");
        file.close();
        for (const QString& path : {bad, dir.filePath("none.txt")}) {
            w.checkExercise(path.toStdString());
            ExerciseWindow* e = w.commands().ExerciseView();
            QVERIFY(e->isVisible());
            QVERIFY(e->Errors->isVisible());
            QVERIFY(!e->Table->isVisible());
            QVERIFY(e->Status->text().endsWith(QStringLiteral("kann nicht gelesen werden:")));
            const QString errors = e->Errors->toPlainText();
            QVERIFY2(errors.contains(QFileInfo(path).fileName()), qPrintable(errors));
            QVERIFY(!e->BuLoad->isEnabled());
        }
        QVERIFY(w.commands().ExerciseView()->Errors->toPlainText().contains("none.txt"));
    }

    // An endless test runs in slices: the window shows it running and its
    // cycles growing, and the main window's buttons answer meanwhile.
    void theWindowAnswersWhileAnEndlessTestRuns() {
        TFoSim w;
        ShowActive(w);
        QTemporaryDir dir;
        QFile file(dir.filePath("endless.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("max-cycles 400000000\ntest endless\nram " ZELKOTRA_EXAMPLES "/countdown.ras\nexpect halted\n");
        file.close();
        w.core().files.LoadMpsFile(Ben);
        w.checkExercise(file.fileName().toStdString());
        ExerciseWindow* e = w.commands().ExerciseView();
        QTRY_COMPARE(Cell(e, 0, 1), QString::fromUtf8("läuft"));
        QTRY_VERIFY(Cell(e, 0, 3).toULongLong() > 0);
        const qulonglong seen = Cell(e, 0, 3).toULongLong();
        QTRY_VERIFY(Cell(e, 0, 3).toULongLong() > seen);
        ClickGate(w, 3);
        QVERIFY(w.core().machine.GateOpen[3]);
        QVERIFY(e->Status->text().contains(QStringLiteral("0 von 1 Tests gelaufen")));
        // A new check ends the running one.
        w.checkExercise(Suite);
        QTRY_VERIFY(Done(e));
    }
};

ZELKOTRA_GUI_TEST_MAIN(ExerciseWindowTest)
#include "exercise_window_test.moc"
