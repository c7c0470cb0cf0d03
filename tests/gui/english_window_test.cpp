// The English window: every text it shows, in every state that changes a
// text, every message and question of the core, the dialogs and the help,
// whether English was chosen at the start or in the menu; and the way back
// to the exact German window.
#include <QAbstractButton>
#include <QAction>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <chrono>

#include "app/help_dialog.h"
#include "app/menu_commands.h"
#include "display/cell_grid_view.h"
#include "display/neumann_panel.h"
#include "display/ui_text.h"
#include "german_words.h"
#include "machine/texts.h"
#include "modal.h"
#include "shell/simulator.h"
#include "window_fixture.h"

namespace {

// Every text of one widget a user can see or a screen reader can read.
void TextsOfWidget(QWidget* w, QStringList& out) {
    const QString name = w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
    const auto add = [&](const char* what, const QString& text) {
        if (!text.isEmpty()) out << name + QLatin1Char('.') + what + QStringLiteral(": ") + text;
    };
    if (w->isWindow()) add("title", w->windowTitle());
    add("hint", w->toolTip());
    add("name", w->accessibleName());
    add("description", w->accessibleDescription());
    add("status", w->statusTip());
    add("whatsThis", w->whatsThis());
    if (auto* l = qobject_cast<QLabel*>(w)) add("text", l->text());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) add("text", b->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) add("title", g->title());
    if (auto* e = qobject_cast<QLineEdit*>(w)) add("text", e->text());
    // The store as text holds the user's data in the file's form, whose
    // comment line stays German whatever the language.
    if (auto* m = qobject_cast<QPlainTextEdit*>(w); m && m->objectName() != QLatin1String("MpsTextEdit"))
        add("text", m->toPlainText());
    if (auto* m = qobject_cast<QMenu*>(w)) add("title", m->title());
    // The grids' header row; the body holds the user's data.
    if (auto* g = qobject_cast<CellGridView*>(w)) {
        add("corner", CoreText(g->gridEditor().DrawCell(0, 0).text));
        for (int c = 0; c < g->model()->columnCount(); ++c)
            add("header", g->model()->headerData(c, Qt::Horizontal).toString());
    }
    if (auto* d = qobject_cast<QFileDialog*>(w)) add("filters", d->nameFilters().join(QLatin1Char('|')));
    // The results of a check: headers and cells.
    if (auto* t = qobject_cast<QTableWidget*>(w)) {
        for (int c = 0; c < t->columnCount(); ++c) add("header", t->horizontalHeaderItem(c)->text());
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c) add("cell", t->item(r, c) ? t->item(r, c)->text() : QString());
    }
}

// Every text of the window: its widgets (hidden ones too), menus and items,
// the picture's words.
QStringList TextsOf(TFoSim& w) {
    QStringList out;
    TextsOfWidget(&w, out);
    for (QWidget* child : w.findChildren<QWidget*>()) TextsOfWidget(child, out);
    for (QAction* a : w.findChildren<QAction*>()) {
        if (a->isSeparator()) continue;
        out << a->objectName() + QStringLiteral(".text: ") + a->text();
        out << a->objectName() + QStringLiteral(".hint: ") + a->toolTip();
    }
    const NeumannLabels l = NeumannPictureLabels();
    for (const QString& word : {l.title, l.processor, l.controlUnit, l.arithmeticUnit, l.bus, l.memory,
                                l.instruction, l.data, l.inputOutput})
        out << QStringLiteral("ImNeum.picture: ") + word;
    return out;
}

