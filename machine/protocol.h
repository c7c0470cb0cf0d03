#pragma once
// The protocol ("Protokoll"): one line for every step unit a run makes (a
// cycle, or a phase in the phase-step mode) and for the events around it
// (Stop, a breakpoint, a restart). It keeps each line as a small value of
// what happened, made into words only when it is read, in the language
// asked for (machine/protocol_lines.cpp). The newest MaxLines lines are kept.
#include <array>
#include <cstdint>
#include <deque>

#include "machine/gates.h"
#include "machine/machine.h"

namespace zk {

struct ProtocolRecord {
    enum class Kind : std::uint8_t {
        Cycle,     // a cycle: the ALU clock, then (busRan) its bus clock
        AluPhase,  // the ALU phase of the phase-step mode
        BusPhase,  // its bus phase
        Stop,      // a run stopped by Stop
        Break,     // a run stopped at a breakpoint (value; atRow or at an address)
        Restart,   // "Neustart"
        Cleared,   // ClearRegister
        Loaded,    // a file was loaded
        Skipped,   // the lines of count cycles of a long run were not made
    };
    Kind kind = Kind::Cycle;
    bool byHand = false;    // the gates as set by hand, no store row
    bool busRan = false;    // Cycle: the bus clock ran
    bool halted = false;    // the row follows itself
    bool atRow = false;     // Break: at a row, else at an address
    std::uint8_t row = 0;   // the store row run
    std::uint8_t next = 0;  // the row after it
    std::uint8_t al = 0;    // the ALU's value; BusPhase: AL at the bus clock
    std::uint8_t read = 0;  // the RAM byte gate C read at the bus clock
    std::uint8_t value = 0;  // Break: the row or address
    GateSet gates = 0;       // at the ALU clock; BusPhase: at the bus clock
    std::array<std::uint8_t, 6> regs{};  // AX BX IP OP AR DR before the clock
    std::uint8_t commentLength = 0;
    std::array<char, MpsRow::MaxComment> comment{};
    std::uint64_t cycle = 0;  // the counter's value with this cycle; Skipped: the cycles

    bool operator==(const ProtocolRecord&) const = default;
};

class Protocol {
public:
    static constexpr std::size_t MaxLines = 100'000;

    explicit Protocol(std::size_t maxLines = MaxLines) : maxLines_(maxLines) {}

    // Off: no line is kept (the runner without --log, grading).
    void SetEnabled(bool on);
    bool Enabled() const { return enabled_; }

    // A clock of machine is about to run; phaseStep: in the phase-step mode.
    void AluClockComing(const Machine& machine, bool phaseStep);
    void BusClockComing(const Machine& machine, bool phaseStep);
    // An event line.
    void Add(const ProtocolRecord& record);

    // Lines ever added, and the number of the first one still kept: line n
    // (first <= n < Total) is At(n).
    std::uint64_t Total() const { return first_ + records_.size(); }
    std::uint64_t First() const { return first_; }
    const ProtocolRecord& At(std::uint64_t n) const { return records_[n - first_]; }
    // The lines from the n-th on removed (a step back).
    void Truncate(std::uint64_t total);
    void Clear();

    // Counts every change of a kept line: a window that shows the lines reads
    // them again when it differs.
    std::uint64_t Changes() const { return changes_; }

private:
    void Push(const ProtocolRecord& record);

    bool enabled_ = true;
    std::size_t maxLines_;
    std::deque<ProtocolRecord> records_;
    std::uint64_t first_ = 0;
    std::uint64_t changes_ = 0;
};

}  // namespace zk
