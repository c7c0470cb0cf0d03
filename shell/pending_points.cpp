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
#include "shell/step_history.h"

namespace zk {

namespace {

constexpr std::size_t MaxPendingBatches = 64;

// Takes a point before every ALU clock of the copy, with the marks as they
// are then (in such a run only the RAM's modified flag changes), records the
// copy's RAM writes into the open point once it records, and makes the
// protocol's lines of its clocks.
class ReplayPoints : public MachineObserver {
public:
    ReplayPoints(MachineHistory& history, Protocol& protocol, std::deque<std::uint64_t>& protocolMarks,
                 const Machine& machine, const HistoryMarks& marks)
        : history_(history), protocol_(protocol), protocolMarks_(protocolMarks), machine_(machine), marks_(marks) {}
    void ramWritten(int /*address*/) override { marks_.ramModified = true; }
    void ramChanging(int address, std::uint8_t old) override {
        if (recording) history_.RamChanging(address, old);
    }
    // A batch takes no store row.
    void aluClockComing() override {
        if (history_.Enabled()) {
            history_.TakePoint(machine_, marks_, true);
            protocolMarks_.push_back(protocol_.Total());
            while (protocolMarks_.size() > history_.Size()) protocolMarks_.pop_front();
        }
        protocol_.AluClockComing(machine_, false);
    }
    void busClockComing() override { protocol_.BusClockComing(machine_, false); }
    bool recording = false;

private:
    MachineHistory& history_;
    Protocol& protocol_;
    std::deque<std::uint64_t>& protocolMarks_;
    const Machine& machine_;
    HistoryMarks marks_;
};

}  // namespace

MachineHistory& StepHistory::Points() {
    TakePendingPoints();
    return history_;
}

void StepHistory::stepsComing(const Machine& from, int runMode) {
    if (!history_.Enabled() && !protocol_.Enabled()) return;
    // Short batches (runs polled very often) are not left to pile up: their
    // replay costs about what they cost.
    if (pendingSteps_.size() >= MaxPendingBatches) TakePendingPoints();
    pendingSteps_.push_back({from, Marks(), runMode, 0, false});
    // The RAM the batch writes is the replay's to record, into its points.
    recording_ = false;
}

void StepHistory::stepsRan(std::uint64_t aluClocks) {
    if (pendingSteps_.empty()) return;
    // A batch ends after a bus clock when the run ended in it.
    const bool busAfter = !machine_.BusPhaseNext;
    if (aluClocks == 0) {
        // Only the bus clock of the cycle before the batch ran: its line is
        // the batch before's, or the last one made.
        const Machine before = std::move(pendingSteps_.back().from);
        pendingSteps_.pop_back();
        if (busAfter && !pendingSteps_.empty())
            pendingSteps_.back().busAfter = true;
        else if (busAfter)
            protocol_.BusClockComing(before, false);
    } else {
        pendingSteps_.back().aluClocks = aluClocks;
        pendingSteps_.back().busAfter = busAfter;
    }
    if (pendingSteps_.empty()) {
        AddEventsAfterPending();
        recording_ = true;
        return;
    }
    editSpot_ = {};
    // A batch whose points the newer batches would all push out is not needed,
    // nor is any point before it.
    std::uint64_t newer = 0;
    for (std::size_t i = 1; i < pendingSteps_.size(); ++i) newer += pendingSteps_[i].aluClocks;
    while (pendingSteps_.size() > 1 && newer >= history_.MaxPoints()) {
        droppedCycles_ += pendingSteps_.front().aluClocks;
        pendingSteps_.erase(pendingSteps_.begin());
        newer -= pendingSteps_.front().aluClocks;
        pendingPushOut_ = true;
    }
    // The menu item steps back now, if this batch holds the only points.
    if (pendingSteps_.size() == 1 && history_.Empty()) host_.controlsChanged();
}

void StepHistory::AddEventsAfterPending() {
    for (const ProtocolRecord& r : eventsAfterPending_) protocol_.Add(r);
    eventsAfterPending_.clear();
}

void StepHistory::TakePendingPoints() {
    if (pendingSteps_.empty()) {
        AddEventsAfterPending();
        return;
    }
    std::uint64_t total = 0;
    for (const PendingSteps& s : pendingSteps_) total += s.aluClocks;
    // Points older than the newest the history keeps would be dropped again,
    // and with them every point before them.
    std::uint64_t unpointed = total > history_.MaxPoints() ? total - history_.MaxPoints() : 0;
    if (unpointed > 0 || pendingPushOut_) {
        history_.Clear();
        protocolMarks_.clear();
    }
    if (unpointed + droppedCycles_ > 0) {
        ProtocolRecord skipped;
        skipped.kind = ProtocolRecord::Kind::Skipped;
        skipped.cycle = unpointed + droppedCycles_;
        protocol_.Add(skipped);
    }
    for (const PendingSteps& s : pendingSteps_) {
        // These clocks went on in the run, so they go on again here under the
        // same run mode, with no breakpoint and no bound that ended them.
        const RunEnd neverEnds{s.runMode, nullptr, std::numeric_limits<std::uint64_t>::max()};
        Machine copy = s.from;
        ReplayPoints replay(history_, protocol_, protocolMarks_, copy, s.marks);
        copy.Attach(replay);
        const std::uint64_t skipped = std::min(unpointed, s.aluClocks);
        if (skipped > 0) copy.RunQuietCycles(neverEnds, skipped);
        unpointed -= skipped;
        if (s.aluClocks > skipped) {
            replay.recording = true;
            copy.RunQuietCycles(neverEnds, s.aluClocks - skipped, &replay);
        }
        if (s.busAfter) replay.busClockComing();
    }
    pendingSteps_.clear();
    pendingPushOut_ = false;
    droppedCycles_ = 0;
    AddEventsAfterPending();
    recording_ = true;
}

}  // namespace zk
