/*
 * Builds the protocol from the machine's state just before each clock. AluClockComing works out
 * the coming row, its follow-up and the ALU value ahead of the machine; BusClockComing then
 * completes that record or, in the phase-step mode, appends one of its own. New records go through
 * Push, which limits their number, while first_ keeps the line numbers steady as the oldest fall
 * away.
 */
#include "machine/protocol.h"

#include <algorithm>

#include "machine/cycle_rules.h"

namespace zk {

void Protocol::SetEnabled(bool on) {
    enabled_ = on;
    if (!on) Clear();
}

void Protocol::AluClockComing(const Machine& machine, bool phaseStep) {
    if (!enabled_) return;
    ProtocolRecord r;
    r.kind = phaseStep ? ProtocolRecord::Kind::AluPhase : ProtocolRecord::Kind::Cycle;
    // The ALU clock itself moves the counter, so the record is numbered ahead: with AluClocks at 2
    // it gets 3, which BusClockComing later finds in AluClocks.
    r.cycle = machine.AluClocks + 1;
    for (int i = 0; i < 6; ++i) r.regs[i] = static_cast<std::uint8_t>(machine.Regs[i]);
    // The sequencer's work of the ALU clock, as Machine::StepSequencer does it.
    r.byHand = !machine.AutoGates;
    r.gates = machine.OpenGates;
    if (machine.AutoGates) {
        const int row = RowAt(machine.MicroAddr);
        const MpsRow& mps = machine.Mps[row];
        r.row = static_cast<std::uint8_t>(row);
        r.gates = mps.Gates;
        const Sequenced next = NextMicroAddr(row + 1, mps.FaValue(), mps.Gates, machine.Regs);
        r.next = static_cast<std::uint8_t>(RowAt(next.microAddr));
        r.halted = next.halted;
        r.commentLength = static_cast<std::uint8_t>(std::min(mps.Comment.size(), r.comment.size()));
        std::copy_n(mps.Comment.begin(), r.commentLength, r.comment.begin());
    }
    r.al = static_cast<std::uint8_t>(AluValue(r.gates, machine.Regs));
    Push(r);
}

void Protocol::BusClockComing(const Machine& machine, bool phaseStep) {
    if (!enabled_) return;
    // The load runs on a copy, so looking ahead leaves the machine's registers alone.
    Registers regs = machine.Regs;
    LoadFromBus(machine.OpenGates, regs, machine.Ram);
    const auto read = static_cast<std::uint8_t>(regs[DR]);
    if (!phaseStep) {
        // The bus clock of the cycle whose line is the last one; a bus clock
        // whose ALU clock has no line (its lines were skipped) makes none.
        if (records_.empty()) return;
        ProtocolRecord& last = records_.back();
        if (last.kind != ProtocolRecord::Kind::Cycle || last.busRan || last.cycle != machine.AluClocks) return;
        last.busRan = true;
        last.read = read;
        ++changes_;
        return;
    }
    ProtocolRecord r;
    r.kind = ProtocolRecord::Kind::BusPhase;
    r.cycle = machine.AluClocks;
    r.gates = machine.OpenGates;
    r.al = static_cast<std::uint8_t>(machine.Regs[AL]);
    for (int i = 0; i < 6; ++i) r.regs[i] = static_cast<std::uint8_t>(machine.Regs[i]);
    r.read = read;
    Push(r);
}

void Protocol::Add(const ProtocolRecord& record) {
    if (enabled_) Push(record);
}

void Protocol::Push(const ProtocolRecord& record) {
    records_.push_back(record);
    if (records_.size() > maxLines_) {
        records_.pop_front();
        ++first_;
    }
    ++changes_;
}

void Protocol::Truncate(std::uint64_t total) {
    if (total >= Total()) return;
    if (total <= first_) {
        records_.clear();
        first_ = total;
    } else {
        records_.resize(total - first_);
    }
    ++changes_;
}

void Protocol::Clear() {
    // Taken before the records go, since Total counts them; the numbering carries on.
    first_ = Total();
    records_.clear();
    ++changes_;
}

}  // namespace zk
