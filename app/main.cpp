// Program entry: "--help" prints the usage and a wrong "--lang" says what is
// wrong (no display needed for either); otherwise the application with its
// error report and its one main window, started with the command line in the
// language of "--lang", else in the one the menu chose last.
#include <QSettings>
#include <cstdio>
#include <string_view>

#include "app/application.h"
#include "app/fosim.h"
#include "app/language.h"
#include "app/program_arguments.h"
#include "app/usage.h"

int main(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--help") {
            std::fwrite(UsageText.data(), 1, UsageText.size(), stdout);
            return 0;
        }
    }
    ProgramArguments arguments(argc, argv);
    const LanguageOption option = TakeLanguageOption(arguments.commandLine.args);
    if (!option.error.empty()) {
        std::fprintf(stderr, "zelkotra: %s\n", option.error.c_str());
        return 2;
    }
    arguments.commandLine.args = option.rest;
    ZelkotraApplication app(arguments.toolkitArgc, arguments.toolkitArgv.data());
    QSettings settings(QStringLiteral("Zelkotra"), QStringLiteral("Zelkotra"));
    TFoSim window(arguments.commandLine, option.language.value_or(RememberedLanguage(settings)));
    window.LanguageChosen = [&settings](Language language) {
        RememberLanguage(settings, language);
        settings.sync();
    };
    window.show();
    return app.exec();
}
