// The machine's memory, store and gate operations.
#include "machine/machine.h"

namespace zk {

void Machine::WriteRam(int address, int value) {
    address &= 0xFF;
    Ram[address] = static_cast<std::uint8_t>(value & 0xFF);
    observer_->ramWritten(address);
}

void Machine::EnterRam(int address, int value) {
    address &= 0xFF;
    Ram[address] = static_cast<std::uint8_t>(value & 0xFF);
    observer_->ramEntered(address);
}

void Machine::ClearRam() {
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

void Machine::SetMpsGate(int gate, int row, bool set) {
    if (set)
        Mps[row].Gates |= GateBit[gate];
    else
        Mps[row].Gates &= GateBitOff[gate];
    observer_->storeGateWritten(row, gate);
}

void Machine::SetMpsComment(int row, const std::string& text) {
    Mps[row].Comment = text;
    observer_->storeCommentWritten(row);
}

void Machine::SetMpsFa(int row, const std::string& text) {
    Mps[row].SetFa(text);
    observer_->storeFaWritten(row);
}

void Machine::ClearStore() {
    for (int r = 0; r < 256; ++r) {
        MpsRow& row = Mps[r];
        row.Gates = 0;
        row.Comment.clear();
        row.SetFa(ByteToHex((r + 1) & 0xFF));
    }
    observer_->storeCleared();
}

}  // namespace zk
