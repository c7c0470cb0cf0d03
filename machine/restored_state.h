#pragma once
// What a step back restored, for each part to show its own part of it.
#include <bitset>

namespace zk {

// What a state shows besides the machine: the store grid's current cell, the
// RAM grid's current cell ({-1, -1}: none) and the two modified flags.
struct HistoryMarks {
    int mpsCol = -1;
    int mpsRow = -1;
    int ramCol = -1;
    int ramRow = -1;
    bool mpsModified = false;
    bool ramModified = false;
    bool operator==(const HistoryMarks&) const = default;
};

// The RAM bytes and store rows a step back wrote, for the views to show them.
struct RestoredParts {
    std::bitset<256> ram;
    std::bitset<256> rows;
};

// A step back as the parts see it: the marks and parts restored, and the
// register field typed into before it (-1: none), which shows its value
// selected.
struct RestoredState {
    const HistoryMarks& marks;
    const RestoredParts& parts;
    int typedReg = -1;
};

// A part that shows the state a step back restored (the machine holds it
// already): every part shows what it shows of the machine anew, whatever a
// fast run left unshown.
class RestoreListener {
public:
    virtual void stateRestored(const RestoredState& state) = 0;

protected:
    ~RestoreListener() = default;
};

}  // namespace zk