// The window put through every state that changes a text; the texts of
// each state, in order.
QStringList TextsOfEveryState(TFoSim& w) {
    zk::Simulator& core = w.core();
    QStringList out = TextsOf(w);
    // Gates open and closed: their hints.
    core.run.TorClick(zk::G1);
    out += TextsOf(w);
    core.run.TorClick(zk::G1);
    // Every speed caption.
    for (int p = core.run.TrZeit.min; p <= core.run.TrZeit.max; ++p) {
        core.run.SetTrZeitPosition(p);
        out << QStringLiteral("LaZeit: ") + Control<QLabel>(w, "LaZeit")->text();
    }
    core.run.SetTrZeitPosition(8);
    // Automatic gate control, every run mode; the second half of a bus clock.
    core.run.SelectRaTor(0);
    for (int mode = zk::PhaseRun; mode <= zk::HaltRun; ++mode) {
        core.run.SelectRaTakt(mode);
        out += TextsOf(w);
    }
    core.run.SelectRaTakt(zk::PhaseRun);
    core.run.BuTaktClick();
    core.run.TimerTimer();
    out += TextsOf(w);
    core.run.TimerTimer();
    core.run.SelectRaTor(1);
    // The RAM as assembler lines, the explanation instead of the picture.
    core.ram.SelectRaRam(1);
    w.ImNeumClick();
    out += TextsOf(w);
    // Files loaded: their names in the caption.
    core.files.LoadMpsFile(ZELKOTRA_SOURCE_DIR "/examples/isa.mpd");
    core.files.LoadRamFile(ZELKOTRA_SOURCE_DIR "/examples/sum.ras");
    out << QStringLiteral("caption: ") + w.windowTitle();
    // "Aufgabe prüfen": a check that runs, one run to its end, a suite that
    // cannot be read.
    w.checkExercise(ZELKOTRA_SOURCE_DIR "/examples/grading/suite.txt");
    core.check.RunFor(std::chrono::milliseconds(0));
    out += TextsOf(w);
    while (core.check.RunFor(std::chrono::milliseconds(50))) {
    }
    out += TextsOf(w);
    w.checkExercise(ZELKOTRA_SOURCE_DIR "/examples/grading/none.txt");
    out += TextsOf(w);
    // The file dialogs, built.
    MenuCommands& commands = w.commands();
    for (QFileDialog* d : {&commands.Dialogs.OpDlgMps(), &commands.Dialogs.SvDlgMps(), &commands.Dialogs.OpDlgRam(),
                           &commands.Dialogs.SvDlgRam(), &commands.Dialogs.SvDlgBild()})
        TextsOfWidget(d, out);
    return out;
}

// The German found in texts of the form "where: text" (the design names of
// the controls are German and not shown).
QStringList GermanLeft(const QStringList& texts) {
    QStringList left;
    for (const QString& t : texts) {
        const qsizetype colon = t.indexOf(QStringLiteral(": "));
        if (const QString g = guitest::GermanIn(colon < 0 ? t : t.mid(colon + 2)); !g.isEmpty())
            left << g + QStringLiteral("  in  ") + t;
    }
    return left;
}

QAction* MenuItem(TFoSim& w, const char* name) {
    auto* a = w.findChild<QAction*>(name);
    if (!a) qFatal("no menu item %s", name);
    return a;
}

// The window made English in one of the two ways a user has.
enum class Way { Start, Menu };
std::unique_ptr<TFoSim> EnglishWindow(Way way) {
    if (way == Way::Start) return std::make_unique<TFoSim>(zk::StartCommandLine{}, Language::English);
    auto w = std::make_unique<TFoSim>();
    MenuItem(*w, "MeEnglish")->trigger();
    return w;
}

// The text of the next message box, answered with its default button.
QString NextBoxText(const std::function<void()>& action, QString* title = nullptr) {
    QString text;
    guitest::WhenModal([&](QWidget* m) {
        auto* box = qobject_cast<QMessageBox*>(m);
        QVERIFY2(box, qPrintable(m->metaObject()->className()));
        text = box->text();
        if (title) *title = box->windowTitle();
        box->done(QMessageBox::No);
    });
    action();
    return text;
}

// The access keys of the controls the window reacts to with Alt: the menu
// bar's entries, the labels that move the focus, buttons and group titles.
QStringList WindowAccessKeys(TFoSim& w) {
    QStringList keys;
    const auto add = [&](const QString& text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty()) keys << key.toString() + QStringLiteral(" ") + text;
    };
    // Only the controls of the main window itself: a window of its own (the
    // store as text) has its access keys to itself.
    for (QAction* a : w.menuBar()->actions()) add(a->text());
    for (QLabel* l : w.findChildren<QLabel*>())
        if (l->buddy() && l->window() == &w) add(l->text());
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
        if (b->window() == &w) add(b->text());
    for (QGroupBox* g : w.findChildren<QGroupBox*>())
        if (g->window() == &w) add(g->title());
    return keys;
}

// Keys given to more than one text: "K Cloc&k, K &Konfliktfrei".
QStringList Clashes(QStringList keys) {
    keys.sort();
    QStringList clashes;
    for (qsizetype i = 1; i < keys.size(); ++i)
        if (keys[i].section(' ', 0, 0) == keys[i - 1].section(' ', 0, 0)) clashes << keys[i - 1] + ", " + keys[i];
    return clashes;
}

}  // namespace

