// The command line goes to the program, none of it to the toolkit: the
// application is built here as the program builds it, from a command line
// full of the toolkit's own options, and none of them takes effect. And
// the program answers --help and --version without a display.
#include <QApplication>
#include <QProcess>
#include <QStyle>

#include "app/application.h"
#include "app/program_arguments.h"
#include "window_fixture.h"

namespace {

// What the toolkit would do with them if it read them: mirror the window,
// replace its caption, change the style, look for another platform plugin
// (and end the program when there is none).
const char* const ToolkitOptions[] = {"-reverse", "-qwindowtitle", "Hallo", "-style",      "windows",
                                      "-platform", "nonexistent",  "-geometry", "10x10", "/k"};

std::vector<std::string> Args(std::initializer_list<const char*> list) { return {list.begin(), list.end()}; }

}  // namespace

class ProgramArgumentsTest : public QObject {
    Q_OBJECT
public:
    explicit ProgramArgumentsTest(const ProgramArguments& started, const QString& styleBefore)
        : started_(started), styleBefore_(styleBefore) {}

private slots:
    void everyArgumentIsTheProgramsOwn() {
        const struct {
            std::vector<std::string> argv;  // with the program name
            std::vector<std::string> program;
        } cases[] = {
            {Args({"zelkotra"}), Args({})},
            {Args({"zelkotra", "/3", "isa.mpd"}), Args({"/3", "isa.mpd"})},
            {Args({"zelkotra", "-reverse", "isa.mpd"}), Args({"-reverse", "isa.mpd"})},
            {Args({"zelkotra", "-qwindowtitle", "Hallo"}), Args({"-qwindowtitle", "Hallo"})},
            {Args({"zelkotra", "-style=windows", "--platform", "xcb"}), Args({"-style=windows", "--platform", "xcb"})},
            {Args({"zelkotra", "", "/k"}), Args({"", "/k"})},
        };
        for (const auto& c : cases) {
            std::vector<char*> argv;
            for (const std::string& a : c.argv) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            const ProgramArguments split(int(c.argv.size()), argv.data());
            QCOMPARE(split.toolkitArgc, 1);
            QCOMPARE(split.toolkitArgv[0], argv[0]);
            QCOMPARE(split.toolkitArgv[1], nullptr);
            QVERIFY(split.commandLine.args == c.program);
        }
    }

    void theToolkitTookNoneOfThem() {
        QCOMPARE(int(started_.commandLine.args.size()), int(std::size(ToolkitOptions)));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(QApplication::style()->name(), styleBefore_);
        QCOMPARE(QGuiApplication::platformName(), QString("offscreen"));
        TFoSim w(started_.commandLine);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QString("Mikroprozessor Simulation"));
        QCOMPARE(w.windowHandle()->title(), QString("Mikroprozessor Simulation"));
        QCOMPARE(w.layoutDirection(), Qt::LeftToRight);
        QCOMPARE(w.size(), QSize(728, 552));
        // The program's own option among them still counts.
        QVERIFY(!w.core().Menu().konfl);
    }

    // The application gives every window the menu entry's icon, drawn from
    // the SVG built into the program.
    void windowHasTheMenuEntrysIcon() {
        TFoSim w(started_.commandLine);
        const QPixmap icon = w.windowIcon().pixmap(48);
        QCOMPARE(icon.size(), QSize(48, 48));
        const QImage image = icon.toImage();
        QVERIFY(image.pixelColor(24, 24).alpha() > 0);  // the chip's body, not a blank square
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);    // outside the chip
    }

    // With no display to open, a program that made its window would end
    // with an abort; these end before the toolkit starts.
    void helpAndVersionNeedNoDisplay() {
        const struct {
            QStringList args;
            const char* begins;
        } cases[] = {
            {{"--version"}, "zelkotra " ZELKOTRA_VERSION "\n"},
            {{"/3", "missing.mpd", "--version"}, "zelkotra " ZELKOTRA_VERSION "\n"},
            {{"--lang", "fr", "--version"}, "zelkotra " ZELKOTRA_VERSION "\n"},
            {{"--version", "--help"}, "zelkotra " ZELKOTRA_VERSION "\n"},
            {{"--help", "--version"}, "Usage: zelkotra "},
        };
        QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
        noDisplay.remove(QStringLiteral("DISPLAY"));
        noDisplay.remove(QStringLiteral("WAYLAND_DISPLAY"));
        noDisplay.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        for (const auto& c : cases) {
            QProcess p;
            p.setProcessEnvironment(noDisplay);
            p.start(QStringLiteral(ZELKOTRA_PROGRAM), c.args);
            QVERIFY(p.waitForFinished(10000));
            const QString out = QString::fromUtf8(p.readAllStandardOutput());
            QCOMPARE(p.exitStatus(), QProcess::NormalExit);
            QCOMPARE(p.exitCode(), 0);
            QVERIFY2(out.startsWith(QString::fromUtf8(c.begins)), qPrintable(c.args.join(' ') + ": " + out));
            QVERIFY(p.readAllStandardError().isEmpty());
        }
    }

    // "--check SUITE" is taken out wherever it stands; the files stay.
    void checkOptionTakesItsSuite() {
        const struct {
            std::vector<std::string> args;
            std::optional<std::string> suite;
            bool error;
            std::vector<std::string> rest;
        } cases[] = {
            {Args({"--check", "s.txt", "a.mpd", "b.ras"}), "s.txt", false, Args({"a.mpd", "b.ras"})},
            {Args({"a.mpd", "--check=s.txt", "/3"}), "s.txt", false, Args({"a.mpd", "/3"})},
            {Args({"--check", "1.txt", "--check", "2.txt"}), "2.txt", false, {}},
            {Args({"a.mpd", "--check"}), std::nullopt, true, Args({"a.mpd"})},
            {Args({"--check="}), std::nullopt, true, {}},
            {Args({"a.mpd"}), std::nullopt, false, Args({"a.mpd"})},
        };
        for (const auto& c : cases) {
            const CheckOption option = TakeCheckOption(c.args);
            QCOMPARE(option.suite, c.suite);
            QCOMPARE(option.error.empty(), !c.error);
            QCOMPARE(option.rest, c.rest);
        }
    }

    // Without a suite the program says so and ends before it needs a display.
    void checkWithoutASuiteSaysSo() {
        QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
        noDisplay.remove(QStringLiteral("DISPLAY"));
        noDisplay.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        QProcess p;
        p.setProcessEnvironment(noDisplay);
        p.start(QStringLiteral(ZELKOTRA_PROGRAM), {QStringLiteral("isa.mpd"), QStringLiteral("--check")});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 2);
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
                 QString("zelkotra: --check needs a suite file: zelkotra --check SUITE [FILE ...]\n"));
    }

private:
    const ProgramArguments& started_;
    QString styleBefore_;
};

int main(int argc, char** argv) {
    std::vector<char*> line{argv[0]};
    for (const char* o : ToolkitOptions) line.push_back(const_cast<char*>(o));
    line.push_back(nullptr);
    ProgramArguments arguments(int(line.size()) - 1, line.data());
    ZelkotraApplication app(arguments.toolkitArgc, arguments.toolkitArgv.data());
    ProgramArgumentsTest test(arguments, QApplication::style()->name());
    return QTest::qExec(&test, argc, argv);
}
#include "program_arguments_test.moc"
