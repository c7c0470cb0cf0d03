#pragma once
// A run as the window's user would make it, through the same controls: the
// run settings applied, then the presses of the clock button. zelkotra-run
// runs its session so, and grading runs every test so.
#include "grading/run_settings.h"
#include "machine/machine.h"
#include "machine/register_fields.h"
#include "machine/run_control.h"

namespace zk {

// The run mode (RaTakt's item) that presses run until; Halt for None.
int RunModeOf(Until until);

// Once the files are loaded: automatic gate control, the run mode, the
// fastest speed, the cycle bound and the register presets.
void ApplyRunSettings(RunControl& run, RegisterFields& fields, const RunSettings& settings);

// Whether the next press is due after `done` presses: presses are left and
// the cycle bound is not reached.
bool PressDue(const RunControl& run, const Machine& machine, const RunSettings& settings, std::uint64_t done);

// One press of the clock button, then the timer ticked by hand until it stops
// (the phase-step mode starts it whatever the speed). A run without timer on
// a host that runs in slices is only started.
void Press(RunControl& run);

// The presses on the machine run drives; true when the cycle bound was reached.
bool RunPresses(RunControl& run, const Machine& machine, const RunSettings& settings);

}  // namespace zk
