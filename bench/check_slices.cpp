// Benchmark, not a test: checking an exercise in the window's core as the
// window does it, in slices of 15 ms between its events. Prints how long the
// whole check took, the number of slices and the longest one: the longest
// time the window waits for the check (a slice ends at its time, after the
// batch of cycles that runs then).
//
//   check_slices SUITE STORE.mpd [SLICE_MS]
//   e.g. check_slices examples/grading/suite.txt examples/grading/submissions/ben.mpd
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include "machine/cp1252.h"
#include "shell/simulator.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: check_slices SUITE STORE.mpd [SLICE_MS]\n");
        return 2;
    }
    const auto slice = std::chrono::milliseconds(argc > 3 ? std::atoi(argv[3]) : 15);
    using Clock = std::chrono::steady_clock;
    try {
        zk::Host host;
        auto core = std::make_unique<zk::Simulator>(host);
        core->StartUp();
        core->files.LoadMpsFile(argv[2]);
        const Clock::time_point start = Clock::now();
        core->check.Open(argv[1]);
        Clock::duration longest{};
        int slices = 0;
        for (bool more = core->check.Running(); more; ++slices) {
            const Clock::time_point before = Clock::now();
            more = core->check.RunFor(slice);
            longest = std::max(longest, Clock::now() - before);
        }
        const double total = std::chrono::duration<double>(Clock::now() - start).count();
        for (const std::string& e : core->check.Errors()) std::fprintf(stderr, "%s\n", e.c_str());
        std::printf("%s\n", zk::Cp1252ToUtf8(core->check.StateText().German()).c_str());
        std::printf("check: %.1f ms in %d slices of %lld ms, the longest %.1f ms\n", total * 1000, slices,
                    static_cast<long long>(slice.count()),
                    std::chrono::duration<double, std::milli>(longest).count());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "check_slices: %s\n", e.what());
        return 1;
    }
    return 0;
}
