// The run control on its own: a machine, the gate panel, the register fields
// and the run control, without the editors, which it reaches only through
// the machine observer and the run control's events.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fixture.h"
#include "log_observer.h"
#include "machine/run_control.h"

namespace zk::test {

namespace {

// Logs the notifications and hands the gates to the gate panel, as the core does.
struct PanelObserver : LogObserver {
    GatePanel* gates = nullptr;
    void gateChanged(int gate, bool open) override {
        LogObserver::gateChanged(gate, open);
        gates->GateChanged(gate, open);
    }
};

struct Panel {
    RecordingHost host;
    PanelObserver seen;
    Machine machine;
    GatePanel gates{machine, host};
    RegisterFields fields{machine, seen, seen, host};
    RunControl run{machine, gates, fields, seen, seen, host};

    Panel() {
        seen.gates = &gates;
        gates.Konfl = true;
        machine.Attach(seen);
        machine.ClearStore();
        machine.GateConflicts = ConflictTable;
        machine.ShowGates = machine.ShowCursors = machine.ShowRegisters = true;
        run.SelectRaTor(1);
        run.SetTrZeitPosition(8);
        seen.log.clear();
    }
    // Ticks the timer by hand until it stops.
    void press() {
        run.BuTaktClick();
        while (run.Timer.enabled) run.TimerTimer();
    }
    int count(const std::string& entry) const {
        int n = 0;
        for (const std::string& e : seen.log) n += e == entry;
        return n;
    }
};

}  // namespace

TEST(RunControl, SwitchingGateControlTellsTheGridsBeforeAndAfter) {
    Panel p;
    p.run.SelectRaTor(0);
    ASSERT_EQ(p.count("changing to automatic"), 1);
    ASSERT_EQ(p.count("automatic"), 1);
    const auto at = [&](const std::string& e) { return std::find(p.seen.log.begin(), p.seen.log.end(), e); };
    EXPECT_LT(at("changing to automatic"), at("automatic"));
    EXPECT_TRUE(p.machine.AutoGates);
    p.seen.log.clear();
    p.run.SelectRaTor(1);
    EXPECT_EQ(p.seen.log.front(), "changing to manual");
    EXPECT_EQ(p.count("manual"), 1);
    EXPECT_FALSE(p.machine.AutoGates);
}

TEST(RunControl, UntimedRunToHaltShowsNothingAtTheFastestSpeed) {
    Panel p;
    p.machine.Mps[0].Gates = GateBit[G0] | GateBit[G1] | GateBit[G7];  // AX := AX + 1, on to row 01
    p.machine.Mps[1].SetFa("01");                                   // row 01 halts
    p.run.SelectRaTor(0);
    p.run.SelectRaTakt(HaltRun);
    p.run.SetTrZeitPosition(-3);
    p.seen.log.clear();
    p.press();
    EXPECT_TRUE(p.machine.Halted);
    EXPECT_EQ(p.machine.Regs[AX], 1);
    EXPECT_EQ(p.fields.RegFields[AX].text, "01");  // the end of the cycle refreshes the fields
    EXPECT_TRUE(p.seen.log.empty());
    EXPECT_TRUE(p.run.BuTakt.enabled);
}

TEST(RunControl, EndOfACycleShowsTheNextRowUnderAutomaticControl) {
    Panel p;
    p.machine.Mps[0].SetFa("05");
    p.run.SelectRaTor(0);
    p.run.SetTrZeitPosition(1);
    p.seen.log.clear();
    p.press();
    EXPECT_EQ(p.machine.MicroAddr, 6);
    EXPECT_EQ(p.count("row 1"), 1);  // the sequencer shows the row it runs
    ASSERT_FALSE(p.seen.log.empty());
    EXPECT_EQ(p.seen.log.back(), "row 6");  // and the end of the cycle the next one
}

TEST(RunControl, GateButtonSelectsManualControlAndWorksTheGate) {
    Panel p;
    p.run.SelectRaTor(0);
    p.run.TorClick(G1);
    EXPECT_EQ(p.run.RaTor.itemIndex, 1);
    EXPECT_TRUE(p.machine.GateOpen[G1]);
    p.run.TorClick(G3);  // clashes with gate 1: refused
    EXPECT_FALSE(p.machine.GateOpen[G3]);
    EXPECT_FALSE(p.gates.GateButtons[G3].enabled);  // conflict-free: its button is off
    p.run.TorClick(G1);
    EXPECT_FALSE(p.machine.GateOpen[G1]);
    EXPECT_TRUE(p.gates.GateButtons[G3].enabled);
}

// The ALU phase of a phase-step press ends at the timer's tick: its transfers
// are drawn idle before the odd gates close, through the machine's observer
// (which the core hands on to the host), never past it straight to the host.
TEST(RunControl, PhaseStepEndsTheAluPhaseThroughTheMachine) {
    Panel p;
    p.run.SelectRaTakt(PhaseRun);
    p.run.TorClick(G1);
    ASSERT_TRUE(p.run.PhaseStepMode);
    p.seen.log.clear();
    p.press();
    const auto at = [&](const std::string& e) { return std::find(p.seen.log.begin(), p.seen.log.end(), e); };
    ASSERT_NE(at("odd idle"), p.seen.log.end());
    EXPECT_LT(at("odd active"), at("odd idle"));
    EXPECT_LT(at("odd idle"), at("gate 1 closed"));
    EXPECT_FALSE(p.machine.GateOpen[G1]);
    EXPECT_EQ(p.host.oddTransfers[0] + p.host.oddTransfers[1], 0);
}

}  // namespace zk::test
