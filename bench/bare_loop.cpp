// Benchmark, not a test: the reference for the engine's speed. The same
// micro-steps as a run of bench/loop.mpd under automatic gate control, "bis
// Halt", in a plain loop over plain arrays: a 256-row store of gate sets and
// follow-up addresses, the sequencer, the ALU clock and the bus clock, with no
// display, no control states and no host. It prints its cycles per second and
// the final registers, which a run of zelkotra-run of as many cycles matches.
//
//   bare_loop [CYCLES]   default 50000000
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

enum Reg { AX, BX, IP, OP, AR, DR, AL };

struct Bare {
    std::array<int, 7> regs{};
    std::array<std::uint8_t, 256> ram{};
    std::array<std::uint16_t, 256> gates{};
    std::array<int, 256> followUp{};
    int micro = 1;
};

constexpr bool Open(std::uint16_t gates, int g) { return (gates >> g) & 1u; }

// bench/loop.mpd: count AX up, read the RAM at AX, add it to BX, again.
void BuildLoop(Bare& m) {
    const auto set = [](std::initializer_list<int> gs) {
        std::uint16_t s = 0;
        for (int g : gs) s = static_cast<std::uint16_t>(s | 1u << g);
        return s;
    };
    m.gates[0] = set({0, 1, 7});
    m.gates[1] = set({1, 8});
    m.gates[2] = set({0xC});
    m.gates[3] = set({2, 3, 9, 0xE});
    m.followUp[0] = 1;
    m.followUp[1] = 2;
    m.followUp[2] = 3;
    m.followUp[3] = 0;
}

// Runs until the microprogram halts, or returns to row 00's predecessor
// (address 00), or the bound is reached; the cycles run. The registers live
// in locals for the whole run, as a hand-written interpreter keeps them.
std::uint64_t Run(Bare& m, std::uint64_t bound) {
    int ax = m.regs[AX], bx = m.regs[BX], ip = m.regs[IP], op = m.regs[OP];
    int ar = m.regs[AR], dr = m.regs[DR], al = m.regs[AL];
    int micro = m.micro;
    std::uint64_t cycles = 0;
    while (cycles < bound) {
        // Sequencer.
        if (micro < 1 || micro > 255) micro = 1;
        const int row = micro - 1;
        const std::uint16_t open = m.gates[row];
        const int next = m.followUp[row] + 1;
        const bool halted = next == micro && next > 1;
        micro = next;
        if (Open(open, 0xF)) micro += op;
        if (Open(open, 0xE) && ax > 127) micro += 1;
        micro %= 256;
        // ALU clock.
        int a = 0, b = 0;
        if (Open(open, 1)) a = ax;
        if (Open(open, 3)) a = bx;
        if (Open(open, 5)) a = ip;
        if (Open(open, 7)) b = 1;
        if (Open(open, 9)) b = dr;
        if (Open(open, 0xB)) m.ram[ar] = static_cast<std::uint8_t>(dr);
        al = (Open(open, 0xD) ? a - b : a + b) & 0xFF;
        // Bus clock.
        if (Open(open, 0x0)) ax = al;
        if (Open(open, 0x2)) bx = al;
        if (Open(open, 0x4)) ip = al;
        if (Open(open, 0x6)) op = al;
        if (Open(open, 0x8)) ar = al;
        if (Open(open, 0xA)) dr = al;
        if (Open(open, 0xC)) dr = m.ram[ar];
        ++cycles;
        if (micro == 0 || halted) break;
    }
    m.regs = {ax, bx, ip, op, ar, dr, al};
    m.micro = micro;
    return cycles;
}

}  // namespace

int main(int argc, char** argv) {
    const std::uint64_t bound = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 50'000'000;
    if (bound == 0) {
        std::fprintf(stderr, "usage: bare_loop [CYCLES]\n");
        return 2;
    }
    Bare m;
    BuildLoop(m);
    const auto start = std::chrono::steady_clock::now();
    const std::uint64_t cycles = Run(m, bound);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("bare loop: %llu cycles in %.3f s: %.1f million cycles per second\n",
                static_cast<unsigned long long>(cycles), took.count(), static_cast<double>(cycles) / took.count() / 1e6);
    std::printf("bare loop registers: AX=%02X BX=%02X AR=%02X DR=%02X\n", m.regs[AX], m.regs[BX], m.regs[AR],
                m.regs[DR]);
    return 0;
}
