// Program entry: "--help" prints the usage (no display needed); otherwise the
// application with its error report and its one main window, started with the
// command line.
#include <cstdio>
#include <string_view>

#include "app/application.h"
#include "app/fosim.h"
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
    ZelkotraApplication app(arguments.toolkitArgc, arguments.toolkitArgv.data());
    TFoSim window(arguments.commandLine);
    window.show();
    return app.exec();
}
