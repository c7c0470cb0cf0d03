#include "machine/simulator.h"

#include "machine/hex.h"
#include "machine/texts.h"

namespace zk {

Simulator::Simulator(Host& host) : host_(host) {
    RegFields[AL].readOnly = true;
    // The designed states; start-up applies the real ones through the handlers.
    BuTakt.caption = text::ClockCaption;
    BuStopp.caption = text::StopCaption;
    BuStopp.hint = text::StopHint;
    BuStopp.visible = false;
    RaTor.caption = text::GateControlCaption;
    RaTor.items.assign(text::GateControlItems.begin(), text::GateControlItems.end());
    RaTakt.caption = text::AutoGatesCaption;
    RaTakt.items.assign(text::RunModeItems.begin(), text::RunModeItems.end());
    RaTakt.columns = 2;
    RaTakt.itemIndex = CycleRun;
    TrZeit.position = 1;
    LaZeit = "0";
    RaRam.caption = text::RamViewCaption;
    RaRam.items.assign(text::RamViewItems.begin(), text::RamViewItems.end());
    for (int g = 0; g < GateCount; ++g)
        GateButtons[g].leftPointing = (LeftPointingGates & GateBit[g]) != 0;
}

void Simulator::FormCreate() {
    HintsShown = true;
    AutoGates = false;
    RaRam.itemIndex = 0;
    ClearRam();
    ClearMps();
    ShowGates = ShowCursors = ShowRegisters = true;
    for (int g = 0; g < GateCount; ++g) {
        GateConflicts[g] = ConflictTable[g];
        // Opening and closing once gives every button its closed glyph and hint.
        SetGate(g, true);
        SetGate(g, false);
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

void Simulator::WriteRam(int address, int value) {
    address &= 0xFF;
    Ram[address] = static_cast<std::uint8_t>(value & 0xFF);
    RamModified = true;
    ShowRamByte(address, Ram[address]);
}

}  // namespace zk
