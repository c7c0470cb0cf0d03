#pragma once
// A machine with the controls that run it and nothing else: the run control,
// the gate panel and the register fields over a machine of its own, without
// grids, files or window. Grading runs every test on one, made from a copy of
// the machine its microprogram was loaded into, so a test never touches the
// machine it was given.
#include <memory>

#include "machine/gate_panel.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "machine/history_points.h"
#include "machine/register_fields.h"
#include "machine/run_control.h"

namespace zk {

// The machine as the window's start-up leaves it: RAM and store cleared, the
// gates closed, manual gate control at speed 8.
Machine StartedMachine();

class TestBench {
public:
    // The controls as start-up leaves them, over a copy of machine. In
    // slices, a run without timer is only started by a press, as on the web
    // page, and goes on through RunControl::RunSlice.
    explicit TestBench(const Machine& start, bool inSlices = false);
    TestBench(const TestBench&) = delete;
    TestBench& operator=(const TestBench&) = delete;

private:
    // Nobody looks: no host shows anything, no grid follows the machine, no
    // history takes points.
    const std::unique_ptr<Host> host_;
    FieldEvents fieldsQuiet_;
    RunEvents runQuiet_;
    HistoryPoints noPoints_;

public:
    Machine machine;
    GatePanel gates;
    RegisterFields fields;
    RunControl run;
};

}  // namespace zk
