// The gate buttons, working gates by hand, and the conflict rules.
#include "machine/simulator.h"
#include "machine/text_template.h"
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
    const char* message = text::GateBlockedByBus;
    if (clash & GateBit[GF])
        message = text::GateBlockedByF;
    else if (gate == GB || gate == GC || gate == GF)
        message = text::GateBlockedByOther;
    else if (clash & (GateBit[GB] | GateBit[GC]))
        message = text::GateBlockedByRam;
    host_.message(FillText(message, {std::string(1, GateDigit(gate))}));
    return true;
}

void Simulator::MeKonflClick() {
    Menu.konfl = !Menu.konfl;
    machine.ConflictFree = !machine.AutoGates && Menu.konfl;
    host_.controlsChanged();
}

}  // namespace zk
