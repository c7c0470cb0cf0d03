// Program entry: "--help" prints the usage, "--version" the version, and a
// wrong "--lang" says what is wrong (no display needed for any of them); otherwise the application with its
// error report and its one main window, started with the command line in the
// language of "--lang", else in the one the menu chose last.
#include <QSettings>
#include <cstdio>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/main_window.h"
#include "app/language.h"
#include "app/program_arguments.h"
#include "app/usage.h"

int main(int argc, char* argv[]) {
    const std::vector<std::string> given(argv + 1, argv + argc);
    for (const std::string& arg : given) {
        if (arg == "--help") {
            std::fwrite(UsageText.data(), 1, UsageText.size(), stdout);
            return 0;
        }
        if (arg == "--version") {
            std::fputs("zelkotra " ZELKOTRA_VERSION "\n", stdout);
            return 0;
        }
    }
    const LanguageOption option = TakeLanguageOption(given);
    if (!option.error.empty()) {
        std::fprintf(stderr, "zelkotra: %s\n", option.error.c_str());
        return 2;
    }
    // The toolkit gets none of the user's arguments.
    ProgramArguments arguments(argc, argv);
    ZelkotraApplication app(arguments.toolkitArgc, arguments.toolkitArgv.data());
    zk::StartCommandLine commandLine = arguments.commandLine;
    commandLine.args = TakeLanguageOption(commandLine.args).rest;
    QSettings settings(QStringLiteral("Zelkotra"), QStringLiteral("Zelkotra"));
    TFoSim window(commandLine, option.language.value_or(RememberedLanguage(settings)));
    window.LanguageChosen = [&settings](Language language) {
        RememberLanguage(settings, language);
        settings.sync();
    };
    window.show();
    return app.exec();
}