class EnglishWindowTest : public QObject {
    Q_OBJECT
private slots:
    void noGermanLeftInAnyState_data() {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("--lang en") << false;
        QTest::newRow("menu") << true;
    }
    void noGermanLeftInAnyState() {
        QFETCH(bool, byMenu);
        auto w = EnglishWindow(byMenu ? Way::Menu : Way::Start);
        const QStringList texts = TextsOfEveryState(*w);
        const QStringList left = GermanLeft(texts);
        QVERIFY2(left.isEmpty(), qPrintable(left.join('\n')));
        // The walk saw the English texts (and not a window without texts).
        for (const char* expected : {"MeDatei.title: &File", "RaTor.title: Gate control", "LaZeit: Clock &time:  0.5 s",
                                     "BuTakt.text: Bus cloc&k (2)", "caption: Microprocessor Simulation - isa.mpd - sum.ras",
                                     "GrRam.header: Instruction", "ImNeum.picture: Memory", "EdIP.hint: Instruction pointer",
                                     "GrCheck.header: First failure", "GrCheck.cell: passed", "GrCheck.cell: waiting",
                                     "LaCheckState.text: suite.txt: 10 of 10 tests passed.",
                                     "LaCheckState.text: none.txt cannot be read:", "BuRecheck.text: Check &again",
                                     "MeAufgabe.text: &Check exercise...", "ExerciseCheck.title: Check exercise"})
            QVERIFY2(texts.contains(QString::fromUtf8(expected)), expected);
    }

    // English at the start and English chosen in the menu look the same, and
    // the way back gives the German window exactly.
    void menuSwitchesEveryTextBothWays() {
        QStringList german;
        {
            TFoSim w;
            german = TextsOf(w);
        }
        QStringList english;
        {
            auto started = EnglishWindow(Way::Start);
            english = TextsOf(*started);
        }
        auto switched = EnglishWindow(Way::Menu);
        QCOMPARE(TextsOf(*switched), english);
        MenuItem(*switched, "MeEnglish")->trigger();
        QCOMPARE(switched->language(), Language::German);
        QCOMPARE(TextsOf(*switched), german);
        QCOMPARE(switched->windowTitle(), QString("Mikroprozessor Simulation"));
    }

    // The windows of their own that are open when the language changes take
    // the change from the main window as its other widgets do: after a switch
    // either way every text equals that of the same windows opened in the
    // language switched to.
    void openWindowsFollowTheSwitch() {
        const auto openAll = [](TFoSim& w) {
            for (const char* item : {"MeProtokoll", "MeMpsText", "MeProgText"}) MenuItem(w, item)->trigger();
            w.checkExercise(ZELKOTRA_SOURCE_DIR "/examples/grading/suite.txt");
            while (w.core().check.RunFor(std::chrono::milliseconds(50))) {
            }
            QTest::qWait(0);
        };
        QStringList german, english;
        {
            TFoSim w;
            openAll(w);
            german = TextsOf(w);
        }
        {
            TFoSim w({}, Language::English);
            openAll(w);
            english = TextsOf(w);
        }
        QVERIFY(english.contains("ExerciseCheck.title: Check exercise"));
        TFoSim w;
        openAll(w);
        MenuItem(w, "MeEnglish")->trigger();
        QCOMPARE(w.language(), Language::English);
        QCOMPARE(TextsOf(w), english);
        MenuItem(w, "MeEnglish")->trigger();
        QCOMPARE(TextsOf(w), german);
    }

    // A switch while a run without timer loops: the run goes on in the other
    // language, Stop ends it, and the next run goes on as before.
    void switchDuringARun() {
        TFoSim w;
        w.show();
        PrepareEndlessRun(w, -3);
        const zk::Machine& m = w.core().machine;
        std::uint64_t atSwitch = 0;
        QTimer::singleShot(50, &w, [&] {
            atSwitch = m.AluClocks;
            MenuItem(w, "MeEnglish")->trigger();
        });
        QTimer::singleShot(150, &w, [&] { Control<QPushButton>(w, "BuStopp")->click(); });
        QTest::mouseClick(Control<QPushButton>(w, "BuTakt"), Qt::LeftButton);  // returns once stopped
        QCOMPARE(w.language(), Language::English);
        QVERIFY(atSwitch > 0);
        QVERIFY(m.AluClocks > atSwitch);
        QVERIFY(w.core().run.BuTakt.enabled);
        const QStringList left = GermanLeft(TextsOf(w));
        QVERIFY2(left.isEmpty(), qPrintable(left.join('\n')));
        QCOMPARE(Control<QPushButton>(w, "BuTakt")->text(), QString("Cloc&k until halt"));
        // And then the user goes on: the next run runs and stops alike.
        const std::uint64_t before = m.AluClocks;
        QTimer::singleShot(50, &w, [&] { Control<QPushButton>(w, "BuStopp")->click(); });
        QTest::mouseClick(Control<QPushButton>(w, "BuTakt"), Qt::LeftButton);
        QVERIFY(m.AluClocks > before);
        QVERIFY(w.core().run.BuTakt.enabled);
        QVERIFY(GermanLeft(TextsOf(w)).isEmpty());
    }

