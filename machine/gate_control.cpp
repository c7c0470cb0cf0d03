// Opening and closing gates, the gate buttons, and the conflict rules.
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

void Simulator::SetGate(int gate, bool open) {
    if (open)
        OpenGates |= GateBit[gate];
    else
        OpenGates &= GateBitOff[gate];
    if (GateOpen[gate] == open) return;
    if (ShowGates) ShowGateState(gate, open);
    GateOpen[gate] = open;
    if (ConflictFree) {
        // Gate F is never enabled by hand; open gates keep their enabled button.
        for (int k = 0; k < GF; ++k) {
            if (GateOpen[k]) continue;
            bool enable = (GateConflicts[k] & OpenGates) == 0;
            if (GateButtons[k].enabled != enable) {
                GateButtons[k].enabled = enable;
                host_.gateButtonChanged(k);
            }
        }
    }
}

void Simulator::TorClick(int tag) {
    SelectRaTor(1);
    if (tag < 0 || tag >= GF) return;
    if (GateOpen[tag])
        SetGate(tag, false);
    else if ((GateConflicts[tag] & OpenGates) == 0)
        SetGate(tag, true);
}

void Simulator::SetMpsGate(int gate, int row, bool set) {
    if (set)
        MpsGates[row] |= GateBit[gate];
    else
        MpsGates[row] &= GateBitOff[gate];
    ShowGateMark(gate, row, set);
    MpsModified = true;
}

bool Simulator::CheckGateConflict(int gate, int row) {
    const GateSet clash = GateConflicts[gate] & MpsGates[row];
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
    ConflictFree = !AutoGates && Menu.konfl;
    host_.controlsChanged();
}

void Simulator::CloseOddGates() {
    for (int g = G1; g < GateCount; g += 2)
        if (GateOpen[g]) SetGate(g, false);
}

void Simulator::CloseAllGates() {
    for (int g = 0; g < GateCount; ++g)
        if (GateOpen[g]) SetGate(g, false);
}

}  // namespace zk
