// Taking points, writing them as records into the ring and stepping back.
#include "machine/machine_history.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace zk {

namespace {

// Flag bits of the head's byte 8.
constexpr std::uint8_t CycleDoneBit = 1;
constexpr std::uint8_t SecondPhaseBit = 2;
constexpr std::uint8_t BusPhaseNextBit = 4;
constexpr std::uint8_t HaltedBit = 8;
constexpr std::uint8_t MpsModifiedBit = 16;
constexpr std::uint8_t RamModifiedBit = 32;
constexpr std::uint8_t NoLastRowBit = 64;
constexpr std::uint8_t MpsRowHighBit = 128;  // bit 8 of the store grid's row + 1
// Byte 12 holds the store grid's column + 1 (at most 19) and, in its top bit,
// the machine's ResumeRow.
constexpr std::uint8_t MpsColMask = 0x7F;
constexpr std::uint8_t ResumeRowBit = 0x80;

// First byte of a record; its high four bits say which quarters of the head
// differ (their XOR with the newer head follows, four bytes each).
constexpr std::uint8_t OneClock = 1;     // the ALU clock count went up by one
constexpr std::uint8_t OtherClocks = 2;  // a varint of the difference follows
constexpr std::uint8_t HasRam = 4;
constexpr std::uint8_t HasRows = 8;
constexpr int QuarterShift = 4;

void PutVarint(std::vector<std::uint8_t>& out, std::uint64_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(value));
}

void PutText(std::vector<std::uint8_t>& out, const std::string& text) {
    PutVarint(out, text.size());
    out.insert(out.end(), text.begin(), text.end());
}

// Reads a record written by Encode; a record that ends early is a fault of
// the history itself, not of any input.
class Reader {
public:
    explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    std::uint8_t Byte() {
        if (at_ >= bytes_.size()) throw std::logic_error("history record ends early");
        return bytes_[at_++];
    }
    std::uint64_t Varint() {
        std::uint64_t value = 0;
        for (int shift = 0;; shift += 7) {
            const std::uint8_t b = Byte();
            value |= static_cast<std::uint64_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) return value;
        }
    }
    std::string Text() {
        const std::uint64_t size = Varint();
        std::string text;
        for (std::uint64_t i = 0; i < size; ++i) text.push_back(static_cast<char>(Byte()));
        return text;
    }

private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t at_ = 0;
};

// The longest head of a record: its first byte and four quarters.
constexpr std::size_t LongestHead = 1 + 16;

// Writes the head of a record: its first byte (kind and which quarters of the
// head differ) and the quarters of the difference that are not zero; answers
// its length. Every quarter is written and only those that differ are kept,
// so that the head of a clock step is built without branches.
std::size_t PutHead(std::uint8_t* out, std::uint8_t kind, const MachineHistory::Head& older,
                    const MachineHistory::Head& newer) {
    const std::uint64_t low = older.w[0] ^ newer.w[0];
    const std::uint64_t high = older.w[1] ^ newer.w[1];
    const std::uint32_t q[4] = {static_cast<std::uint32_t>(low), static_cast<std::uint32_t>(low >> 32),
                                static_cast<std::uint32_t>(high), static_cast<std::uint32_t>(high >> 32)};
    unsigned quarters = 0;
    std::size_t size = 1;
    for (int k = 0; k < 4; ++k) {
        std::memcpy(out + size, &q[k], 4);
        const bool changed = q[k] != 0;
        quarters |= unsigned{changed} << k;
        size += changed ? 4 : 0;
    }
    out[0] = static_cast<std::uint8_t>(kind | quarters << QuarterShift);
    return size;
}

std::uint64_t ZigZag(std::int64_t v) {
    return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63);
}
std::int64_t UnZigZag(std::uint64_t v) {
    return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
}

}  // namespace

MachineHistory::MachineHistory(std::size_t maxPoints, std::size_t maxBytes)
    : maxPoints_(std::max<std::size_t>(maxPoints, 1)),
      maxBytes_(std::bit_floor(std::max<std::size_t>(maxBytes, 64))) {}

