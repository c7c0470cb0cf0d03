#pragma once
// The history for stepping back, as a part of its own: it owns the machine's
// MachineHistory and the batches of runs whose points are not taken yet, hears
// the history's points from the parts that drive the machine, cuts the
// protocol back with a step back, and after one lets every part show its own
// restored state. The protocol's lines come in order through it, since the
// lines of a batch are made when the batch is replayed.
#include <cstdint>
#include <deque>
#include <vector>

#include "editors/ram_editor.h"
#include "editors/store_editor.h"
#include "files/file_commands.h"
#include "machine/history_points.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "machine/machine_history.h"
#include "machine/protocol.h"
#include "machine/restored_state.h"

namespace zk {

class StepHistory final : public HistoryPoints {
public:
    // The marks come from the grids' current cells and the files' flags.
    StepHistory(Machine& machine, Protocol& protocol, const StoreEditor& store, const RamEditor& ram,
                const FileCommands& files, Host& host);
    StepHistory(const StepHistory&) = delete;
    StepHistory& operator=(const StepHistory&) = delete;

    // The parts that show the state a step back restored, in this order.
    std::vector<RestoreListener*> Showing;

    // A point before every clock step and every change by hand; loading a
    // file starts a new history. The points of batched runs are taken here
    // first, so what it gives is complete.
    MachineHistory& Points();
    bool CanStepBack() const { return !history_.Empty() || !pendingSteps_.empty(); }
    // The marks of the state shown now (current cells, modified flags).
    HistoryMarks Marks() const;
    // A new history, as after loading a file.
    void Clear();

    // The machine's RAM and store writes, recorded into the open point
    // except while a batch runs (its replay records them).
    void RamChanging(int address, std::uint8_t old) {
        if (recording_) history_.RamChanging(address, old);
    }
    void RowChanging(int row, const MpsRow& old) {
        if (recording_) history_.RowChanging(row, old);
    }

    // ---- The protocol's lines in order ----
    // The protocol with every line made, also those of batched runs.
    const Protocol& Lines();
    // A clock's line, after the lines of the batches before it.
    void ClockComing(bool bus, bool phaseStep);
    // An event's line, after the lines of the batches not replayed yet.
    void AddEventLine(const ProtocolRecord& record);

    // ---- The points, as the parts announce them ----
    void stepComing(bool withinRun) override;
    void changeComing(const EditSpot& spot) override;
    void editEnded() override { editSpot_ = {}; }
    void stepBackAsked() override;
    void stepsComing(const Machine& from, int runMode) override;
    void stepsRan(std::uint64_t aluClocks) override;

private:
    void TakePoint(bool withinRun = false);
    EditSpot editSpot_;  // the place typed changes go to

    // The protocol's length at each point of the history, oldest first: a
    // step back cuts the lines made after its point.
    std::deque<std::uint64_t> protocolMarks_;
    void MarkProtocol();
    std::vector<ProtocolRecord> eventsAfterPending_;
    void AddEventsAfterPending();

    // Batches of a run that took no points yet: where each began, with the
    // marks then, and how many ALU clocks it ran (shell/pending_points.cpp).
    struct PendingSteps {
        Machine from;
        HistoryMarks marks;
        int runMode = HaltRun;
        std::uint64_t aluClocks = 0;
        bool busAfter = false;  // the run ended in it, after the bus clock of its last cycle
    };
    std::vector<PendingSteps> pendingSteps_;
    // The points before the pending batches would all be pushed out by theirs.
    bool pendingPushOut_ = false;
    std::uint64_t droppedCycles_ = 0;  // of pending batches pushed out
    void TakePendingPoints();

    MachineHistory history_;
    bool recording_ = true;
    Machine& machine_;
    Protocol& protocol_;
    const StoreEditor& store_;
    const RamEditor& ram_;
    const FileCommands& files_;
    Host& host_;
};

}  // namespace zk
