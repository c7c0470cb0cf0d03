// The history's points before clock steps and changes by hand, stepping back
// to the latest point, and the protocol's lines in the history's order.
#include "shell/step_history.h"

namespace zk {

StepHistory::StepHistory(Machine& machine, Protocol& protocol, const StoreEditor& store, const RamEditor& ram,
                         const FileCommands& files, Host& host)
    : machine_(machine), protocol_(protocol), store_(store), ram_(ram), files_(files), host_(host) {}

HistoryMarks StepHistory::Marks() const {
    return {store_.GrMps.Current.col, store_.GrMps.Current.row, ram_.GrRam.Current.col, ram_.GrRam.Current.row,
            files_.MpsModified,       files_.RamModified};
}

void StepHistory::TakePoint(bool withinRun) {
    TakePendingPoints();
    const bool wasEmpty = history_.Empty();
    history_.TakePoint(machine_, Marks(), withinRun);
    MarkProtocol();
    editSpot_ = {};
    // The menu item is enabled exactly while there is a point.
    if (wasEmpty && !history_.Empty()) host_.controlsChanged();
}

void StepHistory::stepComing(bool withinRun) {
    if (history_.Enabled()) TakePoint(withinRun);
}

void StepHistory::changeComing(const EditSpot& spot) {
    // Further keystrokes into the place being edited belong to its point.
    if (spot.place != EditPlace::None && spot == editSpot_ && CanStepBack()) return;
    TakePoint();
    editSpot_ = spot;
}

void StepHistory::Clear() {
    // The lines of batches run before are kept, though their points go.
    if (protocol_.Enabled()) TakePendingPoints();
    const bool wasEmpty = !CanStepBack();
    pendingSteps_.clear();
    pendingPushOut_ = false;
    recording_ = true;
    history_.Clear();
    protocolMarks_.clear();
    eventsAfterPending_.clear();
    droppedCycles_ = 0;
    editSpot_ = {};
    if (!wasEmpty) host_.controlsChanged();
}

void StepHistory::stepBackAsked() {
    TakePendingPoints();
    HistoryMarks marks = Marks();
    RestoredParts parts;
    if (!history_.StepBack(machine_, marks, &parts)) return;
    // The lines made after the point go with it.
    if (!protocolMarks_.empty()) {
        protocol_.Truncate(protocolMarks_.back());
        protocolMarks_.pop_back();
    }
    // The field typed into shows its restored value selected.
    const int typedReg = editSpot_.place == EditPlace::Register ? editSpot_.col : -1;
    editSpot_ = {};
    const RestoredState state{marks, parts, typedReg};
    for (RestoreListener* part : Showing) part->stateRestored(state);
    host_.controlsChanged();
}

// ---- The protocol ----

const Protocol& StepHistory::Lines() {
    TakePendingPoints();
    return protocol_;
}

void StepHistory::ClockComing(bool bus, bool phaseStep) {
    if (!protocol_.Enabled()) return;
    // A clock after batches whose lines are not made yet (no point was
    // taken before it: the history is off) makes them first.
    TakePendingPoints();
    if (bus)
        protocol_.BusClockComing(machine_, phaseStep);
    else
        protocol_.AluClockComing(machine_, phaseStep);
}

void StepHistory::AddEventLine(const ProtocolRecord& r) {
    if (!protocol_.Enabled()) return;
    // The end of a batched run is not worth its replay: its line waits.
    if (pendingSteps_.empty())
        protocol_.Add(r);
    else
        eventsAfterPending_.push_back(r);
}

void StepHistory::MarkProtocol() {
    if (!history_.Enabled()) return;
    protocolMarks_.push_back(protocol_.Total());
    while (protocolMarks_.size() > history_.Size()) protocolMarks_.pop_front();
}

}  // namespace zk
