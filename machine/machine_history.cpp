// Taking points, writing them as records into the ring and stepping back.
#include "machine/machine_history.h"

#include <algorithm>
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

// First byte of a record.
constexpr std::uint8_t OneClock = 1;     // the ALU clock count went up by one
constexpr std::uint8_t OtherClocks = 2;  // a varint of the difference follows
constexpr std::uint8_t HasRam = 4;
constexpr std::uint8_t HasRows = 8;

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

MachineHistory::Head MachineHistory::Pack(const Machine& m, const HistoryMarks& marks) {
    Head h;
    for (int r = 0; r < RegCount; ++r) h.b[r] = static_cast<std::uint8_t>(m.Regs[r]);
    h.b[7] = static_cast<std::uint8_t>(m.MicroAddr);
    const int mpsRow = marks.mpsRow + 1;  // 0..257
    h.b[8] = static_cast<std::uint8_t>((m.CycleDone ? CycleDoneBit : 0) | (m.SecondPhase ? SecondPhaseBit : 0) |
                                       (m.BusPhaseNext ? BusPhaseNextBit : 0) | (m.Halted ? HaltedBit : 0) |
                                       (marks.mpsModified ? MpsModifiedBit : 0) |
                                       (marks.ramModified ? RamModifiedBit : 0) |
                                       (m.LastRow < 0 ? NoLastRowBit : 0) | (mpsRow > 255 ? MpsRowHighBit : 0));
    h.b[9] = static_cast<std::uint8_t>(m.LastRow < 0 ? 0 : m.LastRow);
    h.b[10] = static_cast<std::uint8_t>(m.OpenGates);
    h.b[11] = static_cast<std::uint8_t>(m.OpenGates >> 8);
    h.b[12] = static_cast<std::uint8_t>(marks.mpsCol + 1);
    h.b[13] = static_cast<std::uint8_t>(mpsRow);
    h.b[14] = static_cast<std::uint8_t>(marks.ramCol + 1);
    h.b[15] = static_cast<std::uint8_t>(marks.ramRow + 1);
    return h;
}

void MachineHistory::Unpack(const Head& h, Machine& m, HistoryMarks& marks) {
    for (int r = 0; r < RegCount; ++r) m.Regs[r] = h.b[r];
    m.MicroAddr = h.b[7];
    const std::uint8_t flags = h.b[8];
    m.CycleDone = (flags & CycleDoneBit) != 0;
    m.SecondPhase = (flags & SecondPhaseBit) != 0;
    m.BusPhaseNext = (flags & BusPhaseNextBit) != 0;
    m.Halted = (flags & HaltedBit) != 0;
    marks.mpsModified = (flags & MpsModifiedBit) != 0;
    marks.ramModified = (flags & RamModifiedBit) != 0;
    m.LastRow = (flags & NoLastRowBit) ? -1 : h.b[9];
    m.OpenGates = static_cast<GateSet>(h.b[10] | (h.b[11] << 8));
    for (int g = 0; g < GateCount; ++g) m.GateOpen[g] = (m.OpenGates & GateBit[g]) != 0;
    marks.mpsCol = h.b[12] - 1;
    marks.mpsRow = (h.b[13] | ((flags & MpsRowHighBit) ? 256 : 0)) - 1;
    marks.ramCol = h.b[14] - 1;
    marks.ramRow = h.b[15] - 1;
}

void MachineHistory::TakePoint(const Machine& machine, const HistoryMarks& marks) {
    if (!enabled_) return;
    const Head now = Pack(machine, marks);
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
    if (++generation_ == 0) {
        std::fill(rowSaved_.begin(), rowSaved_.end(), 0);
        generation_ = 1;
    }
    KeepBound();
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
        lengths_.shrink_to_fit();
    }
}

std::size_t MachineHistory::MemoryBytes() const {
    return ring_.capacity() + lengths_.size() * sizeof(std::uint32_t) +
           ramLog_.capacity() * sizeof(RamLog::value_type) + rowLog_.capacity() * sizeof(RowLog::value_type) +
           rowSaved_.capacity() * sizeof(std::uint32_t) + scratch_.capacity();
}

void MachineHistory::Encode(const Head& older, std::uint64_t olderClocks, const Head& newer,
                            std::uint64_t newerClocks, const RamLog& ram, const RowLog& rows) {
    std::vector<std::uint8_t>& out = scratch_;
    out.clear();
    const std::uint64_t clocks = newerClocks - olderClocks;
    std::uint8_t kind = clocks == 0 ? 0 : clocks == 1 ? OneClock : OtherClocks;
    if (!ram.empty()) kind |= HasRam;
    if (!rows.empty()) kind |= HasRows;
    out.push_back(kind);
    unsigned mask = 0;
    for (int i = 0; i < 16; ++i)
        if (older.b[i] != newer.b[i]) mask |= 1u << i;
    out.push_back(static_cast<std::uint8_t>(mask));
    out.push_back(static_cast<std::uint8_t>(mask >> 8));
    for (unsigned m = mask; m != 0; m &= m - 1) out.push_back(older.b[std::countr_zero(m)]);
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
    unsigned changed = in.Byte();
    changed |= static_cast<unsigned>(in.Byte()) << 8;
    head = top_;
    for (unsigned m = changed; m != 0; m &= m - 1) head.b[std::countr_zero(m)] = in.Byte();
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
    const std::size_t mask = ring_.size() - 1;
    const std::size_t at = end_ & mask;
    const std::size_t first = std::min(size, ring_.size() - at);
    std::memcpy(ring_.data() + at, data, first);
    std::memcpy(ring_.data(), data + first, size - first);
    end_ += size;
    lengths_.push_back(static_cast<std::uint32_t>(size));
}

void MachineHistory::Grow(std::size_t capacity) {
    std::vector<std::uint8_t> grown(capacity);
    const std::size_t oldMask = ring_.size() - 1;
    for (std::uint64_t p = begin_; p < end_; ++p) grown[p & (capacity - 1)] = ring_[p & oldMask];
    ring_ = std::move(grown);
}

void MachineHistory::DropOldest() {
    begin_ += lengths_.front();
    lengths_.pop_front();
}

void MachineHistory::KeepBound() {
    while (Size() > maxPoints_ && !lengths_.empty()) DropOldest();
}

}  // namespace zk
