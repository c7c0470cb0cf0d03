// Benchmark, not a test: micro-cycles per second of the bare core loop.
// Automatic gate control, "bis Halt", speed -3 (no display work), an endless
// loop microprogram; a host presses Stop after N cycles, as the runner does.
//
//   core_loop [CYCLES [FILE.mpd]]   defaults: 50000000 cycles, the loop below
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "shell/simulator.h"

namespace {

class StopAfter : public zk::Host {
public:
    explicit StopAfter(std::uint64_t cycles) : cycles_(cycles) {}
    void attach(zk::Simulator& core) { core_ = &core; }
    void processPendingMessages() override {
        if (core_->machine.AluClocks >= cycles_) core_->run.BuStoppClick();
    }

private:
    zk::Simulator* core_ = nullptr;
    std::uint64_t cycles_;
};

// The same rows as bench/loop.mpd: count AX up, read the RAM at AX, add it to
// BX, and start again (one row further on while AX is negative).
void BuildLoop(zk::Simulator& core) {
    struct Row {
        const char* comment;
        std::initializer_list<int> gates;
        const char* fa;
    };
    const Row rows[] = {{"AX:=AX+1", {0, 1, 7}, "01"},
                        {"AR:=AX", {1, 8}, "02"},
                        {"DR:=RAM[AR]", {0xC}, "03"},
                        {"BX:=BX+DR", {2, 3, 9, 0xE}, "00"}};
    int r = 0;
    for (const Row& row : rows) {
        for (int g : row.gates) core.machine.SetMpsGate(g, r, true);
        core.machine.SetMpsComment(r, row.comment);
        core.machine.SetMpsFa(r, row.fa);
        ++r;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::uint64_t cycles = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 50'000'000;
    if (cycles == 0) {
        std::fprintf(stderr, "usage: core_loop [CYCLES [FILE.mpd]]\n");
        return 2;
    }
    StopAfter host(cycles);
    auto core = std::make_unique<zk::Simulator>(host);
    host.attach(*core);
    core->StartUp();
    try {
        if (argc > 2)
            core->files.LoadMpsFile(argv[2]);
        else
            BuildLoop(*core);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "core_loop: %s\n", e.what());
        return 1;
    }
    core->run.SelectRaTor(0);
    core->run.SelectRaTakt(zk::HaltRun);
    core->run.SetTrZeitPosition(-3);

    const auto start = std::chrono::steady_clock::now();
    core->run.BuTaktClick();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

    const double perSecond = static_cast<double>(core->machine.AluClocks) / took.count();
    std::printf("core loop: %llu cycles in %.3f s: %.1f million cycles per second\n",
                static_cast<unsigned long long>(core->machine.AluClocks), took.count(), perSecond / 1e6);
    return 0;
}
