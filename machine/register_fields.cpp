// The register fields: typing updates the register at once, leaving a field
// normalises it, the sign panel follows AX and the RAM cursor follows AR.
#include "machine/register_fields.h"

#include <cctype>

#include "machine/hex.h"
#include "machine/hex_input.h"

namespace zk {

// AL is computed, not entered: EdRegTyped turns typing away, while SetFieldText still lets the
// machine's value in.
RegisterFields::RegisterFields(Machine& machine, FieldEvents& events, HistoryPoints& points, Host& host)
    : machine_(machine), events_(events), points_(points), host_(host) {
    RegFields[AL].readOnly = true;
}

void RegisterFields::SetFieldText(int reg, const std::string& text) {
    EditFieldState& f = RegFields[reg];
    // Ends the recursion too: a change handler may call back here with a corrected text, and an
    // equal text runs no handler again.
    if (f.text == text) return;
    f.text = text;
    host_.registerFieldChanged(reg);
    switch (reg) {
        case AX: EdAXChange(); break;
        case AR: EdARChange(); break;
        case AL: break;  // read-only, no change handler
        default: EdRegChange(reg); break;
    }
    // After the change handler: the register holds what the field shows.
    events_.registerShown(reg);
}

void RegisterFields::EdRegTyped(int reg, const std::string& text) {
    const EditFieldState& f = RegFields[reg];
    if (f.readOnly) {
        host_.registerFieldChanged(reg);  // the window shows the old text again
        return;
    }
    std::string upper = text.substr(0, static_cast<std::size_t>(f.maxLength));
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The history point has to come before SetFieldText, which already changes the register.
    // Typing that leaves the text as it was takes none.
    if (upper != f.text) points_.changeComing({EditPlace::Register, reg, 0});
    SetFieldText(reg, upper);
}

void RegisterFields::EdRegEnter(int reg) {
    points_.editEnded();
    EditFieldState& f = RegFields[reg];
    f.selStart = 0;
    f.selLength = static_cast<int>(f.text.size());
    host_.fieldSelectionRequested(reg);
}

void RegisterFields::EdRegExit(int reg) {
    // Goes through SetFieldText, so a normalised text that differs runs the change handler before
    // the edit is closed.
    SetFieldText(reg, NormalizeHex(RegFields[reg].text));
    points_.editEnded();
}

void RegisterFields::EdRegChange(int reg) {
    std::string replacement;
    if (CheckHexInput(host_, RegFields[reg].text, replacement)) {
        SetFieldText(reg, replacement);
        EditFieldState& f = RegFields[reg];
        f.selStart = static_cast<int>(f.text.size());
        f.selLength = 0;
        host_.fieldSelectionRequested(reg);
    }
    // Reads the field again instead of a saved text, because a replacement may have taken its
    // place just above.
    machine_.Regs[reg] = HexToByte(RegFields[reg].text) & 0xFF;
}

void RegisterFields::EdAXChange() {
    EdRegChange(AX);
    ShowSign();
}

void RegisterFields::ShowSign() {
    PaSignF.assign(1, machine_.SignFlag() ? '1' : '0');
    host_.signPanelChanged();
}

void RegisterFields::EdARChange() {
    EdRegChange(AR);
    if (machine_.ShowCursors) events_.addressTyped(HexToByte(RegFields[AR].text) & 0xFF);
}

void RegisterFields::RefreshRegisterFields() {
    // Fields that already show the right text are skipped by SetFieldText, so neither their
    // handler nor registerShown runs.
    for (int reg = AX; reg <= AL; ++reg) SetFieldText(reg, ByteToHex(machine_.Regs[reg]));
}

void RegisterFields::ShowRestoredValues(int typedReg) {
    RefreshRegisterFields();
    if (typedReg >= AX && typedReg <= AL) {
        EditFieldState& f = RegFields[typedReg];
        f.selStart = 0;
        f.selLength = static_cast<int>(f.text.size());
        host_.fieldSelectionRequested(typedReg);
    }
    // Needed although AX's handler shows the sign: when the AX field's text did not change, that
    // handler never ran.
    ShowSign();
}

}  // namespace zk
