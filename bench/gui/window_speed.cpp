// Benchmark, not a test: cycles per second of an untimed run at speed -3
// under automatic control in the real window (offscreen platform), against
// zelkotra-run on the same microprogram, and their ratio; then the window's
// run again without the history for stepping back, and that ratio.
//
//   window_speed ZELKOTRA_RUN FILE.mpd [CYCLES]     default 20000000 cycles
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <exception>

#include "app/fosim.h"

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_speed ZELKOTRA_RUN FILE.mpd [CYCLES]\n");
        return 2;
    }
    const QString runner = argv[1];
    const QString mpd = argv[2];
    const unsigned long long cycles = argc > 3 ? std::stoull(argv[3]) : 20'000'000ull;

    TFoSim window;
    zk::Simulator& core = window.core();
    try {
        core.files.LoadMpsFile(mpd.toStdString());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "window_speed: %s\n", e.what());
        return 1;
    }
    window.show();
    QApplication::processEvents();
    core.run.SelectRaTor(0);
    core.run.SelectRaTakt(zk::HaltRun);
    core.run.SetTrZeitPosition(-3);
    // The Stop button is pressed by an event that waits among the pending
    // events, as a user's click would.
    // It also measures how long user events wait during the run.
    struct WindowRun {
        unsigned long long cycles = 0;
        double seconds = 0;
        qint64 longestWaitNs = 0;
        long eventRounds = 0;
    };
    const auto runWindow = [&](bool history) {
        core.History.SetEnabled(history);
        WindowRun result;
        const unsigned long long start = core.machine.AluClocks;
        QTimer stopper;
        stopper.setInterval(0);
        QElapsedTimer sinceEvents;
        QObject::connect(&stopper, &QTimer::timeout, [&] {
            if (sinceEvents.isValid()) result.longestWaitNs = std::max(result.longestWaitNs, sinceEvents.nsecsElapsed());
            sinceEvents.restart();
            ++result.eventRounds;
            if (core.machine.AluClocks - start >= cycles) window.BuStopp->click();
        });
        stopper.start();
        QElapsedTimer clock;
        clock.start();
        window.BuTakt->click();  // returns when the run has ended
        result.seconds = clock.nsecsElapsed() / 1e9;
        result.cycles = core.machine.AluClocks - start;
        stopper.stop();
        return result;
    };
    // The window as it runs, with the history for stepping back; then without.
    const WindowRun withHistory = runWindow(true);
    const WindowRun withoutHistory = runWindow(false);
    const double windowSeconds = withHistory.seconds;
    const unsigned long long windowCycles = withHistory.cycles;
    const long eventRounds = withHistory.eventRounds;
    const qint64 longestWaitNs = withHistory.longestWaitNs;

    QProcess run;
    QElapsedTimer clock;
    clock.start();
    run.start(runner, {"--max-cycles", QString::number(cycles), "--json", mpd});
    run.waitForFinished(-1);
    const double runnerSeconds = clock.nsecsElapsed() / 1e9;
    if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != 3) {
        std::fprintf(stderr, "window_speed: %s ended with exit code %d, expected 3 (cycle bound)\n",
                     argv[1], run.exitCode());
        return 1;
    }
    const double windowRate = windowCycles / windowSeconds;
    const double runnerRate = cycles / runnerSeconds;
    std::printf("window:       %llu cycles in %.3f s: %.2f million cycles per second\n", windowCycles,
                windowSeconds, windowRate / 1e6);
    std::printf("zelkotra-run: %llu cycles in %.3f s: %.2f million cycles per second\n", cycles,
                runnerSeconds, runnerRate / 1e6);
    std::printf("ratio window / zelkotra-run: %.2f (target: at least 0.5)\n", windowRate / runnerRate);
    const double withoutRate = withoutHistory.cycles / withoutHistory.seconds;
    std::printf("window without history: %llu cycles in %.3f s: %.2f million cycles per second\n",
                withoutHistory.cycles, withoutHistory.seconds, withoutRate / 1e6);
    std::printf("ratio window with history / without: %.2f\n", windowRate / withoutRate);
    std::printf("user events during the window's run: processed %ld times, longest wait %.1f ms\n",
                eventRounds, longestWaitNs / 1e6);
    return 0;
}
