#include "machine/simulator.h"

#include "machine/hex.h"
#include "machine/texts.h"

namespace zk {

Simulator::Simulator(Host& host) : host_(host) {
    machine.Attach(*this);
    History.Follow(machine);
    RegFields[AL].readOnly = true;
    // The designed states; start-up applies the real ones through the handlers.
    BuTakt.caption = "&Takt";
    BuStopp.caption = "&Stop";
    BuStopp.hint = "Takt weiterschalten";
    BuStopp.visible = false;
    RaTor.caption = "Torsteuerung";
    RaTor.items = {"Automatisch aus MPS", "Manuell"};
    RaTakt.caption = "Tore automatisch";
    RaTakt.items = {"Bus-Takt", "Alu-Takt", "1 Befehl", "bis Halt"};
    RaTakt.columns = 2;
    RaTakt.itemIndex = CycleRun;
    TrZeit.position = 1;
    LaZeit = "0";
    RaRam.caption = "RA&M-Anzeige";
    RaRam.items = {"Daten", "Assembler"};
    for (int g = 0; g < GateCount; ++g)
        GateButtons[g].leftPointing = (LeftPointingGates & GateBit[g]) != 0;
}

void Simulator::FormCreate() {
    HintsShown = true;
    machine.AutoGates = false;
    RaRam.itemIndex = 0;
    ClearRam();
    ClearMps();
    machine.ShowGates = machine.ShowCursors = machine.ShowRegisters = true;
    for (int g = 0; g < GateCount; ++g) {
        machine.GateConflicts[g] = ConflictTable[g];
        // Opening and closing once gives every button its closed glyph and hint.
        machine.SetGate(g, true);
        machine.SetGate(g, false);
    }
    BusLines = 8;
}

bool Simulator::IsBadHex(const std::string& text) {
    if (text.empty() || IsHexNumber(text)) return false;
    host_.message(text::BadInput);
    return true;
}

bool Simulator::IsBadGateMark(const std::string& text) {
    if (text.size() == 1) return false;
    host_.message(text::BadInput);
    return true;
}

bool Simulator::CheckHexInput(const std::string& text, std::string& replacement) {
    if (IsBadHex(text)) {
        replacement = text.substr(0, text.size() - 1);
        return true;
    }
    if (text.size() == 2) {
        replacement = NormalizeHex(text);
        return true;
    }
    return false;
}

bool Simulator::CheckHexCellInput(const std::string& text, std::string& replacement) {
    if (text.size() <= 2) return CheckHexInput(text, replacement);
    host_.message(text::BadInput);
    // One character more than two is removed; a longer paste keeps the valid
    // start of its first two.
    replacement = text.substr(0, 2);
    while (!replacement.empty() && !IsHexNumber(replacement)) replacement.pop_back();
    if (replacement.size() == 2) replacement = NormalizeHex(replacement);
    return true;
}

// ---- The machine's notifications ----

void Simulator::ramWritten(int address) {
    RamModified = true;
    ShowRamByte(address, machine.Ram[address]);
}

void Simulator::ramEntered(int /*address*/) { RamModified = true; }

void Simulator::ramCleared() {
    ShowRamView();
    RamModified = false;
}

void Simulator::storeGateWritten(int row, int gate) {
    ShowGateMark(gate, row, machine.MpsGate(gate, row));
    MpsModified = true;
}

void Simulator::storeCommentWritten(int row) { MpsCellWritten(MpsGridModel::CommentCol, row + 1); }

void Simulator::storeFaWritten(int row) { MpsCellWritten(MpsGridModel::FaCol, row + 1); }

void Simulator::storeCleared() {
    ShowClearedStore();
    MpsModified = false;
}

void Simulator::gateChanged(int gate, bool open) {
    if (machine.ShowGates) ShowGateState(gate, open);
    if (machine.ConflictFree) EnableConflictFreeGates();
}

void Simulator::currentRowMoved(int microAddr) { SetMpsCurrentRow(microAddr); }

void Simulator::ramAddressed(int address) { MoveRamCursor(address); }

void Simulator::drawEvenTransfers(bool active) { host_.drawEvenTransfers(active); }

void Simulator::drawOddTransfers(bool active) { host_.drawOddTransfers(active); }

void Simulator::aluComputed() { SetFieldText(AL, ByteToHex(machine.Regs[AL])); }

void Simulator::registersLoaded() { RefreshRegisterFields(); }

}  // namespace zk
