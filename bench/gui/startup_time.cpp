// Benchmark, not a test: time from the start of the process to the first
// painted main window, and the resident memory then.
//
//   startup_time [--lang en]   (run by bench/run-window-bench.sh, offscreen platform)
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <unistd.h>

#include "app/main_window.h"

namespace {

// Milliseconds since the process started, from the kernel's start time.
double MsSinceProcessStart() {
    QFile stat("/proc/self/stat");
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble();  // field 22 of the line
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = now.tv_sec * 1e3 + now.tv_nsec / 1e6;
    return nowMs - startTicks * 1e3 / sysconf(_SC_CLK_TCK);
}

long ResidentKiB() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            // Measured once the paint has been delivered.
            QTimer::singleShot(0, [] {
                const double ms = MsSinceProcessStart();
                const long kib = ResidentKiB();
                std::printf("start to first painted window: %.0f ms (target: under 150 ms; the "
                            "process clock counts in %ld ms steps)\n",
                            ms, 1000 / sysconf(_SC_CLK_TCK));
                std::printf("resident memory after start-up: %.1f MB (target: under 60 MB)\n",
                            kib / 1024.0);
                QApplication::quit();
            });
        }
        return false;
    }
    bool seen = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    const double atMain = MsSinceProcessStart();
    QApplication app(argc, argv);
    const double atApp = MsSinceProcessStart();
    const bool english = argc > 2 && std::strcmp(argv[1], "--lang") == 0 && std::strcmp(argv[2], "en") == 0;
    TFoSim window({}, english ? Language::English : Language::German);
    const double atWindow = MsSinceProcessStart();
    std::printf("%s: process start to main(): %.0f ms, QApplication: %.0f ms, TFoSim built: %.0f ms\n",
                english ? "English" : "German", atMain, atApp - atMain, atWindow - atApp);
    FirstPaint probe;
    window.installEventFilter(&probe);
    window.show();
    return app.exec();
}
