// The machine as a value on its own, without the rest of the core: copies,
// comparison, the observer link, the sequencer reading the store rows, and
// which notifications a run sends.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "log_observer.h"
#include "machine/machine.h"

namespace zk::test {

namespace {

// Row 00: AL := AX + 1 and DR to RAM[AR] (gates 1, 7, B), on to row 01.
Machine CountingMachine() {
    // ClearStore comes first because it would wipe the gates set after it; it also gives row 00
    // the follow-up address 01. MicroAddr is one more than the row to be run, so 1 stands for row
    // 00. AX is left alone, so the sum AX + 1 comes to 1.
    Machine m;
    m.ClearStore();
    for (int g : {G1, G7, GB}) m.Mps[0].Gates |= GateBit[g];
    m.AutoGates = true;
    m.MicroAddr = 1;
    m.Regs[AR] = 0x10;
    m.Regs[DR] = 0x42;
    return m;
}

}  // namespace

TEST(Machine, CopyIsAnIndependentEqualValue) {
    Machine a = CountingMachine();
    a.AluClock();
    a.BusClock();
    Machine b = a;
    EXPECT_EQ(a, b);
    // Only b runs on here, so the counts part at 1 and 2. The later clock on a must bring it level
    // again, which holds only if a clock depends on nothing outside the machine's own value.
    b.AluClock();
    EXPECT_NE(a, b);
    EXPECT_EQ(a.AluClocks, 1u);
    EXPECT_EQ(b.AluClocks, 2u);
    a.AluClock();
    EXPECT_EQ(a, b);  // the same step from the same state
}

// Each change is made alone to a new copy of base, so a field left out of the comparison shows up
// under its own name. ClearStore gives row 05 the text "06"; "6" has the same value but must still
// count as different.
TEST(Machine, EveryPartOfTheStateTakesPartInEquality) {
    const std::vector<std::pair<const char*, std::function<void(Machine&)>>> changes = {
        {"RAM byte", [](Machine& m) { m.Ram[0xFF] = 1; }},
        {"register", [](Machine& m) { m.Regs[AL] = 1; }},
        {"gate set", [](Machine& m) { m.Mps[0x80].Gates = GateBit[GF]; }},
        {"comment", [](Machine& m) { m.Mps[0x80].Comment = "x"; }},
        {"follow-up text of the same value", [](Machine& m) { m.Mps[0x05].SetFa("6"); }},
        {"open gate", [](Machine& m) { m.SetGate(G3, true); }},
        {"conflict set", [](Machine& m) { m.GateConflicts[G3] = 1; }},
        {"gate control", [](Machine& m) { m.AutoGates = true; }},
        {"show flags", [](Machine& m) { m.ShowCursors = true; }},
        {"micro address", [](Machine& m) { m.MicroAddr = 7; }},
        {"phase", [](Machine& m) { m.SecondPhase = true; }},
        {"halt", [](Machine& m) { m.Halted = true; }},
        {"clocks run", [](Machine& m) { m.AluClocks = 1; }},
        {"last row", [](Machine& m) { m.LastRow = 3; }},
    };
    Machine base;
    base.ClearStore();
    for (const auto& [what, change] : changes) {
        Machine changed = base;
        change(changed);
        EXPECT_NE(changed, base) << what;
    }
}

TEST(Machine, CopyStartsUnobservedAndAssignmentKeepsTheObserver) {
    LogObserver first;
    LogObserver second;
    Machine a;
    a.Attach(first);
    // A copy that kept the link would report its own writes to the observer of a.
    Machine copy = a;
    copy.WriteRam(1, 2);
    EXPECT_TRUE(first.log.empty());

    Machine b;
    b.Attach(second);
    b = a;  // takes a's state, keeps its own observer
    EXPECT_EQ(b, a);
    b.WriteRam(3, 4);
    a.WriteRam(5, 6);
    EXPECT_EQ(second.log, std::vector<std::string>{"ram 03"});
    EXPECT_EQ(first.log, std::vector<std::string>{"ram 05"});
}

// MicroAddr becomes the follow-up value plus one, kept to a byte: "1A" gives 0x1B and "FF" gives
// 0x00. With gate F the OP register is added as well: 0x10 + 3 + 1 = 0x14. Text that is not hex
// counts as 0 and so gives 1. LastRow is the row just read, here MicroAddr 1 less one.
TEST(Machine, SequencerReadsTheFollowUpAddressOfTheRow) {
    const struct {
        const char* fa;
        int op;
        bool gateF;
        int next;  // MicroAddr afterwards
    } cases[] = {
        {"1A", 0, false, 0x1B}, {"1a", 0, false, 0x1B}, {"5", 0, false, 0x06},
        {"", 0, false, 0x01},   {"xy", 0, false, 0x01}, {"10", 3, true, 0x14},
        {"FF", 0, false, 0x00},  // wraps past FF
    };
    for (const auto& c : cases) {
        Machine m;
        m.Mps[0].SetFa(c.fa);
        if (c.gateF) m.Mps[0].Gates = GateBit[GF];
        m.Regs[OP] = c.op;
        m.MicroAddr = 1;
        m.StepSequencer();
        EXPECT_EQ(m.MicroAddr, c.next) << c.fa;
        EXPECT_EQ(m.LastRow, 0) << c.fa;
    }
}

// The text is kept as typed, even "G1", whose value is 0.
TEST(Machine, FollowUpValueStaysInStepWithItsText) {
    const struct {
        const char* text;
        int value;
    } cases[] = {{"", 0}, {"7", 7}, {"a", 10}, {"1F", 31}, {"ff", 255}, {"G1", 0}};
    for (const auto& c : cases) {
        MpsRow row;
        row.SetFa(c.text);
        EXPECT_EQ(row.Fa(), c.text);
        EXPECT_EQ(row.FaValue(), c.value) << c.text;
    }
}

TEST(Machine, RunAtTheFastestSpeedsSendsOnlyTheRamWrite) {
    LogObserver seen;
    Machine m = CountingMachine();
    m.Attach(seen);
    m.AluClock();
    m.BusClock();
    EXPECT_EQ(seen.log, std::vector<std::string>{"ram 10"});  // gate B: the RAM cell must follow
    EXPECT_EQ(m.Ram[0x10], 0x42);
    EXPECT_EQ(m.Regs[AL], 0x01);
}

TEST(Machine, RunNotificationsFollowTheShowFlagsInOrder) {
    LogObserver seen;
    Machine m = CountingMachine();
    // With all flags on, the gates open during the ALU clock and close during the bus clock. The
    // RAM write comes after the gates have opened and before the ALU result is told.
    m.ShowGates = m.ShowCursors = m.ShowRegisters = true;
    m.Attach(seen);
    m.AluClock();
    EXPECT_EQ(seen.log, (std::vector<std::string>{"even idle", "row 1", "gate 1 open", "gate 7 open",
                                                  "gate B open", "ram 10", "odd active", "alu"}));
    seen.log.clear();
    m.BusClock();
    EXPECT_EQ(seen.log, (std::vector<std::string>{"addressed 10", "odd idle", "gate 1 closed", "gate 7 closed",
                                                  "gate B closed", "even active", "registers"}));
}

// The gates flag brings both the gate notifications and the drawing of transfers, the cursors flag
// the row, the registers flag the ALU result. The RAM write is in every list, as it depends on
// none of them.
TEST(Machine, OnlyTheFlagsThatAreOnSendTheirNotifications) {
    const struct {
        bool gates, cursors, registers;
        std::vector<std::string> alu;
    } cases[] = {
        {true, false, false, {"even idle", "gate 1 open", "gate 7 open", "gate B open", "ram 10", "odd active"}},
        {false, true, false, {"row 1", "ram 10"}},
        {false, false, true, {"ram 10", "alu"}},
    };
    for (const auto& c : cases) {
        LogObserver seen;
        Machine m = CountingMachine();
        m.ShowGates = c.gates;
        m.ShowCursors = c.cursors;
        m.ShowRegisters = c.registers;
        m.Attach(seen);
        m.AluClock();
        EXPECT_EQ(seen.log, c.alu);
    }
}

TEST(Machine, ConflictFreeModeHearsOfEveryGate) {
    LogObserver seen;
    Machine m;
    // No show flag is set here; this mode alone makes the gate changes heard. CloseAllGates tells
    // only of gate 3, the one that was open.
    m.ConflictFree = true;
    m.Attach(seen);
    m.SetGate(G3, true);
    m.SetGate(G3, true);  // no change: no notification
    m.CloseAllGates();
    EXPECT_EQ(seen.log, (std::vector<std::string>{"gate 3 open", "gate 3 closed"}));
    EXPECT_EQ(m.OpenGates, 0);
}

TEST(Machine, StoreAndRamWritesAreAllTold) {
    LogObserver seen;
    Machine m;
    m.Attach(seen);
    m.SetMpsGate(G2, 0x07, true);
    m.SetMpsGate(G2, 0x07, true);  // told again: every call counts as a change of the store
    m.SetMpsComment(0x07, "x");
    m.SetMpsFa(0x07, "a");
    // Addresses are cut to their low byte before they are told: 0x120 becomes 20, and -1 becomes
    // FF.
    m.EnterRam(0x120, 0x1FF);
    m.WriteRam(-1, 300);
    m.ClearStore();
    m.ClearRam();
    EXPECT_EQ(seen.log, (std::vector<std::string>{"store 07 gate 2", "store 07 gate 2", "store 07 comment",
                                                  "store 07 fa", "entered 20", "ram FF", "store cleared",
                                                  "ram cleared"}));
}

// Row r is followed by r + 1, and the last row leads back to 00.
TEST(Machine, ClearedStoreFollowsOnRowByRow) {
    Machine m;
    m.Mps[0x33].Gates = 0xFFFF;
    m.Mps[0x33].Comment = "x";
    m.ClearStore();
    EXPECT_EQ(m.Mps[0x33].Gates, 0);
    EXPECT_EQ(m.Mps[0x33].Comment, "");
    EXPECT_EQ(m.Mps[0x00].Fa(), "01");
    EXPECT_EQ(m.Mps[0xFE].Fa(), "FF");
    EXPECT_EQ(m.Mps[0xFF].Fa(), "00");
}

}  // namespace zk::test
