// Runs without timer at the speeds that show no gates: the clocks run in
// batches with only the tests that can end the run, and the host processes its
// pending messages (Stop, Space, edits) between the batches, every few
// milliseconds, instead of after every step.
#include <algorithm>

#include "machine/run_control.h"

namespace zk {

namespace {

// Cycles between two looks at the clock: many where a cycle is a few plain
// operations, few where each clock also tells the grids or the fields.
constexpr std::uint64_t QuietChunk = 4096;
constexpr std::uint64_t ShownChunk = 8;

}  // namespace

bool RunControl::Batched() const {
    return !PhaseStepMode && !StopRequested && machine_.AutoGates && !machine_.ShowGates &&
           !host_.needsEveryStep();
}

void RunControl::RunBatch() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point due = Clock::now() + PollInterval;
    const RunEnd end = CurrentRunEnd();
    const bool quiet = !machine_.ShowCursors && !machine_.ShowRegisters && !machine_.ConflictFree;
    std::uint64_t left = std::max<std::uint64_t>(PollCycles, 1);
    if (quiet) {
        if (!machine_.BusPhaseNext) RunStep();  // the ALU clock that is due
        // The batch takes no history points; the history replays it from
        // here when it needs them.
        points_.stepsComing(machine_, RunMode);
        const std::uint64_t before = machine_.AluClocks;
        while (left > 0 && !StopRequested) {
            const std::uint64_t chunk = std::min(left, QuietChunk);
            Judge(machine_.RunQuietCycles(end, chunk));
            left -= chunk;
            if (Clock::now() >= due) break;
        }
        points_.stepsRan(machine_.AluClocks - before);
    } else {
        while (left > 0 && !StopRequested) {
            const std::uint64_t chunk = std::min(left, ShownChunk);
            for (std::uint64_t step = 0; step < 2 * chunk && !StopRequested; ++step) RunStep();
            left -= chunk;
            if (Clock::now() >= due) break;
        }
    }
    host_.processPendingMessages();
}

}  // namespace zk
