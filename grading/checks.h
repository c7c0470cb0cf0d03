#pragma once
// Holds a check of a suite against the state a run ended in: the expected
// and the actual value as text, and when they differ a short form that says
// how, e.g. "AX=0E≠0F" (the actual value first).
#include <cstdint>

#include "grading/grade_results.h"
#include "grading/suite.h"
#include "machine/machine.h"

namespace zk {

CheckResult Evaluate(const Check& check, const Machine& machine);

// The check every test makes first: the run ended before its cycle bound.
CheckResult BoundCheck(bool limit, std::uint64_t maxCycles);

}  // namespace zk
