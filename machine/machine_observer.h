#pragma once
// What a Machine tells about its own changes. The store editor, the RAM
// editor, the register fields, the gate panel, the history and the window
// follow the machine through it; every notification has an empty default.
// The run notifications come only while the machine's Show flags ask for
// them, so a run at the fastest speeds calls none. The other parts of the
// core tell theirs through interfaces of their own (RunEvents,
// FieldEvents, FileEvents, HistoryPoints).
#include <cstdint>

#include "machine/machine_state.h"

namespace zk {

class MachineObserver {
public:
    virtual ~MachineObserver() = default;

    // Memory and store, at every write through the machine's operations.
    virtual void ramWritten(int /*address*/) {}      // WriteRam: the byte's cell shows it
    virtual void ramEntered(int /*address*/) {}      // EnterRam: typed into the grid, shown as typed
    virtual void ramCleared() {}
    virtual void storeGateWritten(int /*row*/, int /*gate*/) {}  // SetMpsGate, also when the bit stays
    virtual void storeCommentWritten(int /*row*/) {}
    virtual void storeFaWritten(int /*row*/) {}
    virtual void storeCleared() {}
    // ChangeMpsRow: a row is about to be changed in place (text being typed
    // into its cell), with no notification of the cell written.
    virtual void storeRowTyped(int /*row*/) {}
    // Before a RAM byte changes or a store row first changes, with what it
    // held: the history records them.
    virtual void ramChanging(int /*address*/, std::uint8_t /*old*/) {}
    virtual void rowChanging(int /*row*/, const MpsRow& /*old*/) {}

    // A gate opened or closed, while ShowGates or ConflictFree holds.
    virtual void gateChanged(int /*gate*/, bool /*open*/) {}

    // A run, as far as the Show flags ask.
    virtual void currentRowMoved(int /*microAddr*/) {}  // ShowCursors: the row about to run
    virtual void ramAddressed(int /*address*/) {}       // ShowCursors: AR after a bus clock
    virtual void drawEvenTransfers(bool /*active*/) {}  // ShowGates
    virtual void drawOddTransfers(bool /*active*/) {}   // ShowGates, and EndAluPhase
    virtual void aluComputed() {}                       // ShowRegisters: AL after an ALU clock
    virtual void registersLoaded() {}                   // ShowRegisters: after a bus clock
    // Every clock, whatever the Show flags (the protocol's lines, the
    // history's points of a replayed batch), with the machine as it stands
    // before the clock; a batched run tells them only to the observer of its
    // replay.
    virtual void aluClockComing() {}
    virtual void busClockComing() {}
};

// The link from a machine to its observer. It belongs to the place a machine
// lives in, not to the machine's value: a copy starts unobserved, an
// assignment keeps the observer the target had, and == does not look at it.
class ObserverLink {
public:
    ObserverLink() = default;
    ObserverLink(const ObserverLink&) noexcept {}
    ObserverLink& operator=(const ObserverLink&) noexcept { return *this; }
    bool operator==(const ObserverLink&) const { return true; }

    void Attach(MachineObserver& observer) { observer_ = &observer; }
    void Detach() { observer_ = &Unobserved(); }
    MachineObserver* operator->() const { return observer_; }

private:
    // Hears nothing: a machine without observer calls this one.
    static MachineObserver& Unobserved() {
        static MachineObserver nobody;
        return nobody;
    }
    MachineObserver* observer_ = &Unobserved();
};

}  // namespace zk
