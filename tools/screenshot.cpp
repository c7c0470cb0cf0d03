// Renders the main window to a PNG: a microprogram and a RAM program loaded,
// and the transfers of one ALU clock shown on the data path.
//
//   zelkotra-screenshot [--automatic] [--lang de|en] OUT.png [FILE.mpd [FILE.ras]]
//
// With --automatic the microprogram's row 00 is shown instead: automatic gate
// control, "Bus-Takt", one press (its ALU phase). --lang chooses the
// window's language (German by default).
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <cstring>
#include <exception>

#include "app/fosim.h"
#include "app/language.h"
#include "machine/hex.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    bool automatic = false;
    Language language = Language::German;
    bool usable = true;
    while (argc > 1 && std::strncmp(argv[1], "--", 2) == 0) {
        if (std::strcmp(argv[1], "--automatic") == 0) {
            automatic = true;
        } else if (std::strcmp(argv[1], "--lang") == 0 && argc > 2 && LanguageFromCode(argv[2])) {
            language = *LanguageFromCode(argv[2]);
            --argc;
            ++argv;
        } else {
            usable = false;
            break;
        }
        --argc;
        ++argv;
    }
    if (!usable || argc < 2) {
        std::fprintf(stderr,
                     "usage: zelkotra-screenshot [--automatic] [--lang de|en] OUT.png [FILE.mpd [FILE.ras]]\n");
        return 2;
    }
    TFoSim window({}, language);
    zk::Simulator& core = window.core();
    try {
        if (argc > 2) core.LoadMpsFile(argv[2]);
        if (argc > 3) core.LoadRamFile(argv[3]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zelkotra-screenshot: %s\n", e.what());
        return 1;
    }
    window.show();
    QApplication::processEvents();
    if (automatic) {
        core.SelectRaTor(0);
        core.SelectRaTakt(zk::PhaseRun);
        core.SetFieldText(zk::IP, "02");
        core.BuTaktClick();
    } else {
        // AX + 1 into AX: gates 1, 7 and 0; the ALU clock shows AX and the
        // constant 1 flowing into the ALU.
        core.SetFieldText(zk::AX, "81");
        core.SetFieldText(zk::IP, "02");
        core.TorClick(zk::G1);
        core.TorClick(zk::G7);
        core.TorClick(zk::G0);
        core.AluClock();
    }
    QApplication::processEvents();
    if (!window.grab().save(argv[1])) {
        std::fprintf(stderr, "zelkotra-screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
