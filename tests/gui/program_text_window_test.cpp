// The window "Programm als Text": opened from the menu bar and by Ctrl+G
// from every control of the main window, whose layout stays; typing and
// Ctrl+Enter apply the text as one step that "Schritt zurück" undoes; errors
// are marked in place and change nothing; "Aus RAM"; the files; the line at IP
// marked during a run; German and English; every control named and reached
// by the keyboard.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <set>

#include "app/data_path_panel.h"
#include "app/program_text_window.h"
#include "app/menu_commands.h"
#include "german_words.h"
#include "modal.h"
#include "window_fixture.h"

namespace {

void ShowActive(TFoSim& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

QAction* MenuBarAction(TFoSim& w, const char* name) {
    for (QAction* a : w.menuBar()->findChildren<QAction*>())
        if (a->objectName() == QLatin1String(name)) return a;
    qFatal("no %s", name);
}

ProgramTextWindow* Open(TFoSim& w) {
    MenuBarAction(w, "MeProgText")->trigger();
    ProgramTextWindow* p = w.programTextWindow();
    if (!p) qFatal("no program window");
    return p;
}

void LoadExample(TFoSim& w, const char* ram = nullptr) {
    w.core().files.LoadMpsFile(ZELKOTRA_EXAMPLES "/isa.mpd");
    if (ram) w.core().files.LoadRamFile(std::string(ZELKOTRA_EXAMPLES "/") + ram);
}

// Typed into the editor, as a user types.
void Type(ProgramTextWindow* p, const QString& text) {
    p->Editor->setFocus();
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(p->Editor, Qt::Key_Return);
        else
            QTest::keyClicks(p->Editor, QString(c));
    }
}

QString RamBytes(TFoSim& w, int count) {
    QString out;
    for (int a = 0; a < count; ++a)
        out += (a ? " " : "") + QString::fromStdString(zk::ByteToHex(w.core().machine.Ram[a]));
    return out;
}

// The line (from 1) each full-width mark of the editor stands on, by colour.
std::set<int> MarkedLines(ProgramTextWindow* p, const QColor& colour) {
    std::set<int> lines;
    for (const QTextEdit::ExtraSelection& s : p->Editor->extraSelections())
        if (s.format.property(QTextFormat::FullWidthSelection).toBool() && s.format.background().color() == colour)
            lines.insert(s.cursor.blockNumber() + 1);
    return lines;
}
// A file chosen in a file dialog: its folder, then its name typed and Return
// pressed, as a user does.
void TypeInto(QFileDialog* dialog, const QString& path) {
    dialog->setDirectory(QFileInfo(path).absolutePath());
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    edit->clear();
    QTest::keyClicks(edit, QFileInfo(path).fileName());
    QTest::keyClick(edit, Qt::Key_Return);
}

const QColor IpColour(255, 240, 150);
const QColor ErrorColour(255, 215, 215);

}  // namespace

class ProgramTextWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensFromTheMenuBarAndByCtrlGWithTheMainWindowAsItWas() {
        TFoSim w;
        ShowActive(w);
        QStringList bar;
        for (QAction* a : w.menuBar()->actions()) bar << a->text();
        QVERIFY(bar.contains("Pro&gramm als Text"));
        const QRect grid = Control<QWidget>(w, "GrRam")->geometry();
        const QSize size = w.size();
        ProgramTextWindow* p = Open(w);
        QVERIFY(QTest::qWaitForWindowExposed(p));
        QCOMPARE(p->windowTitle(), QString("Programm als Text"));
        QVERIFY(!p->geometry().intersects(w.frameGeometry()) || p->x() > w.x());
        QCOMPARE(w.size(), size);
        QCOMPARE(Control<QWidget>(w, "GrRam")->geometry(), grid);
        QVERIFY(w.core().programText.Visible());
        p->close();
        QVERIFY(!p->isVisible());
        QVERIFY(!w.core().programText.Visible());  // the core knows it closed

