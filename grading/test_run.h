#pragma once
// One test of a suite on one microprogram, on a test bench of its own: a copy
// of the machine the microprogram was loaded into, the test's RAM, the run
// settings, the presses (cut at the test's cycle bound), then the checks.
#include "grading/grade_results.h"
#include "grading/suite.h"
#include "machine/machine.h"

namespace zk {

// loaded: the machine as start-up leaves it with the microprogram loaded; it
// is not changed.
TestResult RunTest(const Machine& loaded, const SuiteTest& test);

}  // namespace zk
