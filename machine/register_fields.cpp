// The register fields: typing updates the register at once, leaving a field
// normalises it, the sign panel follows AX and the RAM cursor follows AR.
#include <cctype>

#include "machine/hex.h"
#include "machine/simulator.h"

namespace zk {

void Simulator::SetFieldText(int reg, const std::string& text) {
    EditFieldState& f = RegFields[reg];
    if (f.text == text) return;
    f.text = text;
    host_.registerFieldChanged(reg);
    switch (reg) {
        case AX: EdAXChange(); break;
        case AR: EdARChange(); break;
        case AL: break;  // read-only, no change handler
        default: EdRegChange(reg); break;
    }
}

void Simulator::EdRegTyped(int reg, const std::string& text) {
    const EditFieldState& f = RegFields[reg];
    if (f.readOnly) {
        host_.registerFieldChanged(reg);  // the window shows the old text again
        return;
    }
    std::string upper = text.substr(0, static_cast<std::size_t>(f.maxLength));
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper != f.text) TakeEditPoint({EditPlace::Register, reg, 0});
    SetFieldText(reg, upper);
}

void Simulator::EdRegEnter(int reg) {
    EndEdit();
    EditFieldState& f = RegFields[reg];
    f.selStart = 0;
    f.selLength = static_cast<int>(f.text.size());
    host_.fieldSelectionRequested(reg);
}

void Simulator::EdRegExit(int reg) {
    SetFieldText(reg, NormalizeHex(RegFields[reg].text));
    EndEdit();
}

void Simulator::EdRegChange(int reg) {
    std::string replacement;
    if (CheckHexInput(RegFields[reg].text, replacement)) {
        SetFieldText(reg, replacement);
        EditFieldState& f = RegFields[reg];
        f.selStart = static_cast<int>(f.text.size());
        f.selLength = 0;
        host_.fieldSelectionRequested(reg);
    }
    machine.Regs[reg] = HexToByte(RegFields[reg].text) & 0xFF;
}

void Simulator::EdAXChange() {
    EdRegChange(AX);
    PaSignF.assign(1, machine.SignFlag() ? '1' : '0');
    host_.signPanelChanged();
}

void Simulator::EdARChange() {
    EdRegChange(AR);
    if (machine.ShowCursors) MoveRamCursor(HexToByte(RegFields[AR].text) & 0xFF);
}

void Simulator::MoveRamCursor(int address) {
    const GridCursor cell = RamAddressCell(address);
    if (GrRam.Current == cell) return;
    GrRamSelectCell(cell.col, cell.row);  // the cell editor follows the cursor
}

void Simulator::RefreshRegisterFields() {
    for (int reg = AX; reg <= AL; ++reg) SetFieldText(reg, ByteToHex(machine.Regs[reg]));
}

}  // namespace zk
