// The last step of start-up: the settings checked, the command line applied
// (speed digits, setting toggles, files to load), then manual gate control and
// the speed.
#include "shell/start_settings.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "files/file_error.h"
#include "files/file_extensions.h"
#include "shell/simulator.h"

namespace zk {

namespace fs = std::filesystem;

namespace {

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

std::string WithTrailingSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

bool NamesRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool IsOptionArgument(std::string_view arg) {
    if (arg.empty() || arg.front() != '/') return false;
    if (arg.find('/', 1) != std::string_view::npos) return false;
    return !NamesRegularFile(std::string(arg));
}

std::string DirectoryPart(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

void Simulator::ApplyStartSettings(const StartCommandLine& commandLine) {
    // The states the marks stand for are already in force or read where used.
    display.Bus8 = display.Pfeil = true;
    hintsChecked_ = true;
    gates.Konfl = true;
    store.TorKz = true;
    host_.controlsChanged();

    int speed = -1;  // unset
    std::string current = commandLine.currentDir;
    if (current.empty()) {
        std::error_code ec;
        current = fs::current_path(ec).string();
    }
    current = WithTrailingSlash(current);
    std::string base = current;
    DialogDirectories dirs{current, current};

    for (const std::string& arg : commandLine.args) {
        if (IsOptionArgument(arg)) {
            for (std::size_t i = 1; i < arg.size(); ++i) {
                const char c = arg[i];
                if (c >= '0' && c <= '9') {
                    const int d = c - '0';
                    speed = speed < 0 ? d : std::min(speed * 10 + d, SpeedDigitsCap);
                    continue;
                }
                switch (c) {
                    case 'b': case 'B': display.MeBus_8Click(); break;
                    case 'h': case 'H': MeHintsClick(); break;
                    case 'k': case 'K': gates.MeKonflClick(); break;
                    case 'p': case 'P': display.MePfeilClick(); break;
                    case 't': case 'T': store.MeTorKzClick(); break;
                    default: break;  // other characters are ignored
                }
            }
            continue;
        }
        if (arg.empty()) continue;
        std::string path = arg;
        if (path.front() != '/')
            path = base + path;
        else if (base == current)
            base = DirectoryPart(path);  // later relative names are taken from there
        // Names that do not exist or have another extension are passed over.
        if (!Exists(path)) continue;
        const bool ramFile = ExtIndex(path, RamExts) >= 0;
        const bool mpsFile = !ramFile && (ExtIndex(path, MpsExts) >= 0 || ExtIndex(path, MptExts) >= 0);
        if (!ramFile && !mpsFile) continue;
        // A file that cannot be read is reported like a failed load command, and
        // start-up goes on with the remaining arguments and the settings.
        try {
            if (ramFile) {
                files.LoadRamFile(path);
                dirs.ram = DirectoryPart(path);
            } else {
                files.LoadMpsFile(path);
                dirs.mps = DirectoryPart(path);
            }
        } catch (const FileError& e) {
            host_.errorReport(ShownText::Plain(e.what()));
        }
    }
    dialogDirs_ = dirs;

    run.SelectRaTor(1);
    run.SetTrZeitPosition(speed < 0 ? 8 : speed);
}

}  // namespace zk
