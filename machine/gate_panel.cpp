// The gate buttons, working gates by hand, and the conflict rules.
#include "machine/gate_panel.h"
#include "machine/texts.h"

namespace zk {

GatePanel::GatePanel(Machine& machine, Host& host) : machine_(machine), host_(host) {
    for (int g = 0; g < GateCount; ++g)
        GateButtons[g].leftPointing = (LeftPointingGates & GateBit[g]) != 0;
}

// The conflict rule is applied even while the gates are not shown, because one gate's move can
// change which other buttons are enabled.
void GatePanel::GateChanged(int gate, bool open) {
    if (machine_.ShowGates) ShowGateState(gate, open);
    if (machine_.ConflictFree) EnableConflictFreeGates();
}

void GatePanel::stateRestored(const RestoredState& /*state*/) {
    for (int g = 0; g < GateCount; ++g) ShowGateState(g, machine_.GateOpen[g]);
    // The loop has already shown gate F; this call is needed for the enabled flags, which follow
    // the restored open gates.
    if (machine_.ConflictFree) GateChanged(GF, machine_.GateOpen[GF]);
}

void GatePanel::ShowGateState(int gate, bool open) {
    GateButtonState& b = GateButtons[gate];
    b.open = open;
    b.hint = open ? text::GateCloseHint : text::GateOpenHint;
    host_.gateButtonChanged(gate);
    // Gate D makes the ALU subtract, so opening it turns the plus into a minus.
    if (gate == GD) {
        ShPlusVisible = !open;
        host_.aluSignChanged();
    }
}

void GatePanel::SetEnabled(int gate, bool enabled) {
    GateButtons[gate].enabled = enabled;
    host_.gateButtonChanged(gate);
}

void GatePanel::EnableConflictFreeGates() {
    // Gate F is never enabled by hand; open gates keep their enabled button.
    for (int k = 0; k < GF; ++k) {
        if (machine_.GateOpen[k]) continue;
        // By ConflictTable, open gate 1 (0x0002) disables gate 3 (0x9822) but not gate 0 (0x9800).
        const bool enable = (machine_.GateConflicts[k] & machine_.OpenGates) == 0;
        if (GateButtons[k].enabled != enable) {
            GateButtons[k].enabled = enable;
            host_.gateButtonChanged(k);
        }
    }
}

void GatePanel::WorkGate(int tag) {
    if (tag < 0 || tag >= GF) return;
    // Closing needs no conflict check; a click that would open a clashing gate does nothing.
    if (machine_.GateOpen[tag])
        machine_.SetGate(tag, false);
    else if ((machine_.GateConflicts[tag] & machine_.OpenGates) == 0)
        machine_.SetGate(tag, true);
}

bool GatePanel::CheckGateConflict(int gate, int row) {
    // Tested against the gates stored in the row, not those open in the machine.
    const GateSet clash = machine_.GateConflicts[gate] & machine_.Mps[row].Gates;
    if (clash == 0) return false;
    // The order decides when several reasons apply: gate 3 in a row holding C and F is blamed on
    // F, and only a clash between sources such as 3 and 1 keeps this default.
    const char* message = text::GateBlockedByBus;
    if (clash & GateBit[GF])
        message = text::GateBlockedByF;
    else if (gate == GB || gate == GC || gate == GF)
        message = text::GateBlockedByOther;
    else if (clash & (GateBit[GB] | GateBit[GC]))
        message = text::GateBlockedByRam;
    host_.message({message, {std::string(1, GateDigit(gate))}});
    return true;
}

void GatePanel::MeKonflClick() {
    Konfl = !Konfl;
    // The mark can be flipped at any time, but the rule holds only under manual control.
    machine_.ConflictFree = !machine_.AutoGates && Konfl;
    host_.controlsChanged();
}

}  // namespace zk
