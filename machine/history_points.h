#pragma once
// The history's points, as the parts that drive the machine announce them:
// the run control (clock steps, batches, "Schritt zurück"), the register
// fields, the grids and the text windows (changes by hand). The history
// (shell/step_history.h) hears them.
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

class HistoryPoints {
public:
    virtual ~HistoryPoints() = default;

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
};

}  // namespace zk
