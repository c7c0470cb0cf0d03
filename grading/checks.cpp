/*
 * Turns one expectation and the state a run ended in into a CheckResult: both values as text, a
 * pass flag and, on a mismatch, a short failure text. Evaluate picks the comparison by the kind of
 * the check, while BoundCheck needs only the flag that says whether the run was cut. The machine
 * is only read, so the checks of one run can be evaluated in any order.
 */
#include "grading/checks.h"

#include <array>

#include "machine/hex.h"

namespace zk {

namespace {

// Indexed by register number, so the order must stay that of the numbers.
constexpr std::array<const char*, RegCount> RegNames = {"AX", "BX", "IP", "OP", "AR", "DR", "AL"};
constexpr const char* NotEqual = "\xE2\x89\xA0";  // ≠ in UTF-8

const char* Bool(bool value) { return value ? "true" : "false"; }

std::string Bytes(const std::uint8_t* bytes, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += (i ? " " : "") + ByteToHex(bytes[i]);
    return out;
}

// Only the first expected byte counts, and check.bytes must not be empty, since front() has no
// value to give then.
CheckResult RegisterCheck(const Check& check, const Machine& machine) {
    const int actual = machine.Regs[check.reg];
    CheckResult r{RegNames[check.reg], ByteToHex(check.bytes.front()), ByteToHex(actual),
                  actual == check.bytes.front(), {}};
    if (!r.pass) r.failure = r.check + "=" + r.actual + NotEqual + r.expected;
    return r;
}

CheckResult RamCheck(const Check& check, const Machine& machine) {
    // Both ends belong to the range: 0x30 to 0x33 gives 4 bytes. check.bytes must hold at least
    // that many.
    const std::size_t count = static_cast<std::size_t>(check.last - check.first + 1);
    CheckResult r;
    r.check = "RAM[" + ByteToHex(check.first) +
              (count > 1 ? ".." + ByteToHex(check.last) : std::string()) + "]";
    r.expected = Bytes(check.bytes.data(), count);
    r.actual = Bytes(machine.Ram.data() + check.first, count);
    r.pass = r.expected == r.actual;
    // The first address that differs.
    for (std::size_t i = 0; i < count && r.failure.empty(); ++i) {
        const int address = check.first + static_cast<int>(i);
        // Setting failure also ends the loop through its condition, so later differences go
        // unnamed.
        if (machine.Ram[address] != check.bytes[i])
            r.failure = "RAM[" + ByteToHex(address) + "]=" + ByteToHex(machine.Ram[address]) +
                        NotEqual + ByteToHex(check.bytes[i]);
    }
    return r;
}

}  // namespace

CheckResult Evaluate(const Check& check, const Machine& machine) {
    switch (check.kind) {
        case CheckKind::Register: return RegisterCheck(check, machine);
        case CheckKind::Ram: return RamCheck(check, machine);
        case CheckKind::Halted: {
            CheckResult r{"halted", Bool(check.halted), Bool(machine.Halted), machine.Halted == check.halted, {}};
            if (!r.pass) r.failure = machine.Halted ? "halted" : "no halt";
            return r;
        }
        case CheckKind::Cycles: {
            // The bound is inclusive: with maxCycles 49, 49 cycles pass and 50 fail as
            // "cycles=50>49".
            const std::uint64_t cycles = machine.AluClocks;
            CheckResult r{"cycles", "<=" + std::to_string(check.maxCycles), std::to_string(cycles),
                          cycles <= check.maxCycles, {}};
            if (!r.pass) r.failure = "cycles=" + r.actual + ">" + std::to_string(check.maxCycles);
            return r;
        }
    }
    // Reached by a kind no case handles; pass is false by default, so it cannot count as passed.
    return {};
}

CheckResult BoundCheck(bool limit, std::uint64_t maxCycles) {
    CheckResult r{"limit", "false", Bool(limit), !limit, {}};
    if (limit) r.failure = "cut at " + std::to_string(maxCycles) + " cycles";
    return r;
}

}  // namespace zk
