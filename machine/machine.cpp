// The machine's memory, store and gate operations.
#include "machine/machine.h"

namespace zk {

// Inline: a run writes the RAM through it at every bus clock of gate B.
inline int Machine::StoreRamByte(int address, int value) {
    // Wraps modulo 256: 0x100 lands on 0 and -1 on 0xFF.
    address &= 0xFF;
    const auto byte = static_cast<std::uint8_t>(value & 0xFF);
    // Must come before the store, as the history logs the old byte; an equal value adds no log
    // entry.
    if (Ram[address] != byte) observer_->ramChanging(address, Ram[address]);
    Ram[address] = byte;
    return address;
}

void Machine::WriteRam(int address, int value) { observer_->ramWritten(StoreRamByte(address, value)); }

void Machine::EnterRam(int address, int value) { observer_->ramEntered(StoreRamByte(address, value)); }

void Machine::ClearRam() {
    // The old bytes are reported before the fill wipes them; zero bytes would not change.
    for (int a = 0; a < 256; ++a)
        if (Ram[a] != 0) observer_->ramChanging(a, Ram[a]);
    Ram.fill(0);
    observer_->ramCleared();
}

void Machine::CloseOddGates() {
    for (int g = G1; g < GateCount; g += 2)
        if (GateOpen[g]) SetGate(g, false);
}

void Machine::CloseAllGates() {
    for (int g = 0; g < GateCount; ++g)
        if (GateOpen[g]) SetGate(g, false);
}

// Call before writing: it hands over the row's old contents, which the history copies at the first
// change after a point.
void Machine::RowChanging(int row) {
    observer_->rowChanging(row, Mps[row]);
}

// Write through the reference before the next history point is taken, or that point misses the old
// row.
MpsRow& Machine::ChangeMpsRow(int row) {
    observer_->storeRowTyped(row);
    RowChanging(row);
    return Mps[row];
}

void Machine::SetMpsGate(int gate, int row, bool set) {
    const GateSet gates = set ? (Mps[row].Gates | GateBit[gate]) : (Mps[row].Gates & GateBitOff[gate]);
    // Only a real change reaches the history, but the observer hears of the write below either
    // way.
    if (gates != Mps[row].Gates) RowChanging(row);
    Mps[row].Gates = gates;
    observer_->storeGateWritten(row, gate);
}

void Machine::SetMpsComment(int row, const std::string& text) {
    if (Mps[row].Comment != text) RowChanging(row);
    Mps[row].Comment = text;
    observer_->storeCommentWritten(row);
}

void Machine::SetMpsFa(int row, const std::string& text) {
    if (Mps[row].Fa() != text) RowChanging(row);
    Mps[row].SetFa(text);
    observer_->storeFaWritten(row);
}

void Machine::ClearStore() {
    for (int r = 0; r < 256; ++r) {
        MpsRow& row = Mps[r];
        // Row 0xFF gives 0x100 & 0xFF = 0, so it leads back to row 00.
        const std::string fa = ByteToHex((r + 1) & 0xFF);
        if (row.Gates != 0 || !row.Comment.empty() || row.Fa() != fa) RowChanging(r);
        row.Gates = 0;
        row.Comment.clear();
        row.SetFa(fa);
    }
    observer_->storeCleared();
}

}  // namespace zk
