#pragma once
// What a Machine tells about its changes. The store editor, the RAM editor,
// the register fields and the window follow the machine through it; every
// notification has an empty default. The run notifications come only while
// the machine's Show flags ask for them, so a run at the fastest speeds
// calls none. The parts of the core beside the machine (run control,
// register fields) reach the editors through the same interface.
#include <cstdint>

namespace zk {

class Machine;  // machine/machine.h

// Where a change typed by hand goes: a register field, a store or RAM cell.
// Keystrokes into one place are one point of the history until the place is
// left or another point is taken.
enum class EditPlace { None, Register, StoreCell, RamCell };
struct EditSpot {
    EditPlace place = EditPlace::None;
    int col = 0;
    int row = 0;
    bool operator==(const EditSpot&) const = default;
};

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

    // A gate opened or closed, while ShowGates or ConflictFree holds.
    virtual void gateChanged(int /*gate*/, bool /*open*/) {}

    // A run, as far as the Show flags ask.
    virtual void currentRowMoved(int /*microAddr*/) {}  // ShowCursors: the row about to run
    virtual void ramAddressed(int /*address*/) {}       // ShowCursors: AR after a bus clock
    virtual void drawEvenTransfers(bool /*active*/) {}  // ShowGates
    virtual void drawOddTransfers(bool /*active*/) {}   // ShowGates
    virtual void aluComputed() {}                       // ShowRegisters: AL after an ALU clock
    virtual void registersLoaded() {}                   // ShowRegisters: after a bus clock
    // A register field shows its register anew (a clock, a typed value, a step back).
    virtual void registerShown(int /*reg*/) {}
    // Every clock, whatever the Show flags (the protocol's lines), with the
    // machine as it stands before the clock; a batched run tells them only
    // to the observer of its replay.
    virtual void aluClockComing() {}
    virtual void busClockComing() {}

    // The gate control selector switches to automatic or manual control: first
    // the grids stop showing their cell editors permanently, later the store
    // grid's current cell goes to row 00 (automatic) or away (manual).
    virtual void gateControlChanging(bool /*automatic*/) {}
    virtual void gateControlApplied(bool /*automatic*/) {}

    // The history's points, from the parts that drive the machine.
    // A clock step is about to run: a press's first, or one within a run
    // (between two of its cycles).
    virtual void stepComing(bool /*withinRun*/) {}
    virtual void changeComing(const EditSpot& /*spot*/) {}  // a change by hand
    virtual void editEnded() {}                          // the place typed into was left
    virtual void stepBackAsked() {}                      // "Schritt zurück", any run stopped
    // A batch of clock steps of a run in runMode that takes no points is about
    // to run from the state `from`; then it ran that many ALU clocks, each of
    // which would have taken a point before it.
    virtual void stepsComing(const Machine& /*from*/, int /*runMode*/) {}
    virtual void stepsRan(std::uint64_t /*aluClocks*/) {}
    virtual void fileLoaded() {}  // a load changed the machine: there is no stepping back before it
    // A run ended by Stop, or stopped at a breakpoint (the run control's
    // LastBreak says where); ClearRegister done.
    virtual void runStopped(bool /*atBreak*/) {}
    virtual void registersCleared() {}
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