    // A state reached in one language shows in the other after a switch:
    // the texts made from the core's state are shown anew, not kept.
    void switchInTheMiddleOfAState() {
        TFoSim w;
        w.core().run.SelectRaTor(0);
        w.core().run.SelectRaTakt(zk::InstructionRun);
        w.core().run.SetTrZeitPosition(-2);
        MenuItem(w, "MeEnglish")->trigger();
        QCOMPARE(Control<QPushButton>(w, "BuTakt")->text(), QString("Cloc&k 1 instruction"));
        QCOMPARE(Control<QPushButton>(w, "BuTakt")->accessibleName(), QString("Clock 1 instruction"));
        QCOMPARE(Control<QPushButton>(w, "BuStopp")->toolTip(), QString("Advance the clock"));
        QCOMPARE(Control<RadioGroup>(w, "RaTakt")->title(), QString("Automatic gates"));
        QCOMPARE(Control<RadioGroup>(w, "RaTakt")->item(3)->text(), QString("until halt"));
        QCOMPARE(Control<QLabel>(w, "LaZeit")->text(), QString("&Time:  very fast"));
        QCOMPARE(TorButton(w, 3)->accessibleName(), QString("Gate 3"));
        QCOMPARE(Control<QWidget>(w, "GrMps")->toolTip(), QString("Micro-program store"));
        QCOMPARE(Control<QTableView>(w, "GrMps")->model()->headerData(0, Qt::Horizontal).toString(),
                 QString("Instruction"));
        QCOMPARE(MenuItem(w, "MeEnde")->text(), QString("E&xit"));
        QCOMPARE(MenuItem(w, "MeSaveBild")->text(), QString("Save &picture..."));
    }

    // A file dialog built in German shows English filters after the switch
    // and keeps the filter chosen in it.
    void fileDialogsKeepTheirChoice() {
        TFoSim w;
        QFileDialog& ram = w.commands().Dialogs.OpDlgRam();
        ram.selectNameFilter(ram.nameFilters()[3]);
        QCOMPARE(SelectedFilterIndex(ram), 3);
        MenuItem(w, "MeEnglish")->trigger();
        QCOMPARE(ram.nameFilters().size(), 5);
        QCOMPARE(SelectedFilterIndex(ram), 3);
        QCOMPARE(ram.nameFilters()[3], QString("RAM in Quorv format, 32 bytes (*-ram) (*.ram)"));
        QCOMPARE(w.commands().Dialogs.OpDlgMps().nameFilters()[0], QString("MPS data (.mpd), Quorv (.mps) (*.mpd *.mps)"));
    }

    // Every message and question of the core's table, with its pieces kept.
    void everyMessageOfTheCore() {
        TFoSim w({}, Language::English);
        for (const char* message : zk::text::Messages) {
            const zk::ShownText text{message, {"/home/ann/prog.mpd"}};
            const QString shown = CoreText(text);
            QVERIFY2(guitest::GermanIn(shown).isEmpty(), qPrintable(shown));
            if (text.German() != message) QVERIFY2(shown.contains("/home/ann/prog.mpd"), qPrintable(shown));
        }
    }

    // The messages the core composes reach the user translated, with their
    // pieces: a gate digit, a path.
    void messageBoxesOfTheCore() {
        QTemporaryDir dir;
        TFoSim w({}, Language::English);
        zk::Simulator& core = w.core();
        core.machine.SetMpsGate(zk::GF, 4, true);
        QCOMPARE(NextBoxText([&] { core.gates.CheckGateConflict(zk::G5, 4); }),
                 QString("Gate 5 cannot be opened,\nbecause gate F is open."));
        const QString path = dir.filePath("old.mpd");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QString title;
        QCOMPARE(NextBoxText([&] { core.files.ConfirmOverwrite(path.toStdString()); }, &title),
                 QString("Overwrite %1 ?").arg(path));
        QCOMPARE(title, QString("Microprocessor Simulation"));
        QCOMPARE(NextBoxText([&] { core.fields.EdRegTyped(zk::AX, "G"); }),
                 QString("The input is not valid\nPlease enter it again"));
    }

