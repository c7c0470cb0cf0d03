// Benchmark, not a test: micro-cycles per second of the core's run loop, with
// the history for stepping back on (as the window has it) and off, the best
// of three runs each, and the ratio of the two. Automatic gate control, "bis
// Halt", speed -3 (no display work), an endless loop microprogram, stopped by
// the cycle bound after N cycles, as the runner does.
//
//   core_loop [CYCLES [FILE.mpd]]   defaults: 50000000 cycles, the loop below
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "loop_run.h"
#include "shell/simulator.h"

namespace {

struct Figure {
    double perSecond = 0;  // 0: the file could not be loaded
    double seconds = 0;
    std::uint64_t cycles = 0;
    std::size_t points = 0;
    std::size_t bytes = 0;
    double firstBackSeconds = 0;  // the first step back after the run
};

Figure RunLoop(std::uint64_t cycles, const char* file, bool history) {
    zk::Host host;
    auto core = std::make_unique<zk::Simulator>(host);
    core->History().SetEnabled(history);
    core->StartUp();
    if (!bench::PrepareLoopRun(*core, file, cycles, "core_loop")) return {};

    const auto start = std::chrono::steady_clock::now();
    core->run.BuTaktClick();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    Figure figure{static_cast<double>(core->machine.AluClocks) / took.count(), took.count(), core->machine.AluClocks};
    if (history) {
        // The run's batches took no points: the first step back takes them.
        const auto backStart = std::chrono::steady_clock::now();
        core->run.MeZurueckClick();
        figure.firstBackSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - backStart).count();
        figure.points = core->History().Size() + 1;
        figure.bytes = core->History().MemoryBytes();
    }
    return figure;
}

void Print(const Figure& f, bool history) {
    std::printf("core loop %s history: %llu cycles in %.3f s: %.1f million cycles per second",
                history ? "with" : "without", static_cast<unsigned long long>(f.cycles), f.seconds,
                f.perSecond / 1e6);
    if (history)
        std::printf(", %zu points in %.2f MB, the first step back after it %.1f ms", f.points,
                    static_cast<double>(f.bytes) / 1e6, f.firstBackSeconds * 1e3);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    const std::uint64_t cycles = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 50'000'000;
    if (cycles == 0) {
        std::fprintf(stderr, "usage: core_loop [CYCLES [FILE.mpd]]\n");
        return 2;
    }
    const char* file = argc > 2 ? argv[2] : nullptr;
    // Runs without and with history take turns; the fastest of each counts,
    // so that other work on the machine weighs on both alike.
    constexpr int Rounds = 3;
    Figure without;
    Figure with;
    for (int round = 0; round < Rounds; ++round) {
        const Figure off = RunLoop(cycles, file, false);
        const Figure on = RunLoop(cycles, file, true);
        if (off.perSecond == 0 || on.perSecond == 0) return 1;
        if (off.perSecond > without.perSecond) without = off;
        if (on.perSecond > with.perSecond) with = on;
    }
    Print(without, false);
    Print(with, true);
    std::printf("core loop with history against without (best of %d runs each): %.2f\n", Rounds,
                with.perSecond / without.perSecond);
    return 0;
}
