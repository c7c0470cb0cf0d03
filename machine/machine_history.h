#pragma once
// The history of a machine for stepping back: a point is taken before every
// clock step and every change by hand, and stepping back restores the state
// of the latest point and removes it. A point keeps only what changed until
// the next one: the bytes of the small state (registers, where the machine
// stands, the gates, the marks) that differ, the RAM bytes as they were
// before their first write and the store rows as they were before their first
// change. The records lie one after the other in a ring of bytes; beyond the
// bound of points or bytes the oldest are dropped.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "machine/machine.h"
#include "machine/machine_observer.h"
#include "machine/restored_state.h"

namespace zk {

// The open point records the RAM and store writes of the machine it observes
// (or of the one whose observer hands them on).
class MachineHistory final : public MachineObserver {
public:
    static constexpr std::size_t DefaultMaxPoints = 100'000;
    static constexpr std::size_t DefaultMaxBytes = std::size_t{8} << 20;

    explicit MachineHistory(std::size_t maxPoints = DefaultMaxPoints,
                            std::size_t maxBytes = DefaultMaxBytes);
    MachineHistory(const MachineHistory&) = delete;
    MachineHistory& operator=(const MachineHistory&) = delete;

    // A new point with the state as it is now. Does nothing while off. A
    // point within a run (between two of its cycles) is kept as the run would
    // stand there when stopped: no gate open, AL 00, and the next press going
    // on with the next row.
    void TakePoint(const Machine& machine, const HistoryMarks& marks, bool withinRun = false);
    // Restores the state of the latest point into machine and marks and
    // removes the point; false when there is none. The settings of the
    // machine (gate control, Show flags, conflicts) are left as they are.
    bool StepBack(Machine& machine, HistoryMarks& marks, RestoredParts* restored = nullptr);
    void Clear();

    // Off: no points are taken and those there are dropped.
    void SetEnabled(bool on);
    bool Enabled() const { return enabled_; }

    std::size_t Size() const { return lengths_.size() + (open_ ? 1 : 0); }
    bool Empty() const { return Size() == 0; }
    // Memory held for the points: the ring, the record lengths and the open
    // point's lists.
    std::size_t MemoryBytes() const;
    std::size_t MaxPoints() const { return maxPoints_; }

    // Before the machine changes a RAM byte or a store row.
    void ramChanging(int address, std::uint8_t old) override { RamChanging(address, old); }
    void rowChanging(int row, const MpsRow& old) override { RowChanging(row, old); }
    void RamChanging(int address, std::uint8_t old) {
        if (open_) ramLog_.emplace_back(static_cast<std::uint8_t>(address), old);
    }
    void RowChanging(int row, const MpsRow& old) {
        if (!open_ || rowSaved_[row] == generation_) return;
        rowSaved_[row] = generation_;
        rowLog_.emplace_back(static_cast<std::uint8_t>(row), old);
    }

    // The small state as 16 bytes in two words, built and compared in
    // registers (kept public for the tests of its packing).
    struct Head {
        std::uint64_t w[2] = {};
        std::uint8_t Byte(int i) const { return static_cast<std::uint8_t>(w[i >> 3] >> ((i & 7) * 8)); }
        bool operator==(const Head&) const = default;
    };
    static Head Pack(const Machine& machine, const HistoryMarks& marks, bool withinRun = false);
    static void Unpack(const Head& head, Machine& machine, HistoryMarks& marks);

private:
    using RamLog = std::vector<std::pair<std::uint8_t, std::uint8_t>>;
    using RowLog = std::vector<std::pair<std::uint8_t, MpsRow>>;

    // A record: the older state's bytes where they differ from the newer one,
    // the ALU clock count's difference, then the RAM bytes and store rows of
    // the older state.
    void Encode(const Head& older, std::uint64_t olderClocks, const Head& newer,
                std::uint64_t newerClocks, const RamLog& ram, const RowLog& rows);
    // The record of a point that wrote no RAM byte and no store row and ran
    // at most one ALU clock; false when the ring needs to grow or drop first.
    bool WriteStepRecord(const Head& newer, std::uint64_t newerClocks);
    // Removes the latest record and gives the older state it leads back to.
    void PopRecord(Head& head, std::uint64_t& clocks, RamLog& ram, RowLog& rows);
    static void Restore(const RamLog& ram, const RowLog& rows, Machine& machine,
                        RestoredParts* restored);

    void Push(const std::uint8_t* data, std::size_t size);
    void Grow(std::size_t capacity);
    void DropOldest();
    // A new point's generation: the store rows it saved are none yet.
    void NextGeneration();
    void KeepBound();

    bool enabled_ = true;
    std::size_t maxPoints_;
    std::size_t maxBytes_;

    // The ring: logical positions begin_..end_, index = position & (size - 1).
    std::vector<std::uint8_t> ring_;
    std::uint64_t begin_ = 0;
    std::uint64_t end_ = 0;
    // The records' lengths, oldest first, in a ring of their own.
    class Lengths {
    public:
        std::size_t size() const { return count_; }
        bool empty() const { return count_ == 0; }
        std::uint32_t front() const { return ring_[first_ & (ring_.size() - 1)]; }
        std::uint32_t back() const { return ring_[(first_ + count_ - 1) & (ring_.size() - 1)]; }
        void push_back(std::uint32_t length) {
            if (count_ == ring_.size()) Grow();
            ring_[(first_ + count_++) & (ring_.size() - 1)] = length;
        }
        void pop_back() { --count_; }
        void pop_front() {
            ++first_;
            --count_;
        }
        void clear() { first_ = count_ = 0; }
        void release() {
            clear();
            ring_ = {};
        }
        std::size_t bytes() const { return ring_.capacity() * sizeof(std::uint32_t); }

    private:
        void Grow();
        std::vector<std::uint32_t> ring_;
        std::size_t first_ = 0;
        std::size_t count_ = 0;
    };
    Lengths lengths_;

    // The state the latest record leads back from.
    Head top_;
    std::uint64_t topClocks_ = 0;

    // The open point: its state is top_; the writes since it was taken.
    bool open_ = false;
    RamLog ramLog_;
    RowLog rowLog_;
    std::vector<std::uint32_t> rowSaved_ = std::vector<std::uint32_t>(256, 0);
    std::uint32_t generation_ = 1;

    std::vector<std::uint8_t> scratch_;  // a record being written or read
};

}  // namespace zk
