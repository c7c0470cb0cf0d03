#pragma once
// One run of zelkotra-run on the core, through the same operations the window
// uses: start-up, loading the files, automatic gate control, the run mode,
// the fastest speed, the register settings, the presses and the saves.
#include "machine/simulator.h"
#include "runner/options.h"

namespace zk::runner {

// Runs the session; true when the cycle bound of --max-cycles was reached.
// File errors (zk::FileError) leave it as they arrive.
bool RunSession(Simulator& core, const Options& options);

}  // namespace zk::runner
