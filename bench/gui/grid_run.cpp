// Benchmark, not a test: machine cycles per second of an untimed run with
// everything shown (speed slider at 0) in the offscreen main window, both grids
// visible and following the run: the store grid's current row, the RAM
// cursor and the bytes the run writes.
//
//   grid_run FILE.mpd [SECONDS]     default 5 seconds
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <string>

#include "app/data_path_panel.h"
#include "app/main_window.h"
#include "display/cell_grid_view.h"

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: grid_run FILE.mpd [SECONDS]\n");
        return 2;
    }
    const double seconds = argc > 2 ? std::stod(argv[2]) : 5.0;

    TFoSim window;
    zk::Simulator& core = window.core();
    try {
        core.files.LoadMpsFile(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "grid_run: %s\n", e.what());
        return 1;
    }
    window.show();
    QApplication::processEvents();
    if (!window.storeGrid()->isVisible() || !window.ramGrid()->isVisible()) {
        std::fprintf(stderr, "grid_run: the grids are not shown\n");
        return 1;
    }
    core.run.SelectRaTor(0);
    core.run.SelectRaTakt(zk::HaltRun);
    core.run.SetTrZeitPosition(0);
    // Stop is pressed by an event among the pending ones, as a user's click.
    QElapsedTimer clock;
    QTimer stopper;
    stopper.setInterval(0);
    QObject::connect(&stopper, &QTimer::timeout, [&] {
        if (clock.nsecsElapsed() >= static_cast<qint64>(seconds * 1e9)) window.panel()->stopButton()->click();
    });
    stopper.start();
    const unsigned long long before = core.machine.AluClocks;
    clock.start();
    window.panel()->clockButton()->click();  // returns when the run has ended
    const double took = clock.nsecsElapsed() / 1e9;
    const unsigned long long cycles = core.machine.AluClocks - before;
    std::printf("window at speed 0, both grids shown: %llu cycles in %.3f s: %.0f cycles per second\n",
                cycles, took, cycles / took);
    return 0;
}
