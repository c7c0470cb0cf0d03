// The protocol's lines as the core makes them: the clocks and events of the
// machine and the run control, in order also when batches of a run are
// replayed later (shell/pending_points.cpp), and cut back by a step back.
#include "shell/simulator.h"

namespace zk {

const Protocol& Simulator::Lines() {
    TakePendingPoints();
    return protocol;
}

void Simulator::aluClockComing() {
    if (!protocol.Enabled()) return;
    // A clock after batches whose lines are not made yet (no point was
    // taken before it: the history is off) makes them first.
    TakePendingPoints();
    protocol.AluClockComing(machine, run.PhaseStepMode);
}

void Simulator::busClockComing() {
    if (!protocol.Enabled()) return;
    TakePendingPoints();
    protocol.BusClockComing(machine, run.PhaseStepMode);
}

void Simulator::runStopped(bool atBreak) {
    ProtocolRecord r;
    r.kind = atBreak ? ProtocolRecord::Kind::Break : ProtocolRecord::Kind::Stop;
    r.atRow = run.LastBreak.kind == BreakStop::Kind::Row;
    r.value = static_cast<std::uint8_t>(run.LastBreak.value);
    AddEventLine(r);
}

void Simulator::registersCleared() { AddEventLine({.kind = ProtocolRecord::Kind::Cleared}); }

void Simulator::fileLoaded() {
    ClearHistory();
    storeText.StoreChanged();
    machine.AluClocks = 0;
    machine.Halted = false;
    AddEventLine({.kind = ProtocolRecord::Kind::Loaded});
    host_.controlsChanged();
}

void Simulator::AddEventLine(const ProtocolRecord& r) {
    if (!protocol.Enabled()) return;
    // The end of a batched run is not worth its replay: its line waits.
    if (pendingSteps_.empty())
        protocol.Add(r);
    else
        eventsAfterPending_.push_back(r);
}

void Simulator::MarkProtocol() {
    if (!history_.Enabled()) return;
    protocolMarks_.push_back(protocol.Total());
    while (protocolMarks_.size() > history_.Size()) protocolMarks_.pop_front();
}

}  // namespace zk
