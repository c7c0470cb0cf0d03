#pragma once
// The seven register fields EdAX .. EdAL and the sign panel: typing into a
// field updates its register at once, leaving a field normalises it, the sign
// panel follows AX and the RAM cursor follows AR. The clock engine writes the
// fields as typing would, so the same change handlers run.
#include <array>
#include <string>

#include "machine/controls.h"
#include "machine/host.h"
#include "machine/history_points.h"
#include "machine/machine.h"
#include "machine/restored_state.h"

namespace zk {

// What the register fields tell the parts beside them.
class FieldEvents {
public:
    virtual ~FieldEvents() = default;
    // A field shows its register anew (a clock, a typed value, a step back).
    virtual void registerShown(int /*reg*/) {}
    // A value typed into AR, while the cursors are shown: the RAM cursor follows.
    virtual void addressTyped(int /*address*/) {}
};

class RegisterFields final : public RestoreListener {
public:
    // The RAM cursor is moved through events (addressTyped); typing takes the
    // history's points through points.
    RegisterFields(Machine& machine, FieldEvents& events, HistoryPoints& points, Host& host);
    RegisterFields(const RegisterFields&) = delete;
    RegisterFields& operator=(const RegisterFields&) = delete;

    std::array<EditFieldState, RegCount> RegFields;
    std::string PaSignF = "0";

    // Writes a field's text; when the text changes the field's change handler runs.
    void SetFieldText(int reg, const std::string& text);
    // The user typed: the field converts letters to upper case and holds at most 2.
    void EdRegTyped(int reg, const std::string& text);
    void EdRegEnter(int reg);
    void EdRegExit(int reg);
    void EdRegChange(int reg);
    void EdAXChange();
    void EdARChange();
    // Every field shows its register.
    void RefreshRegisterFields();
    // After a step back: every field shows its register, the one typed into
    // (typedReg, or -1) with the whole text selected, so that digits typed
    // next replace it; the sign panel shows AX.
    void ShowRestoredValues(int typedReg);
    void stateRestored(const RestoredState& state) override { ShowRestoredValues(state.typedReg); }

private:
    // The sign panel shows the sign of AX.
    void ShowSign();

    Machine& machine_;
    FieldEvents& events_;
    HistoryPoints& points_;
    Host& host_;
};

}  // namespace zk