MachineHistory::Head MachineHistory::Pack(const Machine& m, const HistoryMarks& marks, bool withinRun) {
    // Built in registers, without branches: a point is taken at every cycle.
    using W = std::uint64_t;
    const int mpsRow = marks.mpsRow + 1;  // 0..257
    const unsigned flags = unsigned{m.CycleDone} | unsigned{m.SecondPhase} << 1 | unsigned{m.BusPhaseNext} << 2 |
                           unsigned{m.Halted} << 3 | unsigned{marks.mpsModified} << 4 |
                           unsigned{marks.ramModified} << 5 | unsigned{m.LastRow < 0} << 6 |
                           unsigned{mpsRow > 255} << 7;
    Head h;
    h.w[0] = W(m.Regs[0] & 0xFF) | W(m.Regs[1] & 0xFF) << 8 | W(m.Regs[2] & 0xFF) << 16 |
             W(m.Regs[3] & 0xFF) << 24 | W(m.Regs[4] & 0xFF) << 32 | W(m.Regs[5] & 0xFF) << 40 |
             W(m.Regs[6] & 0xFF) << 48 | W(m.MicroAddr & 0xFF) << 56;
    // Within a run: AL and the gates as a stopped run leaves them, and the
    // row after them the next to run.
    const W within = W{withinRun};
    h.w[0] &= ~(within * (W{0xFF} << 48));
    const W gates = W(m.OpenGates) & (within - 1);
    const W resume = W{m.ResumeRow} | within;
    h.w[1] = W(flags) | W(m.LastRow & ~(m.LastRow >> 31) & 0xFF) << 8 | gates << 16 |
             W((marks.mpsCol + 1) & MpsColMask) << 32 | resume << 39 | W(mpsRow & 0xFF) << 40 |
             W((marks.ramCol + 1) & 0xFF) << 48 | W((marks.ramRow + 1) & 0xFF) << 56;
    return h;
}

void MachineHistory::Unpack(const Head& h, Machine& m, HistoryMarks& marks) {
    for (int r = 0; r < RegCount; ++r) m.Regs[r] = h.Byte(r);
    m.MicroAddr = h.Byte(7);
    const std::uint8_t flags = h.Byte(8);
    m.CycleDone = (flags & CycleDoneBit) != 0;
    m.SecondPhase = (flags & SecondPhaseBit) != 0;
    m.BusPhaseNext = (flags & BusPhaseNextBit) != 0;
    m.Halted = (flags & HaltedBit) != 0;
    marks.mpsModified = (flags & MpsModifiedBit) != 0;
    marks.ramModified = (flags & RamModifiedBit) != 0;
    m.LastRow = (flags & NoLastRowBit) ? -1 : h.Byte(9);
    m.OpenGates = static_cast<GateSet>(h.Byte(10) | (h.Byte(11) << 8));
    for (int g = 0; g < GateCount; ++g) m.GateOpen[g] = (m.OpenGates & GateBit[g]) != 0;
    marks.mpsCol = (h.Byte(12) & MpsColMask) - 1;
    m.ResumeRow = (h.Byte(12) & ResumeRowBit) != 0;
    marks.mpsRow = (h.Byte(13) | ((flags & MpsRowHighBit) ? 256 : 0)) - 1;
    marks.ramCol = h.Byte(14) - 1;
    marks.ramRow = h.Byte(15) - 1;
}

bool MachineHistory::WriteStepRecord(const Head& newer, std::uint64_t newerClocks) {
    // Straight into the ring when it has room for the longest head in one piece.
    const std::size_t at = end_ & (ring_.size() - 1);
    if (ring_.size() - (end_ - begin_) < LongestHead || at + LongestHead > ring_.size()) return false;
    const std::size_t size = PutHead(ring_.data() + at, newerClocks != topClocks_ ? OneClock : 0, top_, newer);
    end_ += size;
    lengths_.push_back(static_cast<std::uint32_t>(size));
    return true;
}

