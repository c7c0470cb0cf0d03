// Benchmark, not a test: an untimed run of the window's core (history on)
// with the protocol kept and without it, the best of three runs each, and
// the ratio of the two (the target: at least 0.8). With the protocol window
// closed a batched run makes no lines; they are made when next needed, by
// the replay the history makes anyway: its time is printed too.
//
//   protocol_speed [CYCLES [FILE.mpd]]   defaults: 20000000 cycles, bench/loop.mpd's rows
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include "loop_run.h"
#include "shell/simulator.h"

namespace {

struct Figure {
    double perSecond = 0;
    double replaySeconds = 0;  // the lines and points of the run made afterwards
    std::uint64_t lines = 0;
};

Figure Run(std::uint64_t cycles, const char* file, bool protocol) {
    zk::Host host;
    auto core = std::make_unique<zk::Simulator>(host);
    core->protocol.SetEnabled(protocol);
    core->StartUp();
    if (!bench::PrepareLoopRun(*core, file, cycles, "protocol_speed")) return {};
    const auto start = std::chrono::steady_clock::now();
    core->run.BuTaktClick();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const auto replayStart = std::chrono::steady_clock::now();
    const zk::Protocol& lines = core->Lines();
    const std::chrono::duration<double> replay = std::chrono::steady_clock::now() - replayStart;
    return {static_cast<double>(core->machine.AluClocks) / took.count(), replay.count(), lines.Total() - lines.First()};
}

}  // namespace

int main(int argc, char** argv) {
    const std::uint64_t cycles = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 20'000'000;
    const char* file = argc > 2 ? argv[2] : nullptr;
    Figure without;
    Figure with;
    for (int round = 0; round < 3; ++round) {
        const Figure off = Run(cycles, file, false);
        const Figure on = Run(cycles, file, true);
        if (off.perSecond == 0 || on.perSecond == 0) return 1;
        if (off.perSecond > without.perSecond) without = off;
        if (on.perSecond > with.perSecond) with = on;
    }
    std::printf("untimed run without protocol: %.1f million cycles per second; its points made after it in %.1f ms\n",
                without.perSecond / 1e6, without.replaySeconds * 1e3);
    std::printf("untimed run with protocol:    %.1f million cycles per second; its points and %llu lines made after it "
                "in %.1f ms\n",
                with.perSecond / 1e6, static_cast<unsigned long long>(with.lines), with.replaySeconds * 1e3);
    std::printf("with protocol against without (best of 3 runs each): %.2f (target: at least 0.8)\n",
                with.perSecond / without.perSecond);
    return 0;
}
