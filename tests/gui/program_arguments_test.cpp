// The command line goes to the program, none of it to the toolkit: the
// application is built here as the program builds it, from a command line
// full of the toolkit's own options, and none of them takes effect.
#include <QApplication>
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
