// The application shell in the real main window: the menu bar, load and save
// through the menu with the dialogs answered by typing, the questions, a
// failed save, pictures of the data path, printing to PDF, the keyboard hook, the hint switch, the help
// and info commands, and start-up with a command line.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolTip>
#include <csignal>
#include <sys/resource.h>

#include "app/data_path_panel.h"
#include "app/help_dialog.h"
#include "app/print_list.h"
#include "app/menu_commands.h"
#include "display/widget_picture.h"
#include "machine/cp1252.h"
#include "machine/texts.h"
#include "modal.h"
#include "pdf_output.h"
#include "window_fixture.h"

namespace {

QString Utf8(const char* cp1252) { return QString::fromStdString(zk::Cp1252ToUtf8(cp1252)); }

// The question before a file is overwritten, as the German window asks it.
QString OverwriteQuestion(const QString& path) { return path + QString::fromUtf8(" \u00fcberschreiben ?"); }

QAction* MenuAction(TFoSim& w, const char* name) {
    auto* a = w.findChild<QAction*>(name);
    if (!a) qFatal("no menu item %s", name);
    return a;
}

void ShowActive(TFoSim& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

// A file of every type in the folder: the dialogs list it at once instead of
// waiting out the listing of a folder with nothing to show.
void PutFileOfEveryType(const QTemporaryDir& dir) {
    for (const char* ext : {"mpd", "mps", "rad", "ras", "ram", "erm", "png", "svg"}) {
        QFile file(dir.filePath(QStringLiteral("other.") + ext));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

using Then = std::function<void(QWidget*)>;  // the answer to the next modal after this one

// The next file dialog: its name typed, then confirmed.
void AnswerDialog(const QString& name, QString* title = nullptr, Then then = {}, QWidget* after = nullptr) {
    guitest::WhenModal([name, title, then](QWidget* m) {
        auto* dialog = qobject_cast<QFileDialog*>(m);
        QVERIFY2(dialog, qPrintable(m->metaObject()->className()));
        if (title) *title = dialog->objectName();
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // The dialog reads its folder in the background and, once done,
        // selects the file chosen last time; a user types after that.
        auto* model = dialog->findChild<QFileSystemModel*>();
        // An empty folder never lists anything: then the wait just ends.
        const bool listed =
            QTest::qWaitFor([&] { return model->rowCount(model->index(dialog->directory().absolutePath())) > 0; }, 1000);
        Q_UNUSED(listed);
        QTest::qWait(20);
        edit->clear();
        QTest::keyClicks(edit, name);
        // The completer may have offered a longer name of the folder: the name
        // stands as typed.
        if (QCompleter* c = edit->completer()) c->popup()->hide();
        edit->setText(name);
        if (then) guitest::WhenModal(then, m);
        // The completer's list may be open over the field: confirm the dialog
        // itself, as its Save or Open button does.
        static_cast<QDialog*>(dialog)->accept();
    }, after);
}
void CancelDialog(QString* title = nullptr, QWidget* after = nullptr) {
    guitest::WhenModal([title](QWidget* m) {
        if (title) *title = m->objectName();
        QTest::keyClick(m, Qt::Key_Escape);
    }, after);
}

// The next question or message: its texts recorded, then a key pressed.
struct Box {
    QString text, title;
    bool noIcon = false;
    bool yesIsDefault = false;
    QString yes, no;  // the buttons' texts, the toolkit's own in the window's language
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString name;  // the error report's box is named so
};
// Answers for chaining: the next modal is a question or a dialog.
Then BoxThen(Qt::Key key, Box* seen = nullptr, Then then = {}) {
    return [key, seen, then](QWidget* m) {
        auto* box = qobject_cast<QMessageBox*>(m);
        QVERIFY2(box, qPrintable(m->metaObject()->className()));
        if (seen) {
            seen->text = box->text();
            seen->title = box->windowTitle();
            seen->noIcon = box->icon() == QMessageBox::NoIcon;
            seen->icon = box->icon();
            seen->name = box->objectName();
            seen->yesIsDefault = box->defaultButton() == box->button(QMessageBox::Yes);
            if (QAbstractButton* yes = box->button(QMessageBox::Yes)) seen->yes = yes->text();
            if (QAbstractButton* no = box->button(QMessageBox::No)) seen->no = no->text();
        }
        if (then) guitest::WhenModal(then, m);
        QTest::keyClick(box, key);
    };
}
void AnswerBox(Qt::Key key, Box* seen = nullptr, Then then = {}) { guitest::WhenModal(BoxThen(key, seen, then)); }
Then EscapeThen(QString* title) {
    return [title](QWidget* m) {
        *title = m->objectName();
        QTest::keyClick(m, Qt::Key_Escape);
    };
}

// A key pressed in a control of the window (the menu shortcuts need it shown).
void Key(TFoSim& w, const char* control, Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    QWidget* c = Control<QWidget>(w, control);
    // After a dialog has closed the window is made active again, as the
    // window system does.
    QApplication::setActiveWindow(&w);
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    c->setFocus();
    QTest::keyClick(c, key, mods);
}

// AX + 1 into AX: gates 1, 7 and 0 open, the ALU clock's transfers shown.
void ShowAluClock(TFoSim& w) {
    zk::Simulator& core = w.core();
    core.fields.SetFieldText(zk::AX, "81");
    for (int g : {zk::G1, zk::G7, zk::G0}) core.run.TorClick(g);
    core.machine.AluClock();
    QApplication::processEvents();
}

void FillStore(zk::Simulator& core) {
    core.machine.SetMpsGate(5, 0, true);
    core.machine.SetMpsGate(8, 0, true);
    core.machine.SetMpsComment(0, "AR:=IP");
    core.machine.SetMpsFa(0, "01");
    core.machine.SetMpsGate(zk::GC, 1, true);
    core.machine.SetMpsComment(1, "LDA nn");
    core.machine.SetMpsFa(1, "07");
}

void FillRam(zk::Simulator& core) {
    for (int a = 0; a < 256; a += 7) core.machine.WriteRam(a, (a * 5 + 1) & 0xFF);
}

// A file "old.mpd" in the folder holding "keep"; its path.
QString OldFile(const QTemporaryDir& dir) {
    const QString path = dir.filePath("old.mpd");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write("keep") != 4) qFatal("cannot write %s", qPrintable(path));
    return path;
}

}  // namespace

class MenuCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void menuBarCaptionsShortcutsAndChecks() {
        TFoSim w;
        QStringList bar;
        for (QAction* a : w.menuBar()->actions()) bar << a->text();
        QCOMPARE(bar, QStringList({"&Datei", "&Einstellungen", "&ClearRegister", "Abla&uf", "Mi&kroprogramm als Text",
                                   "Pro&gramm als Text", "&Hilfe"}));
        const struct {
            const char* name;
            const char* caption;
            const char* shortcut;
        } items[] = {
            {"MeLoadRam", "&Load RAM", "F3"}, {"MeLoadMps", "L&oad MPS", "F4"},
            {"MeSaveRam", "&SaveRAM", "F5"},  {"MeSaveMps", "S&aveMPS", "F6"},
            {"MePrnRam", "Print RAM", "F7"},  {"MePrnMps", "Print MPS", "F8"},
            {"MeClrRam", "ClearRAM", "F9"},   {"MeClrMps", "ClearMPS", "F10"},
            {"MeSaveBild", "&Bild speichern...", ""},
            {"MeEnde", "&Ende", ""},          {"MeInfo", "Info", ""},
            {"MeZurueck", "Schritt &zur\u00fcck", "Ctrl+Z"},
            {"MeHilf", "&Hilfe", "F1"},
        };
        for (const auto& i : items) {
            QAction* a = MenuAction(w, i.name);
            QCOMPARE(a->text(), QString(i.caption));
            QCOMPARE(a->shortcut(), QKeySequence(i.shortcut));
            QVERIFY(!a->isCheckable());
        }
        for (const char* name : {"MeBus_8", "MeHints", "MeKonfl", "MePfeil", "MeTorKz"}) {
            QVERIFY(MenuAction(w, name)->isCheckable());
            QVERIFY2(MenuAction(w, name)->isChecked(), name);
        }
        // Each setting inverts its own mark and the state it stands for.
        MenuAction(w, "MeKonfl")->trigger();
        QVERIFY(!MenuAction(w, "MeKonfl")->isChecked());
        QVERIFY(!w.core().machine.ConflictFree);
        MenuAction(w, "MeTorKz")->trigger();
        QVERIFY(!w.core().Menu().torKz);
        QVERIFY(!MenuAction(w, "MeTorKz")->isChecked());
        MenuAction(w, "MeBus_8")->trigger();
        QCOMPARE(w.core().display.BusLines, 1);
        MenuAction(w, "MeKonfl")->trigger();
        QVERIFY(MenuAction(w, "MeKonfl")->isChecked());
        // "&ClearRegister" is a command of the bar itself.
        w.core().fields.SetFieldText(zk::AX, "41");
        MenuAction(w, "MeClrReg")->trigger();
        QCOMPARE(FieldText(w, "EdAX"), QString("00"));
    }

    void roundTripInEveryFormat() {
        QTemporaryDir dir;
        PutFileOfEveryType(dir);
        TFoSim w({{}, dir.path().toStdString()});
        ShowActive(w);
        zk::Simulator& core = w.core();
        FillStore(core);
        FillRam(core);
        const auto rows = core.machine.Mps;
        const auto ram = core.machine.Ram;

        const struct {
            const char* typed;
            const char* saved;
            bool mps;
            int ramBytes;  // bytes an image keeps
            bool asmView;
        } cases[] = {
            {"prog", "prog.mpd", true, 0, false},  {"prog.mps", "prog.mps", true, 0, false},
            {"data", "data.rad", false, 256, false}, {"code", "code.ras", false, 256, true},
            {"img.ram", "img.ram", false, 32, false}, {"img.erm", "img.erm", false, 256, false},
        };
        for (const auto& c : cases) {
            QString title;
            if (!c.mps) core.ram.SelectRaRam(c.asmView ? 1 : 0);
            AnswerDialog(c.typed, &title);
            Key(w, "EdAX", c.mps ? Qt::Key_F6 : Qt::Key_F5);
            QCOMPARE(title, QString(c.mps ? "SvDlgMps" : "SvDlgRam"));
            QVERIFY2(QFile::exists(dir.filePath(c.saved)), c.saved);
            QVERIFY(w.windowTitle().contains(c.saved));

            Key(w, "EdAX", c.mps ? Qt::Key_F10 : Qt::Key_F9);  // clear: no question on the load
            AnswerDialog(c.saved, &title);
            Key(w, "EdAX", c.mps ? Qt::Key_F4 : Qt::Key_F3);
            QCOMPARE(title, QString(c.mps ? "OpDlgMps" : "OpDlgRam"));
            if (c.mps) {
                for (int r = 0; r < 256; ++r) QCOMPARE(core.machine.Mps[r].Gates, rows[r].Gates);
                QCOMPARE(QString::fromStdString(core.machine.Mps[1].Comment), QString("LDA nn"));
                QVERIFY(!core.files.MpsModified);
            } else {
                for (int a = 0; a < 256; ++a)
                    QVERIFY2(int(core.machine.Ram[a]) == (a < c.ramBytes ? int(ram[a]) : 0),
                             qPrintable(QString("%1: byte %2 is %3").arg(c.saved).arg(a).arg(core.machine.Ram[a])));
                QVERIFY(!core.files.RamModified);
                for (int a = 0; a < 256; ++a) core.machine.WriteRam(a, ram[a]);
            }
        }
        QCOMPARE(w.windowTitle(), QString("Mikroprozessor Simulation - prog.mps - img.erm"));
    }

    void saveQuestionYesAndNo() {
        QTemporaryDir dir;
        TFoSim w({{}, dir.path().toStdString()});
        ShowActive(w);
        zk::Simulator& core = w.core();
        FillStore(core);
        QVERIFY(core.files.MpsModified);

        // No: straight on to the open dialog; cancelling it changes nothing.
        Box box;
        QString title;
        AnswerBox(Qt::Key_N, &box, EscapeThen(&title));
        Key(w, "EdAX", Qt::Key_F4);
        QCOMPARE(box.text, QString("Mps speichern ?"));
        QCOMPARE(box.title, QString("Mikroprozessor Simulation"));
        QVERIFY(box.noIcon);
        QVERIFY(box.yesIsDefault);
        // The toolkit's buttons speak German in the German window: "&Ja" is
        // answered with J.
        QCOMPARE(box.yes, QString("&Ja"));
        QCOMPARE(box.no, QString("&Nein"));
        QCOMPARE(title, QString("OpDlgMps"));
        QVERIFY(core.files.MpsModified);

        // Yes: the save dialog instead; cancelled, nothing is saved or loaded.
        AnswerBox(Qt::Key_J, nullptr, EscapeThen(&title));
        Key(w, "EdAX", Qt::Key_F4);
        QCOMPARE(title, QString("SvDlgMps"));
        QVERIFY(core.files.MpsModified);
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());

        // Escape answers No; the RAM asks its own question.
        core.machine.WriteRam(0, 1);
        AnswerBox(Qt::Key_Escape, &box, EscapeThen(&title));
        Key(w, "EdAX", Qt::Key_F3);
        QCOMPARE(box.text, QString("Ram speichern ?"));
        QCOMPARE(title, QString("OpDlgRam"));
    }

