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

void StoreEditor::InsertMpsRow() { MoveMpsRows(+1); }

void StoreEditor::DeleteMpsRow() { MoveMpsRows(-1); }

void StoreEditor::MoveMpsRows(int delta) {
    const int c = GrMps.Current.row;
    if (!MpsGridModel::IsBodyRow(c)) return;  // no current row (gates worked by hand)
    TakeEditPoint();
    // Grid row c shows store row c - 1. Inserting loses the former last row
    // and empties row c - 1, which keeps its follow-up address text;
    // deleting loses row c - 1 and empties the last row.
    const int at = c - 1;
    auto move = [&](int to, int from) {
        machine_.SetMpsComment(to, machine_.Mps[from].Comment);
        for (int g = 0; g < GateCount; ++g) machine_.SetMpsGate(g, to, machine_.MpsGate(g, from));
        machine_.SetMpsFa(to, MovedFa(machine_.Mps[from].FaValue(), delta));
    };
    if (delta > 0)
        for (int to = 255; to > at; --to) move(to, to - 1);
    else
        for (int to = at; to < 255; ++to) move(to, to + 1);
    const int emptied = delta > 0 ? at : 255;
    machine_.SetMpsComment(emptied, "");
    for (int g = 0; g < GateCount; ++g) machine_.SetMpsGate(g, emptied, false);
    machine_.SetMpsFa(255, "00");
    host_.gridChanged(GridId::Mps);
}

}  // namespace zk
