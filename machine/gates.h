#pragma once
// The sixteen gates: bit masks, the conflict table and the glyph direction.
#include <array>
#include <cstdint>

namespace zk {

using GateSet = std::uint16_t;  // bit i stands for gate i
constexpr int GateCount = 16;

enum Gate : int {
    G0 = 0, G1, G2, G3, G4, G5, G6, G7, G8, G9, GA, GB, GC, GD, GE, GF
};

// The only means by which gate sets are read and changed.
inline constexpr std::array<GateSet, GateCount> GateBit = [] {
    std::array<GateSet, GateCount> t{};
    for (int i = 0; i < GateCount; ++i) t[i] = static_cast<GateSet>(1u << i);
    return t;
}();
inline constexpr std::array<GateSet, GateCount> GateBitOff = [] {
    std::array<GateSet, GateCount> t{};
    for (int i = 0; i < GateCount; ++i) t[i] = static_cast<GateSet>(~(1u << i));
    return t;
}();

// Row i: the gates that may not be open together with gate i. B, C and F must
// each be alone; of the A sources 1, 3, 5 one at most; of the B sources 7, 9 one.
inline constexpr std::array<GateSet, GateCount> ConflictTable = {
    0x9800, 0x9828, 0x9800, 0x9822, 0x9800, 0x980A, 0x9800, 0x9A00,
    0x9800, 0x9880, 0x9800, 0xF7FF, 0xEFFF, 0x9800, 0x9800, 0x7FFF};

// Gates whose buttons point left (9, C, E); the others point right.
inline constexpr GateSet LeftPointingGates = GateBit[G9] | GateBit[GC] | GateBit[GE];

// "Tor %x ..." names the gate by one upper-case hexadecimal digit.
inline char GateDigit(int gate) { return "0123456789ABCDEF"[gate & 0xF]; }

}  // namespace zk
