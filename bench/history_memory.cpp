// Benchmark, not a test: the memory of the history for stepping back after
// 100,000 cycle points of a microprogram with a RAM file, as the window takes
// them (automatic gate control, "bis Halt", pressed again after every halt).
//
//   history_memory FILE.mpd [RAM-FILE...] [--points N]   default: 100000 points
//   With several RAM files, each is loaded in turn and measured on its own.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "shell/simulator.h"

namespace {

// Presses Stop when a run has taken the points asked for, so that an
// endless program ends too.
class StopAtPoints : public zk::Host {
public:
    explicit StopAtPoints(std::size_t points) : points_(points) {}
    void attach(zk::Simulator& core) { core_ = &core; }
    void processPendingMessages() override {
        if (core_->History().Size() >= points_) core_->run.BuStoppClick();
    }

private:
    zk::Simulator* core_ = nullptr;
    std::size_t points_;
};

bool Measure(const std::string& mpd, const std::string& ram, std::size_t points) {
    StopAtPoints host(points);
    auto core = std::make_unique<zk::Simulator>(host);
    host.attach(*core);
    core->StartUp();
    try {
        core->files.LoadMpsFile(mpd);
        if (!ram.empty()) core->files.LoadRamFile(ram);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "history_memory: %s\n", e.what());
        return false;
    }
    core->run.SelectRaTor(0);
    core->run.SelectRaTakt(zk::HaltRun);
    core->run.SetTrZeitPosition(-3);
    std::uint64_t presses = 0;
    // Every press starts the program at row 00 with the registers it left.
    while (core->History().Size() < points && core->History().Size() < core->History().MaxPoints()) {
        core->run.BuTaktClick();
        ++presses;
    }
    const std::string name = ram.empty() ? mpd : mpd + " + " + ram;
    std::printf("history of %s: %zu points (%llu cycles, %llu presses) in %zu bytes (%.2f MB, %.1f bytes a point)\n",
                name.c_str(), core->History().Size(), static_cast<unsigned long long>(core->machine.AluClocks),
                static_cast<unsigned long long>(presses), core->History().MemoryBytes(),
                static_cast<double>(core->History().MemoryBytes()) / 1e6,
                static_cast<double>(core->History().MemoryBytes()) / static_cast<double>(core->History().Size()));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> files;
    std::size_t points = 100'000;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--points" && i + 1 < argc)
            points = std::strtoull(argv[++i], nullptr, 10);
        else
            files.push_back(arg);
    }
    if (files.empty() || points == 0) {
        std::fprintf(stderr, "usage: history_memory FILE.mpd [RAM-FILE...] [--points N]\n");
        return 2;
    }
    bool ok = true;
    if (files.size() == 1) ok = Measure(files[0], "", points);
    for (std::size_t i = 1; i < files.size(); ++i) ok = Measure(files[0], files[i], points) && ok;
    return ok ? 0 : 1;
}
