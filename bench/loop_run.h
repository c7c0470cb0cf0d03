#pragma once
// The run the core benchmarks time: bench/loop.mpd's rows (or a file), under
// automatic gate control, "bis Halt", speed -3 (no display work), ended by the
// cycle bound after the given cycles, as the runner does.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <initializer_list>

#include "shell/simulator.h"

namespace bench {

// The same rows as bench/loop.mpd: count AX up, read the RAM at AX, add it to
// BX, and start again (one row further on while AX is negative).
inline void BuildLoop(zk::Simulator& core) {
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

// The store from file (nullptr: the loop above) and the run's settings; false,
// said on stderr under the program's name, when the file cannot be loaded.
inline bool PrepareLoopRun(zk::Simulator& core, const char* file, std::uint64_t cycles, const char* program) {
    try {
        if (file)
            core.files.LoadMpsFile(file);
        else
            BuildLoop(core);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", program, e.what());
        return false;
    }
    core.run.SelectRaTor(0);
    core.run.SelectRaTakt(zk::HaltRun);
    core.run.SetTrZeitPosition(-3);
    core.run.CycleBound = cycles;
    return true;
}

}  // namespace bench
