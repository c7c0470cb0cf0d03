/*
 * Sets up a machine of its own with the controls that run it, in the state a run starts from, with
 * a host chosen by whether runs go in slices.
 */
#include "grading/test_bench.h"

namespace zk {

namespace {

// The speed start-up selects when the command line names none.
constexpr int StartSpeed = 8;

class SlicingHost : public Host {
public:
    bool runsInSlices() const override { return true; }
};

}  // namespace

Machine StartedMachine() {
    Machine cleared;
    cleared.ClearStore();
    cleared.ShowGates = cleared.ShowCursors = cleared.ShowRegisters = true;
    cleared.GateConflicts = ConflictTable;
    return TestBench(cleared).machine;
}

// The controls are built over the member copy, so machine must stay declared before them.
TestBench::TestBench(const Machine& start, bool inSlices)
    : host_(inSlices ? std::make_unique<SlicingHost>() : std::make_unique<Host>()),
      machine(start),
      gates(machine, *host_),
      fields(machine, fieldsQuiet_, noPoints_, *host_),
      run(machine, gates, fields, runQuiet_, noPoints_, *host_) {
    gates.Konfl = true;
    run.SelectRaTor(1);
    run.SetTrZeitPosition(StartSpeed);
}

}  // namespace zk
