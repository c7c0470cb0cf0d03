#pragma once
// zelkotra-run --grade: reads the suite and its RAM files, grades every FILE
// and prints the table, CSV or JSON. Returns the exit code.
#include "runner/options.h"
#include "runner/output.h"

namespace zk::runner {

int RunGrading(const Options& options, Output& out);

}  // namespace zk::runner
