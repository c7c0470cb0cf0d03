// The history's points of a run in batches. A batch at the fastest speeds
// takes no point before its clock steps, which would cost more than the steps
// themselves: it is kept as the state it began in and the number of ALU
// clocks it ran, and its points are taken when the history is next needed (a
// step, a change by hand, a step back) by running the same clocks again on a
// copy of the machine. Only the newest points the history keeps are taken;
// the clocks before them run again without points.
#include <algorithm>
#include <limits>

#include "machine/run_end.h"
#include "shell/simulator.h"

namespace zk {

namespace {

constexpr std::size_t MaxPendingBatches = 64;

// Takes a point before every ALU clock of the copy, with the marks as they
// are then: in such a run only the RAM's modified flag changes.
class ReplayPoints : public MachineObserver {
public:
    ReplayPoints(MachineHistory& history, const Machine& machine, const HistoryMarks& marks)
        : history_(history), machine_(machine), marks_(marks) {}
    void ramWritten(int /*address*/) override { marks_.ramModified = true; }
    void stepComing(bool withinRun) override { history_.TakePoint(machine_, marks_, withinRun); }

private:
    MachineHistory& history_;
    const Machine& machine_;
    HistoryMarks marks_;
};

}  // namespace

MachineHistory& Simulator::History() {
    TakePendingPoints();
    return history_;
}

void Simulator::stepsComing(const Machine& from, int runMode) {
    if (!history_.Enabled()) return;
    // Short batches (runs polled very often) are not left to pile up: their
    // replay costs about what they cost.
    if (pendingSteps_.size() >= MaxPendingBatches) TakePendingPoints();
    pendingSteps_.push_back({from, Marks(), runMode, 0});
    // The RAM the batch writes is the replay's to record, into its points.
    machine.StopRecording();
}

void Simulator::stepsRan(std::uint64_t aluClocks) {
    if (!history_.Enabled() || pendingSteps_.empty()) return;
    pendingSteps_.back().aluClocks = aluClocks;
    if (aluClocks == 0) pendingSteps_.pop_back();
    if (pendingSteps_.empty()) {
        history_.Follow(machine);
        return;
    }
    editSpot_ = {};
    // A batch whose points the newer batches would all push out is not needed,
    // nor is any point before it.
    std::uint64_t newer = 0;
    for (std::size_t i = 1; i < pendingSteps_.size(); ++i) newer += pendingSteps_[i].aluClocks;
    while (pendingSteps_.size() > 1 && newer >= history_.MaxPoints()) {
        pendingSteps_.erase(pendingSteps_.begin());
        newer -= pendingSteps_.front().aluClocks;
        pendingPushOut_ = true;
    }
    // The menu item steps back now, if this batch holds the only points.
    if (pendingSteps_.size() == 1 && history_.Empty()) host_.controlsChanged();
}

void Simulator::TakePendingPoints() {
    if (pendingSteps_.empty()) return;
    std::uint64_t total = 0;
    for (const PendingSteps& s : pendingSteps_) total += s.aluClocks;
    // Points older than the newest the history keeps would be dropped again,
    // and with them every point before them.
    std::uint64_t unpointed = total > history_.MaxPoints() ? total - history_.MaxPoints() : 0;
    if (unpointed > 0 || pendingPushOut_) history_.Clear();
    for (const PendingSteps& s : pendingSteps_) {
        // These clocks went on in the run, so they go on again here under the
        // same run mode, with no breakpoint and no bound that ended them.
        const RunEnd neverEnds{s.runMode, nullptr, std::numeric_limits<std::uint64_t>::max()};
        Machine copy = s.from;
        ReplayPoints replay(history_, copy, s.marks);
        copy.Attach(replay);
        const std::uint64_t skipped = std::min(unpointed, s.aluClocks);
        if (skipped > 0) copy.RunQuietCycles(neverEnds, skipped);
        unpointed -= skipped;
        if (s.aluClocks > skipped) {
            history_.Follow(copy);
            copy.RunQuietCycles(neverEnds, s.aluClocks - skipped, &replay);
        }
    }
    pendingSteps_.clear();
    pendingPushOut_ = false;
    history_.Follow(machine);
}

}  // namespace zk