    void overwriteQuestionNamesThePath() {
        QTemporaryDir dir;
        const QString path = OldFile(dir);
        TFoSim w({{}, dir.path().toStdString()});
        ShowActive(w);
        FillStore(w.core());
        Box box;
        AnswerDialog("old.mpd", nullptr, BoxThen(Qt::Key_N, &box));
        Key(w, "EdAX", Qt::Key_F6);
        QCOMPARE(box.text, OverwriteQuestion(path));
        QVERIFY(box.noIcon);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("keep"));
        f.close();
        QVERIFY(w.core().files.MpsModified);
        QCOMPARE(w.windowTitle(), QString("Mikroprozessor Simulation"));

        AnswerDialog("old.mpd", nullptr, BoxThen(Qt::Key_Return));  // Yes is the default
        Key(w, "EdAX", Qt::Key_F6);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("; Zelkotra-Programm-Speicher: "));
        QVERIFY(!w.core().files.MpsModified);
    }

    void failedSaveLeavesTheOldFileAndShowsTheError() {
        QTemporaryDir dir;
        const QString path = OldFile(dir);
        TFoSim w({{}, dir.path().toStdString()});
        ShowActive(w);
        FillStore(w.core());
        // Files may grow to 64 bytes only, as on a full disk; the listing is longer.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        small.rlim_cur = 64;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        Box error;
        // The error report follows the question.
        AnswerDialog("old.mpd", nullptr, BoxThen(Qt::Key_J, nullptr, BoxThen(Qt::Key_Return, &error)));
        Key(w, "EdAX", Qt::Key_F6);
        QTRY_VERIFY(!error.text.isEmpty());
        setrlimit(RLIMIT_FSIZE, &old);

        QCOMPARE(error.text, "Write error in file " + path);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("keep"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"old.mpd"}));
        QVERIFY(w.core().files.MpsModified);  // nothing recorded
        QCOMPARE(w.core().files.MpsFileName, std::string());
        // The program goes on.
        QVERIFY(w.isVisible());
        QCOMPARE(w.core().machine.Mps[1].Comment, std::string("LDA nn"));
    }

    void pictureOfTheDataPathAsTheScreenShowsIt() {
        TFoSim w;
        ShowActive(w);
        ShowAluClock(w);
        QWidget& panel = *w.panel();
        QImage png;
        QVERIFY(png.loadFromData(WidgetPicture(panel, zk::PictureFormat::Png, w.windowTitle()), "PNG"));
        QCOMPARE(png.size(), panel.size());
        QCOMPARE(png.convertToFormat(QImage::Format_RGB32), panel.grab().toImage().convertToFormat(QImage::Format_RGB32));

        const QByteArray svg = WidgetPicture(panel, zk::PictureFormat::Svg, w.windowTitle());
        // The ribbons are lines, in the colours of one and zero bits, and the
        // register fields are texts, not pixels.
        QVERIFY(svg.contains("<polyline"));
        QVERIFY(svg.contains("stroke=\"#ffff00\""));
        QVERIFY(svg.contains("stroke=\"#ff0000\""));
        QVERIFY(svg.contains(">81</text>"));
        QVERIFY(svg.contains("<title>Mikroprozessor Simulation</title>"));
        // Drawn, it looks as the screen does, save for the smoothing of texts
        // and slanted lines: compared in blocks of 4 x 4 pixels.
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.defaultSize(), panel.size());
        QImage drawn(panel.size(), QImage::Format_RGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        renderer.render(&painter);
        painter.end();
        const QImage screen = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto blocks = [](const QImage& i) {
            return i.scaled(i.size() / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        const QImage a = blocks(drawn), b = blocks(screen);
        int differ = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
                differ += std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                                    std::abs(p.blue() - q.blue())}) > 48;
            }
        QVERIFY2(differ < a.width() * a.height() / 50, qPrintable(QString::number(differ)));
    }

    void pictureKeepsWhatTheStyleDrawsInPiecesAndClips() {
        TFoSim w;
        ShowActive(w);
        ShowAluClock(w);
        QWidget& panel = *w.panel();
        const QByteArray svg = WidgetPicture(panel, zk::PictureFormat::Svg, w.windowTitle());
        // Texts with an access key are one text each, not split at the
        // underlined letter; a viewer can find them and sets them in one run.
        for (const char* text : {">Alu-Takt</text>", ">OP</text>", ">IP</text>", ">AX</text>", ">AR</text>",
                                 ">ALU</text>", ">RAM-Anzeige</text>", ">Steuerwerk mit MPS</text>"})
            QVERIFY2(svg.contains(text), text);
        QVERIFY(svg.contains(">Taktzeit:  0.5 s</text>"));
        QCOMPARE(svg.count(">Alu-Takt</text>"), 2);  // the radio item and the button
        // Every text names a font a viewer has, the register fields' too.
        static const QRegularExpression family(QStringLiteral("<text [^>]*font-family=\"([^\"]*)\""));
        for (const QRegularExpressionMatch& m : family.globalMatch(QString::fromUtf8(svg)))
            QVERIFY2(m.captured(1) == "Arial" || m.captured(1) == "Courier New", qPrintable(m.captured(1)));
        QVERIFY(QRegularExpression(QStringLiteral("font-family=\"Arial\"[^>]*>\\s*81</text>"))
                    .match(QString::fromUtf8(svg))
                    .hasMatch());

        QSvgRenderer renderer(svg);
        QImage drawn(panel.size(), QImage::Format_RGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        renderer.render(&painter);
        painter.end();
        const QImage screen = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Pixels in `r` that differ by more than the smoothing of a picture
        // drawn from an SVG image.
        const auto Unlike = [](const QImage& a, const QImage& b, const QRect& r) {
            int n = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
                    n += std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                                   std::abs(p.blue() - q.blue())}) > 24;
                }
            return n;
        };
        const auto at = [&](const QWidget* c) { return QRect(c->mapTo(&panel, QPoint(0, 0)), c->size()); };
        // The slider as the screen shows it: its groove filled only up to the
        // handle.
        QVERIFY(w.panel()->speedSlider()->value() < w.panel()->speedSlider()->maximum());
        QCOMPARE(Unlike(drawn, screen, at(w.panel()->speedSlider())), 0);
        // The group frames without seams: their right and bottom edges, where
        // no text is, as on the screen.
        for (const RadioGroup* group : {w.panel()->gateControl(), w.panel()->clockMode(), w.panel()->ramView()}) {
            const QRect r = at(group);
            const QRect right(r.right() - 3, r.top(), 4, r.height()), bottom(r.left(), r.bottom() - 3, r.width(), 4);
            QCOMPARE(Unlike(drawn, screen, right), 0);
            QCOMPARE(Unlike(drawn, screen, bottom), 0);
        }
        // The access key keeps its underline: "Alu-Takt" has no descender, so
        // the lowest dark row of the caption is the underline.
        const QRect caption = at(w.panel()->clockButton()).adjusted(4, 4, -4, -4);
        const auto darkIn = [&](const QImage& image, int y) {
            int n = 0;
            for (int x = caption.left(); x <= caption.right(); ++x) n += qGray(image.pixel(x, y)) < 128;
            return n;
        };
        int underline = caption.bottom();
        while (underline > caption.top() && darkIn(screen, underline) == 0) --underline;
        const int width = darkIn(screen, underline);
        QVERIFY(width >= 4);
        QVERIFY(std::max({darkIn(drawn, underline - 1), darkIn(drawn, underline), darkIn(drawn, underline + 1)}) >=
                width / 2);
    }

    void savePictureFromTheMenu() {
        QTemporaryDir dir;
        PutFileOfEveryType(dir);
        TFoSim w({{}, dir.path().toStdString()});
        ShowActive(w);
        ShowAluClock(w);
        const struct {
            const char* typed;
            const char* saved;
            const char* starts;
        } cases[] = {
            {"a", "a.png", "\x89PNG"}, {"b.SVG", "b.SVG", "<?xml"}, {"c.bild", "c.bild", "\x89PNG"},
        };
        for (const auto& c : cases) {
            AnswerDialog(c.typed);
            MenuAction(w, "MeSaveBild")->trigger();
            QFile f(dir.filePath(c.saved));
            QVERIFY2(f.open(QIODevice::ReadOnly), c.saved);
            QVERIFY2(f.readAll().startsWith(c.starts), c.saved);
        }
        // Over an existing file only after Yes.
        const QString path = OldFile(dir);
        Box box;
        AnswerDialog("old.mpd", nullptr, BoxThen(Qt::Key_N, &box));
        MenuAction(w, "MeSaveBild")->trigger();
        QCOMPARE(box.text, OverwriteQuestion(path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("keep"));
        // A save that cannot be made is reported and leaves no file.
        Box error;
        AnswerDialog(dir.filePath("missing/d.png"), nullptr, BoxThen(Qt::Key_Return, &error));
        MenuAction(w, "MeSaveBild")->trigger();
        QTRY_VERIFY(!error.text.isEmpty());
        QCOMPARE(error.text, "Cannot create file " + dir.filePath("missing/d.png"));
        QVERIFY(!QFile::exists(dir.filePath("missing")));
        QVERIFY(w.isVisible());
    }

    void startUpBuildsNeitherDialogsNorPrinter() {
        // Both are slow to build: they come with the first command that needs them.
        TFoSim w;
        ShowActive(w);
        QCOMPARE(w.commands().Dialogs.BuiltCount(), 0);
        QVERIFY(w.findChildren<QFileDialog*>().isEmpty());
        QVERIFY(!w.commands().HasPrinter());
    }

    void thePrinterFontIsElevenPoints() {
        // Its size is rounded to whole device pixels: at the printer's own
        // resolution that is 11 points, at the screen's it would be 11.25.
        TFoSim w;
        QPrinter& printer = w.commands().Printer();
        const QFont font(PrinterFont(Control<QWidget>(w, "GrMps")->font()), &printer);
        const double points = QFontInfo(font).pixelSize() * 72.0 / printer.resolution();
        QVERIFY2(qAbs(points - 11.0) < 0.05, qPrintable(QString::number(points)));
        QVERIFY(QFontInfo(font).bold());
    }

    void printMpsToPdf() {
        QTemporaryDir dir;
        TFoSim w;
        ShowActive(w);
        for (int r = 0; r < 256; ++r) w.core().machine.SetMpsComment(r, "Zeile");
        const QString out = dir.filePath("mps.pdf");
        guitest::PrintToPdf(w.commands().Printer(), out);
        guitest::WhenModal([](QWidget* m) { static_cast<QDialog*>(m)->accept(); });
        Key(w, "EdAX", Qt::Key_F8);
        QTRY_VERIFY(QFile::exists(out));
        QVERIFY2(guitest::PdfPages(out) >= 4, qPrintable(QString::number(guitest::PdfPages(out))));
        QCOMPARE(w.windowTitle(), QString("Mikroprozessor Simulation"));  // nothing recorded

        // Cancelled: nothing printed.
        const QString never = dir.filePath("never.pdf");
        w.commands().Printer().setOutputFileName(never);
        CancelDialog();
        Key(w, "EdAX", Qt::Key_F7);
        QVERIFY(!QFile::exists(never));
    }

    void keyboardHook() {
        TFoSim w;
        ShowActive(w);
        zk::Simulator& core = w.core();

        // Space in a register field: one press of the clock, the text stays.
        Key(w, "EdAX", Qt::Key_Space);
        QCOMPARE(core.machine.AluClocks, 1u);
        QCOMPARE(FieldText(w, "EdAX"), QString("00"));

        // Control+3 opens gate 3, again closes it; the field keeps its text.
        Key(w, "EdBX", Qt::Key_3, Qt::ControlModifier);
        QVERIFY(core.machine.GateOpen[3]);
        QVERIFY(TorButton(w, 3)->toolTip().contains(QString::fromUtf8("schließen")));
        Key(w, "EdBX", Qt::Key_3, Qt::ControlModifier);
        QVERIFY(!core.machine.GateOpen[3]);
        QCOMPARE(FieldText(w, "EdBX"), QString("00"));

        Key(w, "EdBX", Qt::Key_3, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(!core.machine.GateOpen[3]);
        Key(w, "EdBX", Qt::Key_5, Qt::ControlModifier | Qt::KeypadModifier);
        QVERIFY(!core.machine.GateOpen[5]);

        // Control+Insert only in the store grid.
        core.machine.SetMpsComment(0, "FIRST");
        core.store.GrMpsSelectCell(1, 1);
        Key(w, "EdAX", Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(core.machine.Mps[0].Comment, std::string("FIRST"));
        auto* grid = Control<QWidget>(w, "GrMps");
        grid->setFocus();
        if (!core.store.MpsGridFocused) core.store.GrMpsEnter();  // the store grid notes its focus
        const auto clocks = core.machine.AluClocks;
        QTest::keyClick(grid, Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(core.machine.Mps[1].Comment, std::string("FIRST"));
        QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(core.machine.Mps[0].Comment, std::string("FIRST"));

        // Space in the store grid is the grid's blank, not the clock.
        QTest::keyClick(grid, Qt::Key_Space);
        QCOMPARE(core.machine.AluClocks, clocks);
    }

    void hintsCanBeSwitchedOff() {
        TFoSim w;
        ShowActive(w);
        QWidget* button = Control<QWidget>(w, "EdAX");
        QVERIFY(!button->toolTip().isEmpty());
        const auto hintEvent = [&] {
            QHelpEvent e(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
            return QApplication::sendEvent(button, &e);
        };
        hintEvent();
        QTRY_VERIFY(QToolTip::isVisible());
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());

        MenuAction(w, "MeHints")->trigger();
        QVERIFY(!MenuAction(w, "MeHints")->isChecked());
        hintEvent();
        QTest::qWait(50);
        QVERIFY(!QToolTip::isVisible());

        MenuAction(w, "MeHints")->trigger();
        hintEvent();
        QTRY_VERIFY(QToolTip::isVisible());
        QToolTip::hideText();
    }

    void helpInfoAndEnde() {
        TFoSim w;
        ShowActive(w);
        // F1 from any control: without a help file beside the test program
        // only the error report shows.
        Box error;
        AnswerBox(Qt::Key_Return, &error);
        Key(w, "EdDR", Qt::Key_F1);
        QCOMPARE(error.text, "Cannot open file " + QCoreApplication::applicationDirPath() + "/ZelkHelp.txt");
        QVERIFY(w.isVisible());

        Box info;
        AnswerBox(Qt::Key_Return, &info);
        MenuAction(w, "MeInfo")->trigger();
        QCOMPARE(info.text, Utf8(zk::text::InfoText));
        QCOMPARE(info.text.split('\n').size(), 3);
        QVERIFY(info.noIcon);
        QCOMPARE(info.title, QString("Mikroprozessor Simulation"));

        // "&Ende" closes at once, unsaved changes or not.
        FillStore(w.core());
        MenuAction(w, "MeEnde")->trigger();
        QVERIFY(!w.isVisible());
    }

    void oneTitleForEveryMessageBox() {
        // Messages, questions and error reports all carry the application's
        // title; a file named at start-up that cannot be read is reported as
        // the same error of a menu command is.
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("folder.mpd");
        Box startUp;
        AnswerBox(Qt::Key_Return, &startUp);
        TFoSim w({{"folder.mpd"}, dir.path().toStdString()});
        ShowActive(w);
        QCOMPARE(startUp.text, "Cannot open file " + dir.filePath("folder.mpd"));

        Box menu;
        AnswerBox(Qt::Key_Return, &menu);
        Key(w, "EdAX", Qt::Key_F1);  // no help file beside the test program
        QVERIFY(menu.text.startsWith("Cannot open file "));

        Box bad;
        AnswerBox(Qt::Key_Return, &bad);
        Key(w, "EdAX", Qt::Key_G);
        QCOMPARE(bad.text, Utf8(zk::text::BadInput));

        for (const Box* b : {&startUp, &menu, &bad}) QCOMPARE(b->title, QString("Mikroprozessor Simulation"));
        QCOMPARE(startUp.icon, menu.icon);
        QCOMPARE(startUp.name, menu.name);
        QCOMPARE(menu.icon, QMessageBox::Critical);
        QVERIFY(bad.noIcon);
    }

    void shippedHelpTextLoads() {
        TDlgHelp dialog(nullptr);
        dialog.LoadHelpFile(ZELKOTRA_HELP_FILE);
        const QString text = dialog.Memo1->toPlainText();
        QVERIFY(text.contains(QString::fromUtf8("ERSTE ÜBUNG")));
        QVERIFY(text.contains("isa.mpd"));
        QVERIFY(!text.contains(QChar(0xFFFD)));
    }

    void commandLine() {
        QTemporaryDir dir;
        const QString here = dir.filePath("here"), there = dir.filePath("there");
        QDir().mkpath(here);
        QDir().mkpath(there);
        // Two microprograms named alike in two folders, told apart by row 00.
        for (const QString& folder : {here, there}) {
            TFoSim maker;
            maker.core().machine.SetMpsComment(0, QFileInfo(folder).fileName().toStdString());
            maker.core().files.SaveMpsFile((folder + "/prog.mpd").toStdString());
            maker.core().files.SaveMpsFile((folder + "/notes.txt").toStdString());
        }
        const std::string cwd = here.toStdString();
        const struct {
            QStringList args;
            int position;
            const char* unchecked;  // the menu item switched off, or ""
            const char* row0;       // comment of store row 00 after start-up
        } cases[] = {
            {{}, 8, "", ""},
            {{"/3"}, 3, "", ""},
            {{"/1", "/2"}, 12, "", ""},
            {{"/1b2"}, 12, "MeBus_8", ""},
            {{"/99"}, 13, "", ""},
            {{"/k"}, 8, "MeKonfl", ""},
            {{"/kk"}, 8, "", ""},
            {{"/t"}, 8, "MeTorKz", ""},
            {{"prog.mpd"}, 8, "", "here"},
            {{there + "/prog.mpd", "prog.mpd"}, 8, "", "there"},
            {{"notes.txt"}, 8, "", ""},
        };
        for (const auto& c : cases) {
            std::vector<std::string> args;
            for (const QString& a : c.args) args.push_back(a.toStdString());
            TFoSim w({args, cwd});
            const QString what = c.args.join(' ');
            QVERIFY2(Control<QSlider>(w, "TrZeit")->value() == c.position, qPrintable(what));
            for (const char* item : {"MeBus_8", "MeHints", "MeKonfl", "MePfeil", "MeTorKz"})
                QVERIFY2(MenuAction(w, item)->isChecked() == (QString(item) != c.unchecked),
                         qPrintable(what + " " + item));
            QVERIFY2(w.core().machine.Mps[0].Comment == c.row0, qPrintable(what));
            QVERIFY2(w.core().run.RaTor.itemIndex == 1, qPrintable(what));
        }
        // /t: gates are marked with X.
        TFoSim x({{"/t"}, cwd});
        x.core().machine.SetMpsGate(3, 0, true);
        QCOMPARE(x.core().store.GrMps.Mark[0][3], 'X');
        // The RAM dialog opens in the folder of the RAM file named.
        TFoSim maker;
        maker.core().files.SaveRamFile((there + "/data.rad").toStdString());
        TFoSim r({{(there + "/data.rad").toStdString()}, cwd});
        QCOMPARE(r.commands().Dialogs.OpDlgRam().directory().absolutePath(), there);
        QCOMPARE(r.commands().Dialogs.OpDlgMps().directory().absolutePath(), here);
    }
};

ZELKOTRA_GUI_TEST_MAIN(MenuCommandsTest)
#include "menu_commands_test.moc"
