#pragma once
// A run as the window's user would make it, through the same controls: the
// run settings applied, then the presses of the clock button. zelkotra-run
// runs its session so, and grading runs every test so.
#include "grading/run_settings.h"
#include "machine/machine.h"
#include "machine/register_fields.h"
#include "machine/run_control.h"

namespace zk {

// Once the files are loaded: automatic gate control, the run mode, the
// fastest speed, the cycle bound and the register presets.
void ApplyRunSettings(RunControl& run, RegisterFields& fields, const RunSettings& settings);

// The presses on the machine run drives; true when the cycle bound was reached.
bool RunPresses(RunControl& run, const Machine& machine, const RunSettings& settings);

}  // namespace zk
