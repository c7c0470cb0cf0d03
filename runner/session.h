#pragma once
// One run of zelkotra-run on the core, through the same operations the window
// uses: start-up, loading the files, automatic gate control, the run mode,
// the fastest speed, the register settings, the presses and the saves.
#include <string>
#include <vector>

#include "files/file_error.h"
#include "runner/options.h"
#include "shell/simulator.h"

namespace zk::runner {

// Start-up, the files in the order given, then the controls and registers.
// A file that cannot be read ends it with its FileError, a program text that
// does not assemble with its ProgramTextError. With --listing, the listing
// of every program text loaded, one line each.
std::string PrepareSession(Simulator& core, const Options& options);

// The steps back of --back; the number of points stepped back, fewer than
// asked for when the history holds fewer.
std::uint64_t StepBack(Simulator& core, const Options& options);

// Each save asked for, also when one before it failed; the errors of those
// that failed.
std::vector<FileError> SaveResults(Simulator& core, const Options& options);

}  // namespace zk::runner