void MachineHistory::TakePoint(const Machine& machine, const HistoryMarks& marks, bool withinRun) {
    if (!enabled_) return;
    const Head now = Pack(machine, marks, withinRun);
    if (open_ && ramLog_.empty() && rowLog_.empty() && machine.AluClocks - topClocks_ <= 1 &&
        WriteStepRecord(now, machine.AluClocks)) {
        // The usual point of a run, written in place: nothing to clear.
        top_ = now;
        topClocks_ = machine.AluClocks;
        NextGeneration();
        if (lengths_.size() >= maxPoints_) DropOldest();
        return;
    }
    if (open_) {
        Encode(top_, topClocks_, now, machine.AluClocks, ramLog_, rowLog_);
    } else if (!lengths_.empty() && (now != top_ || machine.AluClocks != topClocks_)) {
        // The state changed without a point since the latest step back: the
        // latest record now leads back from this state.
        Head older;
        std::uint64_t olderClocks = 0;
        RamLog ram;
        RowLog rows;
        PopRecord(older, olderClocks, ram, rows);
        Encode(older, olderClocks, now, machine.AluClocks, ram, rows);
    }
    open_ = true;
    top_ = now;
    topClocks_ = machine.AluClocks;
    ramLog_.clear();
    rowLog_.clear();
    NextGeneration();
    KeepBound();
}

void MachineHistory::NextGeneration() {
    if (++generation_ != 0) return;
    std::fill(rowSaved_.begin(), rowSaved_.end(), 0);
    generation_ = 1;
}

bool MachineHistory::StepBack(Machine& machine, HistoryMarks& marks, RestoredParts* restored) {
    if (open_) {
        Unpack(top_, machine, marks);
        machine.AluClocks = topClocks_;
        Restore(ramLog_, rowLog_, machine, restored);
        open_ = false;
        ramLog_.clear();
        rowLog_.clear();
        return true;
    }
    if (lengths_.empty()) return false;
    Head older;
    std::uint64_t olderClocks = 0;
    RamLog ram;
    RowLog rows;
    PopRecord(older, olderClocks, ram, rows);
    Unpack(older, machine, marks);
    machine.AluClocks = olderClocks;
    Restore(ram, rows, machine, restored);
    top_ = older;
    topClocks_ = olderClocks;
    return true;
}

void MachineHistory::Clear() {
    open_ = false;
    ramLog_.clear();
    rowLog_.clear();
    lengths_.clear();
    begin_ = end_ = 0;
}

void MachineHistory::SetEnabled(bool on) {
    enabled_ = on;
    if (!on) {
        Clear();
        ring_ = {};
        lengths_.release();
    }
}

std::size_t MachineHistory::MemoryBytes() const {
    return ring_.capacity() + lengths_.bytes() +
           ramLog_.capacity() * sizeof(RamLog::value_type) + rowLog_.capacity() * sizeof(RowLog::value_type) +
           rowSaved_.capacity() * sizeof(std::uint32_t) + scratch_.capacity();
}

void MachineHistory::Encode(const Head& older, std::uint64_t olderClocks, const Head& newer,
                            std::uint64_t newerClocks, const RamLog& ram, const RowLog& rows) {
    const std::uint64_t clocks = newerClocks - olderClocks;
    std::uint8_t kind = clocks == 0 ? 0 : clocks == 1 ? OneClock : OtherClocks;
    if (!ram.empty()) kind |= HasRam;
    if (!rows.empty()) kind |= HasRows;
    // The head is built on the stack: a clock step writes nothing else.
    std::uint8_t head[LongestHead];
    const std::size_t size = PutHead(head, kind, older, newer);
    if ((kind & ~(OneClock)) == 0) {
        Push(head, size);
        return;
    }
    std::vector<std::uint8_t>& out = scratch_;
    out.assign(head, head + size);
    if (kind & OtherClocks) PutVarint(out, ZigZag(static_cast<std::int64_t>(clocks)));
    if (kind & HasRam) {
        PutVarint(out, ram.size());
        for (const auto& [address, old] : ram) {
            out.push_back(address);
            out.push_back(old);
        }
    }
    if (kind & HasRows) {
        PutVarint(out, rows.size());
        for (const auto& [row, old] : rows) {
            out.push_back(row);
            out.push_back(static_cast<std::uint8_t>(old.Gates));
            out.push_back(static_cast<std::uint8_t>(old.Gates >> 8));
            PutText(out, old.Comment);
            PutText(out, old.Fa());
        }
    }
    Push(out.data(), out.size());
}

