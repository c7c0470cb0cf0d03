// The core's history: taking points before clock steps and changes by hand,
// and stepping back to the latest point with everything shown idle.
#include "shell/simulator.h"

namespace zk {

void Simulator::TakePoint(bool withinRun) {
    TakePendingPoints();
    const bool wasEmpty = history_.Empty();
    history_.TakePoint(machine, Marks(), withinRun);
    MarkProtocol();
    editSpot_ = {};
    // The menu item is enabled exactly while there is a point.
    if (wasEmpty && !history_.Empty()) host_.controlsChanged();
}

void Simulator::stepComing(bool withinRun) {
    if (history_.Enabled()) TakePoint(withinRun);
}

void Simulator::changeComing(const EditSpot& spot) {
    // A store cell typed into changes its row in place, without the machine's
    // notification; the text of the store is made anew when next read.
    if (spot.place == EditPlace::StoreCell) storeText.StoreChanged();
    // Further keystrokes into the place being edited belong to its point.
    if (spot.place != EditPlace::None && spot == editSpot_ && CanStepBack()) return;
    TakePoint();
    editSpot_ = spot;
}

void Simulator::ClearHistory() {
    // The lines of batches run before are kept, though their points go.
    if (protocol.Enabled()) TakePendingPoints();
    const bool wasEmpty = !CanStepBack();
    pendingSteps_.clear();
    pendingPushOut_ = false;
    history_.Follow(machine);
    history_.Clear();
    protocolMarks_.clear();
    eventsAfterPending_.clear();
    droppedCycles_ = 0;
    editSpot_ = {};
    if (!wasEmpty) host_.controlsChanged();
}

void Simulator::stepBackAsked() {
    TakePendingPoints();
    HistoryMarks marks = Marks();
    RestoredParts parts;
    if (!history_.StepBack(machine, marks, &parts)) return;
    // The lines made after the point go with it.
    if (!protocolMarks_.empty()) {
        protocol.Truncate(protocolMarks_.back());
        protocolMarks_.pop_back();
    }
    // The field typed into shows its restored value selected.
    const int typedReg = editSpot_.place == EditPlace::Register ? editSpot_.col : -1;
    editSpot_ = {};
    ShowRestoredState(marks, parts, typedReg);
}

void Simulator::ShowRestoredState(const HistoryMarks& marks, const RestoredParts& parts, int typedReg) {
    run.ShowIdle();

    // Every button shows its gate, whatever a fast run left unshown.
    for (int g = 0; g < GateCount; ++g) gates.ShowGateState(g, machine.GateOpen[g]);
    if (machine.ConflictFree) gates.GateChanged(GF, machine.GateOpen[GF]);

    for (int r = 0; r < 256; ++r) {
        if (!parts.rows[r]) continue;
        for (int g = 0; g < GateCount; ++g) store.ShowGateMark(g, r, machine.MpsGate(g, r));
        store.MpsCellWritten(MpsGridModel::CommentCol, r + 1);
        store.MpsCellWritten(MpsGridModel::FaCol, r + 1);
    }
    // The assembler texts come from the store's comments: a changed row
    // rebuilds the view; otherwise only the restored bytes are shown anew.
    if (ram.RamAsmView && parts.rows.any()) {
        ram.ShowRamView();
    } else {
        for (int a = 0; a < 256; ++a)
            if (parts.ram[a]) ram.ShowRamByte(a, machine.Ram[a]);
    }

    fields.ShowRestoredValues(typedReg);

    // The current cells as they were; a cell of a view no longer shown stays.
    if ((marks.mpsCol < 0 && marks.mpsRow < 0) || MpsGridModel::IsBodyCell(marks.mpsCol, marks.mpsRow))
        store.GrMpsSelectCell(marks.mpsCol, marks.mpsRow);
    if (ram.GrRam.IsBodyCell(marks.ramCol, marks.ramRow)) ram.GrRamSelectCell(marks.ramCol, marks.ramRow);
    // A run that stands before its next row shows it as a stopped run does:
    // that row current, the RAM cursor at AR.
    if (machine.ResumeRow && machine.AutoGates) {
        store.SetMpsCurrentRow(machine.MicroAddr);
        ram.MoveRamCursor(machine.Regs[AR]);
    }
    if (parts.rows.any()) storeText.StoreChanged();
    storeText.CurrentRowMoved();

    files.MpsModified = marks.mpsModified;
    files.RamModified = marks.ramModified;
    files.UpdateTitle();
    host_.repaintDataPath();
    host_.controlsChanged();
}

}  // namespace zk