    void infoBox() {
        TFoSim w({}, Language::English);
        QString title;
        const QString text = NextBoxText([&] { MenuItem(w, "MeInfo")->trigger(); }, &title);
        QCOMPARE(title, QString("Microprocessor Simulation"));
        QVERIFY2(text.startsWith("Microprocessor simulation with gate control."), qPrintable(text));
        QVERIFY2(guitest::GermanIn(text).isEmpty(), qPrintable(text));
    }

    // F1 in English asks for the English help file (none lies beside the test,
    // so the error names it); the dialog's words are English.
    void helpAsksForTheEnglishFile() {
        TFoSim w({}, Language::English);
        const QString error = NextBoxText([&] { MenuItem(w, "MeHilf")->trigger(); });
        QVERIFY2(error.contains("ZelkHelp_en.txt"), qPrintable(error));
        MenuItem(w, "MeEnglish")->trigger();
        const QString german = NextBoxText([&] { MenuItem(w, "MeHilf")->trigger(); });
        QVERIFY2(german.contains("ZelkHelp.txt"), qPrintable(german));

        MenuItem(w, "MeEnglish")->trigger();
        TDlgHelp dialog(&w);
        dialog.LoadHelpFile(ZELKOTRA_SOURCE_DIR "/resources/ZelkHelp_en.txt");
        QCOMPARE(dialog.windowTitle(), QString("Zelkotra Help"));
        const QStringList left = GermanLeft(dialog.Memo1->toPlainText().split('\n'));
        QVERIFY2(left.isEmpty(), qPrintable(left.join('\n')));
    }

    // "English" stands last in "Einstellungen", after a line; the settings
    // before it keep their places. Its mark follows the language, and the
    // choice is handed on to be remembered.
    void englishItemInTheSettingsMenu() {
        TFoSim w;
        QMenu* settings = w.findChild<QMenu*>("MeEinstell");
        QStringList items;
        for (QAction* a : settings->actions()) items << (a->isSeparator() ? QString("-") : a->objectName());
        QCOMPARE(items, QStringList({"MeBus_8", "MeHints", "MeKonfl", "MePfeil", "MeTorKz", "-", "MeEnglish"}));
        QAction* english = MenuItem(w, "MeEnglish");
        QCOMPARE(english->text(), QString("English"));
        QVERIFY(english->isCheckable());
        QVERIFY(!english->isChecked());
        std::vector<Language> chosen;
        w.LanguageChosen = [&](Language l) { chosen.push_back(l); };
        english->trigger();
        QVERIFY(english->isChecked());
        QCOMPARE(english->text(), QString("English"));
        english->trigger();
        QVERIFY(!english->isChecked());
        QCOMPARE(chosen, std::vector<Language>({Language::English, Language::German}));
        // The other settings' marks stay as they were.
        QVERIFY(MenuItem(w, "MeKonfl")->isChecked());
        TFoSim started({}, Language::English);
        QVERIFY(MenuItem(started, "MeEnglish")->isChecked());
    }

    // In English no access key of the window is given twice, in any run mode
    // (the clock button's caption changes with it); inside each menu neither,
    // in both languages.
    void accessKeysStayUnique() {
        TFoSim w({}, Language::English);
        for (int tor : {1, 0}) {
            w.core().run.SelectRaTor(tor);
            for (int mode = 0; mode < Control<RadioGroup>(w, "RaTakt")->count(); ++mode) {
                w.core().run.SelectRaTakt(mode);
                const QStringList clashes = Clashes(WindowAccessKeys(w));
                QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join('\n')));
            }
        }
        for (int round = 0; round < 2; ++round) {
            for (QMenu* menu : w.findChildren<QMenu*>()) {
                QStringList keys;
                for (QAction* a : menu->actions())
                    if (const QKeySequence k = QKeySequence::mnemonic(a->text()); !k.isEmpty())
                        keys << k.toString() + ' ' + a->text();
                const QStringList clashes = Clashes(keys);
                QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join('\n')));
            }
            MenuItem(w, "MeEnglish")->trigger();
        }
    }
};

ZELKOTRA_GUI_TEST_MAIN(EnglishWindowTest)
#include "english_window_test.moc"
