// Renders the main window to a picture: a microprogram and a RAM program
// loaded, and the transfers of one ALU clock shown on the data path.
//
//   zelkotra-screenshot [--automatic] [--data-path] [--lang de|en] OUT [FILE.mpd [FILE.ras]]
//
// OUT is an SVG picture when its name ends in ".svg", PNG otherwise. With
// --automatic the microprogram's row 00 is shown instead: automatic gate
// control, "Bus-Takt", one press (its ALU phase). With --data-path only the
// data-path panel is drawn, as "Bild speichern..." saves it. --lang chooses
// the window's language (German by default).
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <cstring>
#include <exception>

#include "app/data_path_panel.h"
#include "app/main_window.h"
#include "app/language.h"
#include "display/widget_picture.h"
#include "machine/hex.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    bool automatic = false;
    bool dataPath = false;
    Language language = Language::German;
    while (argc > 1 && std::strncmp(argv[1], "--", 2) == 0) {
        if (std::strcmp(argv[1], "--automatic") == 0) {
            automatic = true;
        } else if (std::strcmp(argv[1], "--data-path") == 0) {
            dataPath = true;
        } else if (std::strcmp(argv[1], "--lang") == 0 && argc > 2 && LanguageFromCode(argv[2])) {
            language = *LanguageFromCode(argv[2]);
            --argc;
            ++argv;
        } else {
            argc = 0;  // unknown option: usage
            break;
        }
        --argc;
        ++argv;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: zelkotra-screenshot [--automatic] [--data-path] [--lang de|en] "
                             "OUT.png|OUT.svg [FILE.mpd [FILE.ras]]\n");
        return 2;
    }
    TFoSim window({}, language);
    zk::Simulator& core = window.core();
    try {
        if (argc > 2) core.files.LoadMpsFile(argv[2]);
        if (argc > 3) core.files.LoadRamFile(argv[3]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zelkotra-screenshot: %s\n", e.what());
        return 1;
    }
    window.show();
    QApplication::processEvents();
    if (automatic) {
        core.run.SelectRaTor(0);
        core.run.SelectRaTakt(zk::PhaseRun);
        core.fields.SetFieldText(zk::IP, "02");
        core.run.BuTaktClick();
    } else {
        // AX + 1 into AX: gates 1, 7 and 0; the ALU clock shows AX and the
        // constant 1 flowing into the ALU.
        core.fields.SetFieldText(zk::AX, "81");
        core.fields.SetFieldText(zk::IP, "02");
        core.run.TorClick(zk::G1);
        core.run.TorClick(zk::G7);
        core.run.TorClick(zk::G0);
        core.machine.AluClock();
    }
    QApplication::processEvents();
    QWidget* shown = dataPath ? window.panel() : static_cast<QWidget*>(&window);
    try {
        SaveWidgetPicture(*shown, argv[1], zk::PictureFormatFor(argv[1]), window.windowTitle());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zelkotra-screenshot: %s\n", e.what());
        return 1;
    }
    return 0;
}
