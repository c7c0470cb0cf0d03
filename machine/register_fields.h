#pragma once
// The seven register fields EdAX .. EdAL and the sign panel: typing into a
// field updates its register at once, leaving a field normalises it, the sign
// panel follows AX and the RAM cursor follows AR. The clock engine writes the
// fields as typing would, so the same change handlers run.
#include <array>
#include <string>

#include "machine/controls.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "machine/machine_observer.h"

namespace zk {

class RegisterFields {
public:
    // The RAM cursor is moved through observer (ramAddressed).
    RegisterFields(Machine& machine, MachineObserver& observer, Host& host);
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

private:
    // The sign panel shows the sign of AX.
    void ShowSign();

    Machine& machine_;
    MachineObserver& observer_;
    Host& host_;
};

}  // namespace zk