        // Ctrl+G from a register field and from the clock button; the field
        // never sees the key.
        for (const char* from : {"EdBX", "BuTakt"}) {
            QApplication::setActiveWindow(&w);
            QVERIFY(QTest::qWaitForWindowActive(&w));
            auto* control = Control<QWidget>(w, from);
            control->setFocus();
            const QString before = FieldText(w, "EdBX");
            QTest::keyClick(control, Qt::Key_G, Qt::ControlModifier);
            QVERIFY2(p->isVisible(), from);
            QCOMPARE(FieldText(w, "EdBX"), before);
            p->close();
        }
    }

    // Typing and Ctrl+Enter: the RAM, the RAM grid and one step back.
    void ctrlEnterAppliesAsOneStepThatStepBackUndoes() {
        TFoSim w;
        ShowActive(w);
        LoadExample(w, "multiply.ras");
        const QString multiply = RamBytes(w, 8);
        ProgramTextWindow* p = Open(w);
        QVERIFY(QTest::qWaitForWindowActive(p));
        Type(p, "start: LDA x\nHLT\nx: db 2a\n");
        QCOMPARE(QString::fromStdString(w.core().programText.Text()), QString("start: LDA x\nHLT\nx: db 2a\n"));
        QCOMPARE(RamBytes(w, 8), multiply);  // typing alone applies nothing
        QTest::keyClick(p->Editor, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(RamBytes(w, 8), QString("0A 04 11 00 2A 00 00 00"));
        QCOMPARE(p->Editor->toPlainText(), QString("start: LDA x\nHLT\nx: db 2a\n"));  // no line break typed
        QCOMPARE(p->Status->text(), QString("Ins RAM \u00fcbernommen."));
        QVERIFY(!p->ErrorList->isVisible());
        QCOMPARE(w.core().ram.GrRam.Cell(1, 1), std::string("0A"));

        MenuBarAction(w, "MeZurueck")->trigger();
        QCOMPARE(RamBytes(w, 8), multiply);
        QVERIFY(!w.core().files.RamModified);
        // The keypad's Enter applies too; then Ctrl+Z in the main window.
        QTest::keyClick(p->Editor, Qt::Key_Enter, Qt::ControlModifier);
        QCOMPARE(RamBytes(w, 4), QString("0A 04 11 00"));
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(Control<QWidget>(w, "BuTakt"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(RamBytes(w, 8), multiply);
        QCOMPARE(p->Editor->toPlainText(), QString("start: LDA x\nHLT\nx: db 2a\n"));
    }

    void errorsAreMarkedInPlaceAndWriteNothing() {
        TFoSim w;
        ShowActive(w);
        LoadExample(w, "sum.ras");
        const QString sum = RamBytes(w, 36);
        ProgramTextWindow* p = Open(w);
        Type(p, "LDA 20\nFOO 1\n  JMP nowhere\n");
        p->BuApply->click();
        QCOMPARE(RamBytes(w, 36), sum);
        QVERIFY(!w.core().CanStepBack());
        QCOMPARE(p->Status->text(), QString("Nichts \u00fcbernommen: das Programm hat Fehler."));
        QVERIFY(p->ErrorList->isVisible());
        QCOMPARE(p->ErrorList->count(), 2);
        QCOMPARE(p->ErrorList->item(0)->text(), QString("Zeile 2, Spalte 1: Unbekannter Befehl: FOO"));
        QCOMPARE(p->ErrorList->item(1)->text(), QString("Zeile 3, Spalte 7: Unbekannte Marke: nowhere"));
        QCOMPARE(MarkedLines(p, ErrorColour), (std::set<int>{2, 3}));
        // The caret goes to the first error.
        QCOMPARE(p->Editor->textCursor().blockNumber(), 1);
        QCOMPARE(p->Editor->textCursor().positionInBlock(), 0);
        // A line inserted above: the marks move with their lines.
        p->Editor->moveCursor(QTextCursor::Start);
        QTest::keyClick(p->Editor, Qt::Key_Return);
        QCOMPARE(MarkedLines(p, ErrorColour), (std::set<int>{3, 4}));
        // A click on the second error puts the caret on its column.
        QTest::mouseClick(p->ErrorList->viewport(), Qt::LeftButton, {},
                          p->ErrorList->visualItemRect(p->ErrorList->item(1)).center());
        QCOMPARE(p->Editor->textCursor().blockNumber(), 3);
        QCOMPARE(p->Editor->textCursor().positionInBlock(), 6);
        // Put right: applied, the marks and the list gone.
        p->Editor->selectAll();
        Type(p, "LDA 20\nHLT\n");
        p->BuApply->click();
        QVERIFY(!p->ErrorList->isVisible());
        QVERIFY(MarkedLines(p, ErrorColour).empty());
        QCOMPARE(RamBytes(w, 4), QString("0A 20 11 00"));
    }

    // "Aus RAM" replaces the text as one step of the editor's own undo.
    void fromRamShowsTheDisassembly() {
        TFoSim w;
        ShowActive(w);
        LoadExample(w, "countdown.ras");
        ProgramTextWindow* p = Open(w);
        Type(p, "mine");
        p->BuFromRam->click();
        const std::string expected = zk::DisassembleProgram(w.core().machine.Ram, w.core().machine.Mps);
        QCOMPARE(p->Editor->toPlainText().toStdString(), expected);
        QCOMPARE(w.core().programText.Text(), expected);
        QCOMPARE(p->Status->text(), QString("Aus dem RAM gelesen."));
        p->Editor->setFocus();
        QTest::keyClick(p->Editor, Qt::Key_Z, Qt::ControlModifier);  // the text's undo, not a step back
        QCOMPARE(p->Editor->toPlainText(), QString("mine"));
        QCOMPARE(w.core().programText.Text(), std::string("mine"));
        QCOMPARE(w.core().machine.Ram[0], 0x0A);
    }

    // During a run the mark follows IP from line to line.
    void theLineAtIpIsMarkedDuringARun() {
        TFoSim w;
        ShowActive(w);
        LoadExample(w);
        ProgramTextWindow* p = Open(w);
        Type(p, "; three instructions\nLDA 10\n\nADD 10\nSTA 11\nHLT\n");
        p->BuApply->click();
        QCOMPARE(MarkedLines(p, IpColour), (std::set<int>{2}));
        ClickItem(w, "RaTor", 0);
        ClickItem(w, "RaTakt", 3);  // "bis Halt"
        MoveSpeed(w, 1);            // a timed run
        std::set<int> seen;
        w.panel()->clockButton()->click();
        for (int i = 0; i < 2000 && w.core().run.Timer.enabled; ++i) {
            QTest::qWait(2);
            const std::set<int> marked = MarkedLines(p, IpColour);
            QVERIFY(marked.size() <= 1);
            if (!marked.empty()) {
                QCOMPARE(*marked.begin(), w.core().programText.IpLine());
                seen.insert(*marked.begin());
            }
        }
        QVERIFY(w.core().machine.Halted);
        QCOMPARE(seen, (std::set<int>{2, 4, 5, 6}));
        QVERIFY(MarkedLines(p, IpColour).empty());  // IP after HLT: no line there
    }

    void opensAndSavesAsmFiles() {
        QTemporaryDir dir;
        TFoSim w;
        ShowActive(w);
        LoadExample(w);
        ProgramTextWindow* p = Open(w);
        Type(p, "LDI 2A\nHLT\n");
        const QString path = dir.filePath("prog");  // the dialog adds .asm
        guitest::WhenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QString("Programmtext speichern"));
            TypeInto(dialog, path);
        });
        p->BuSave->click();
        QFile saved(path + ".asm");
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("LDI 2A\nHLT\n"));
        QCOMPARE(p->windowTitle(), QString("Programm als Text - prog.asm"));

        QFile other(dir.filePath("other.asm"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("LDA 20\r\nHLT\r\n");
        other.close();
        guitest::WhenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            TypeInto(dialog, other.fileName());
        });
        p->BuOpen->click();
        QCOMPARE(p->Editor->toPlainText(), QString("LDA 20\nHLT\n"));
        QCOMPARE(p->windowTitle(), QString("Programm als Text - other.asm"));
        QCOMPARE(w.core().machine.Ram[0], 0);  // opening applies nothing
    }

    void everyTextInEnglishAndEveryControlNamed() {
        TFoSim w;
        ShowActive(w);
        LoadExample(w);
        ProgramTextWindow* p = Open(w);
        Type(p, "FOO\n");
        p->BuApply->click();
        w.setLanguage(Language::English);
        QStringList texts = {p->windowTitle(), p->Status->text()};
        for (QWidget* c : std::initializer_list<QWidget*>{p->Editor, p->ErrorList, p->Status, p->BuApply,
                                                          p->BuFromRam, p->BuOpen, p->BuSave}) {
            QVERIFY2(!c->accessibleName().isEmpty(), qPrintable(c->objectName()));
            texts << c->accessibleName() << c->toolTip();
        }
        for (QPushButton* b : {p->BuApply, p->BuFromRam, p->BuOpen, p->BuSave}) texts << b->text();
        texts << p->ErrorList->item(0)->text();
        for (const QString& t : texts) QVERIFY2(guitest::GermanIn(t).isEmpty(), qPrintable(t));
        QCOMPARE(p->windowTitle(), QString("Program as text*"));
        QCOMPARE(p->BuApply->text(), QString("&Apply"));
        QCOMPARE(p->ErrorList->item(0)->text(), QString("Line 1, column 1: Unknown instruction: FOO"));
        QCOMPARE(MenuBarAction(w, "MeProgText")->text(), QString("Pro&gram as text"));
        w.setLanguage(Language::German);
        QCOMPARE(p->ErrorList->item(0)->text(), QString("Zeile 1, Spalte 1: Unbekannter Befehl: FOO"));

        // The buttons follow one another by the Tab key.
        QApplication::setActiveWindow(p);
        QVERIFY(QTest::qWaitForWindowActive(p));
        p->BuApply->setFocus();
        QTest::keyClick(p->BuApply, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), p->BuFromRam);
        QTest::keyClick(p->BuFromRam, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), p->BuOpen);
        QTest::keyClick(p->BuOpen, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), p->BuSave);
    }
};

ZELKOTRA_GUI_TEST_MAIN(ProgramTextWindowTest)
#include "program_text_window_test.moc"