void MachineHistory::PopRecord(Head& head, std::uint64_t& clocks, RamLog& ram, RowLog& rows) {
    const std::uint32_t size = lengths_.back();
    lengths_.pop_back();
    end_ -= size;
    scratch_.resize(size);
    const std::size_t mask = ring_.size() - 1;
    for (std::uint32_t i = 0; i < size; ++i) scratch_[i] = ring_[(end_ + i) & mask];

    Reader in(scratch_);
    const std::uint8_t kind = in.Byte();
    head = top_;
    for (int q = 0; q < 4; ++q) {
        if (!(kind >> QuarterShift & (1u << q))) continue;
        std::uint64_t delta = 0;
        for (int i = 0; i < 4; ++i) delta |= std::uint64_t{in.Byte()} << (8 * i);
        head.w[q >> 1] ^= delta << ((q & 1) * 32);
    }
    std::uint64_t difference = 0;
    if (kind & OneClock) difference = 1;
    if (kind & OtherClocks) difference = static_cast<std::uint64_t>(UnZigZag(in.Varint()));
    clocks = topClocks_ - difference;
    ram.clear();
    rows.clear();
    if (kind & HasRam) {
        const std::uint64_t count = in.Varint();
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint8_t address = in.Byte();
            ram.emplace_back(address, in.Byte());
        }
    }
    if (kind & HasRows) {
        const std::uint64_t count = in.Varint();
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint8_t row = in.Byte();
            MpsRow old;
            old.Gates = in.Byte();
            old.Gates = static_cast<GateSet>(old.Gates | (in.Byte() << 8));
            old.Comment = in.Text();
            old.SetFa(in.Text());
            rows.emplace_back(row, std::move(old));
        }
    }
}

void MachineHistory::Restore(const RamLog& ram, const RowLog& rows, Machine& machine, RestoredParts* restored) {
    // Later writes first, so a byte written twice ends as it was before both.
    for (auto it = ram.rbegin(); it != ram.rend(); ++it) {
        machine.Ram[it->first] = it->second;
        if (restored) restored->ram.set(it->first);
    }
    for (const auto& [row, old] : rows) {
        machine.Mps[row] = old;
        if (restored) restored->rows.set(row);
    }
}

void MachineHistory::Push(const std::uint8_t* data, std::size_t size) {
    while ((end_ - begin_) + size > ring_.size()) {
        if (ring_.size() < maxBytes_) {
            Grow(std::min(maxBytes_, std::max<std::size_t>(ring_.size() * 2, 4096)));
        } else if (!lengths_.empty()) {
            DropOldest();
        } else {
            // A record larger than the whole ring: the points before it could
            // no longer be reached, so the history starts anew after it.
            return;
        }
    }
    const std::size_t at = end_ & (ring_.size() - 1);
    const std::size_t first = std::min(size, ring_.size() - at);
    std::memcpy(ring_.data() + at, data, first);
    std::memcpy(ring_.data(), data + first, size - first);
    end_ += size;
    lengths_.push_back(static_cast<std::uint32_t>(size));
}

void MachineHistory::Grow(std::size_t capacity) {
    std::vector<std::uint8_t> grown(capacity);
    // Piece by piece, as far as neither ring wraps.
    for (std::uint64_t p = begin_; p < end_;) {
        const std::size_t from = p & (ring_.size() - 1);
        const std::size_t to = p & (capacity - 1);
        const std::size_t n = std::min<std::uint64_t>({end_ - p, ring_.size() - from, capacity - to});
        std::memcpy(grown.data() + to, ring_.data() + from, n);
        p += n;
    }
    ring_ = std::move(grown);
}

void MachineHistory::Lengths::Grow() {
    std::vector<std::uint32_t> grown(std::max<std::size_t>(ring_.size() * 2, 1024));
    for (std::size_t i = 0; i < count_; ++i) grown[i] = ring_[(first_ + i) & (ring_.size() - 1)];
    ring_ = std::move(grown);
    first_ = 0;
}

void MachineHistory::DropOldest() {
    begin_ += lengths_.front();
    lengths_.pop_front();
}

void MachineHistory::KeepBound() {
    while (Size() > maxPoints_ && !lengths_.empty()) DropOldest();
}

}  // namespace zk
