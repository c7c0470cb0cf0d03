// The gate buttons, working gates by hand, and the conflict rules.
#include "machine/simulator.h"
#include "machine/texts.h"

namespace zk {

void Simulator::ShowGateState(int gate, bool open) {
    GateButtonState& b = GateButtons[gate];
    b.open = open;
    b.hint = open ? text::GateCloseHint : text::GateOpenHint;
    host_.gateButtonChanged(gate);
    if (gate == GD) {
        ShPlusVisible = !open;
        host_.aluSignChanged();
    }
}

void Simulator::EnableConflictFreeGates() {
    // Gate F is never enabled by hand; open gates keep their enabled button.
    for (int k = 0; k < GF; ++k) {
        if (machine.GateOpen[k]) continue;
        const bool enable = (machine.GateConflicts[k] & machine.OpenGates) == 0;
        if (GateButtons[k].enabled != enable) {
            GateButtons[k].enabled = enable;
            host_.gateButtonChanged(k);
        }
    }
}

void Simulator::TorClick(int tag) {
    // A point unless the click changes nothing: the control is manual already
    // and the gate can neither close nor open.
    const bool gateMoves = tag >= 0 && tag < GF &&
                           (machine.GateOpen[tag] || (machine.GateConflicts[tag] & machine.OpenGates) == 0);
    if (gateMoves || RaTor.itemIndex != 1) TakeEditPoint();
    SelectRaTor(1);
    if (tag < 0 || tag >= GF) return;
    if (machine.GateOpen[tag])
        machine.SetGate(tag, false);
    else if ((machine.GateConflicts[tag] & machine.OpenGates) == 0)
        machine.SetGate(tag, true);
}

bool Simulator::CheckGateConflict(int gate, int row) {
    const GateSet clash = machine.GateConflicts[gate] & machine.Mps[row].Gates;
    if (clash == 0) return false;
    const char* reason = text::BecauseBus;
    if (clash & GateBit[GF])
        reason = text::BecauseF;
    else if (gate == GB || gate == GC || gate == GF)
        reason = text::BecauseOther;
    else if (clash & (GateBit[GB] | GateBit[GC]))
        reason = text::BecauseRam;
    host_.message(std::string("Tor ") + GateDigit(gate) + text::CannotOpen + reason);
    return true;
}

void Simulator::MeKonflClick() {
    Menu.konfl = !Menu.konfl;
    machine.ConflictFree = !machine.AutoGates && Menu.konfl;
    host_.controlsChanged();
}

}  // namespace zk
