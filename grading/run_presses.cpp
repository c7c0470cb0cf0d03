#include "grading/run_presses.h"

#include "machine/hex.h"

namespace zk {

int RunModeOf(Until until) {
    switch (until) {
        case Until::Phase: return PhaseRun;
        case Until::Cycle: return CycleRun;
        case Until::Instruction: return InstructionRun;
        default: return HaltRun;
    }
}

namespace {

// Speed -3: no display work during a run, no timer in modes 1 to 3.
constexpr int FastestSpeed = -3;

}  // namespace

void Press(RunControl& run) {
    run.BuTaktClick();
    while (run.Timer.enabled) run.TimerTimer();
}

bool PressDue(const RunControl& run, const Machine& machine, const RunSettings& settings, std::uint64_t done) {
    if (settings.until == Until::None || done >= settings.presses) return false;
    // In modes 1 to 3 the core stopped the run at the bound. In the phase-step
    // mode the bus phase of the cycle that reached the bound still runs.
    const bool busPhaseDue = run.PhaseStepMode && machine.SecondPhase;
    return machine.AluClocks < settings.maxCycles || busPhaseDue;
}

void ApplyRunSettings(RunControl& run, RegisterFields& fields, const RunSettings& settings) {
    run.SelectRaTor(0);
    if (settings.until != Until::None) run.SelectRaTakt(RunModeOf(settings.until));
    run.SetTrZeitPosition(FastestSpeed);
    run.CycleBound = settings.maxCycles;
    // Through the register field, as typing would: its change handler sets the
    // register and the sign panel.
    for (const RegisterSetting& s : settings.sets) fields.SetFieldText(s.reg, ByteToHex(s.value));
}

bool RunPresses(RunControl& run, const Machine& machine, const RunSettings& settings) {
    for (std::uint64_t done = 0; PressDue(run, machine, settings, done); ++done) Press(run);
    return machine.AluClocks >= settings.maxCycles;
}

}  // namespace zk
