#include "grading/test_bench.h"

namespace zk {

namespace {

// The speed start-up selects when the command line names none.
constexpr int StartSpeed = 8;

}  // namespace

Machine StartedMachine() {
    Machine cleared;
    cleared.ClearStore();
    cleared.ShowGates = cleared.ShowCursors = cleared.ShowRegisters = true;
    cleared.GateConflicts = ConflictTable;
    return TestBench(cleared).machine;
}

TestBench::TestBench(const Machine& start)
    : machine(start), gates(machine, host_), fields(machine, fieldsQuiet_, noPoints_, host_),
      run(machine, gates, fields, runQuiet_, noPoints_, host_) {
    gates.Konfl = true;
    run.SelectRaTor(1);
    run.SetTrZeitPosition(StartSpeed);
}

}  // namespace zk
