#pragma once
// One test of a suite on one microprogram, on a core of its own: start-up,
// the microprogram and the test's RAM loaded from their images, the run
// settings, the presses (cut at the test's cycle bound), then the checks.
#include <string>

#include "runner/grade_results.h"
#include "runner/suite.h"

namespace zk::runner {

TestResult RunTest(const std::string& microprogramImage, const SuiteTest& test);

}  // namespace zk::runner
