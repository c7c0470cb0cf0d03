// Inserting and deleting a row of the microprogram store at the current row.
// Rows below move by one and their follow-up addresses move with them; rows
// above are not adjusted, and a follow-up address 00 is never adjusted.
#include "editors/store_editor.h"
#include "machine/hex.h"

namespace zk {

namespace {
// The text a moved row's follow-up address gets: 00 stays 00, any other value
// moves by delta. The sequencer counts modulo 256, so FF moved down becomes 00.
std::string MovedFa(int value, int delta) {
    return value == 0 ? std::string("00") : ByteToHex((value + delta) & 0xFF);
}
}  // namespace

void StoreEditor::InsertMpsRow() {
    const int c = GrMps.Current.row;
    if (!MpsGridModel::IsBodyRow(c)) return;  // no current row (gates worked by hand)
    TakeEditPoint();
    // Grid row r shows store row r - 1; the former last row is lost.
    for (int r = 256; r >= c + 1; --r) {
        const int to = r - 1;
        const int from = r - 2;
        machine_.SetMpsComment(to, machine_.Mps[from].Comment);
        for (int g = 0; g < GateCount; ++g) machine_.SetMpsGate(g, to, machine_.MpsGate(g, from));
        machine_.SetMpsFa(to, MovedFa(machine_.Mps[from].FaValue(), +1));
    }
    // The inserted row is empty and keeps the follow-up address text it had.
    machine_.SetMpsComment(c - 1, "");
    for (int g = 0; g < GateCount; ++g) machine_.SetMpsGate(g, c - 1, false);
    machine_.SetMpsFa(255, "00");
    host_.gridChanged(GridId::Mps);
}

void StoreEditor::DeleteMpsRow() {
    const int c = GrMps.Current.row;
    if (!MpsGridModel::IsBodyRow(c)) return;
    TakeEditPoint();
    // The former row c is lost; the rows below move up.
    for (int r = c + 1; r <= 256; ++r) {
        const int to = r - 2;
        const int from = r - 1;
        machine_.SetMpsComment(to, machine_.Mps[from].Comment);
        for (int g = 0; g < GateCount; ++g) machine_.SetMpsGate(g, to, machine_.MpsGate(g, from));
        machine_.SetMpsFa(to, MovedFa(machine_.Mps[from].FaValue(), -1));
    }
    machine_.SetMpsComment(255, "");
    for (int g = 0; g < GateCount; ++g) machine_.SetMpsGate(g, 255, false);
    machine_.SetMpsFa(255, "00");
    host_.gridChanged(GridId::Mps);
}

}  // namespace zk
