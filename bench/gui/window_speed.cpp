// Benchmark, not a test: cycles per second of an untimed run at speed -3
// under automatic control in the real window (offscreen platform), against
// zelkotra-run on the same microprogram, and their ratio; then the window's
// run again without the history for stepping back, and that ratio; then how
// long the Space key and a click on Stop wait during such a run: another
// thread posts them as the window system would, and the time to their
// handling is taken.
//
//   window_speed ZELKOTRA_RUN FILE.mpd [CYCLES]     default 20000000 cycles
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProcess>
#include <QThread>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <vector>

#include "app/data_path_panel.h"
#include "app/main_window.h"

namespace {

using Clock = std::chrono::steady_clock;

// Takes the time at which the main thread gets each Space key press.
class SpaceWatch : public QObject {
public:
    std::vector<Clock::time_point> seen;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            seen.push_back(Clock::now());
        return false;
    }
};

// An endless untimed run at -3 in the window; meanwhile another thread posts
// Space presses, then a click on Stop. Prints the longest wait of a Space
// press until its handling, the wait of the Stop click until its handling and
// until the run has ended with the window updated.
void MeasureInputWaits(TFoSim& window) {
    constexpr int Presses = 20;
    SpaceWatch watch;
    qApp->installEventFilter(&watch);
    // The events are made here: making one takes the input device, which the
    // main thread owns.
    std::vector<QEvent*> keys;
    for (int i = 0; i < Presses; ++i) {
        keys.push_back(new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
        keys.push_back(new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " "));
    }
    const QPointF centre(window.panel()->stopButton()->width() / 2.0, window.panel()->stopButton()->height() / 2.0);
    QEvent* press = new QMouseEvent(QEvent::MouseButtonPress, centre, centre, centre, Qt::LeftButton,
                                    Qt::LeftButton, Qt::NoModifier);
    QEvent* release = new QMouseEvent(QEvent::MouseButtonRelease, centre, centre, centre, Qt::LeftButton,
                                      Qt::NoButton, Qt::NoModifier);
    std::vector<Clock::time_point> posted(Presses);
    Clock::time_point stopPosted;
    Clock::time_point stopTaken;
    const QMetaObject::Connection taken =
        QObject::connect(window.panel()->stopButton(), &QPushButton::clicked, [&] { stopTaken = Clock::now(); });
    QWidget* target = window.panel()->clockButton();
    QThread* user = QThread::create([&] {
        QThread::msleep(300);
        for (int i = 0; i < Presses; ++i) {
            posted[i] = Clock::now();
            QCoreApplication::postEvent(target, keys[2 * i]);
            QCoreApplication::postEvent(target, keys[2 * i + 1]);
            QThread::msleep(37);
        }
        QThread::msleep(100);
        stopPosted = Clock::now();
        QCoreApplication::postEvent(window.panel()->stopButton(), press);
        QCoreApplication::postEvent(window.panel()->stopButton(), release);
    });
    user->start();
    window.panel()->clockButton()->click();  // returns when Stop has ended the run
    const Clock::time_point ended = Clock::now();
    user->wait();
    delete user;
    QObject::disconnect(taken);
    qApp->removeEventFilter(&watch);
    const auto ms = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    };
    double longestSpace = 0;
    const std::size_t n = std::min<std::size_t>(watch.seen.size(), Presses);
    for (std::size_t i = 0; i < n; ++i) longestSpace = std::max(longestSpace, ms(posted[i], watch.seen[i]));
    std::printf("Space during the window's run: %zu of %d presses taken, longest wait %.1f ms (target: at most 20)\n",
                watch.seen.size(), Presses, longestSpace);
    std::printf("Stop during the window's run: taken %.1f ms after the click (target: at most 20), "
                "the run ended and shown after %.1f ms\n",
                ms(stopPosted, stopTaken), ms(stopPosted, ended));
}

}  // namespace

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
        core.History().SetEnabled(history);
        WindowRun result;
        const unsigned long long start = core.machine.AluClocks;
        QTimer stopper;
        stopper.setInterval(0);
        QElapsedTimer sinceEvents;
        QObject::connect(&stopper, &QTimer::timeout, [&] {
            if (sinceEvents.isValid()) result.longestWaitNs = std::max(result.longestWaitNs, sinceEvents.nsecsElapsed());
            sinceEvents.restart();
            ++result.eventRounds;
            if (core.machine.AluClocks - start >= cycles) window.panel()->stopButton()->click();
        });
        stopper.start();
        QElapsedTimer clock;
        clock.start();
        window.panel()->clockButton()->click();  // returns when the run has ended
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
    std::printf("ratio window / zelkotra-run: %.2f (target: at least 0.8)\n", windowRate / runnerRate);
    const double withoutRate = withoutHistory.cycles / withoutHistory.seconds;
    std::printf("window without history: %llu cycles in %.3f s: %.2f million cycles per second\n",
                withoutHistory.cycles, withoutHistory.seconds, withoutRate / 1e6);
    std::printf("ratio window with history / without: %.2f\n", windowRate / withoutRate);
    std::printf("user events during the window's run: processed %ld times, longest wait %.1f ms\n",
                eventRounds, longestWaitNs / 1e6);
    MeasureInputWaits(window);
    return 0;
}
