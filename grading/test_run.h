#pragma once
// One test of a suite on one microprogram, on a test bench of its own: a copy
// of the machine the microprogram was loaded into, the test's RAM, the run
// settings, the presses (cut at the test's cycle bound), then the checks.
#include <chrono>
#include <memory>
#include <optional>

#include "grading/grade_results.h"
#include "grading/suite.h"
#include "machine/machine.h"

namespace zk {

class TestBench;

// A test that runs in slices, so that a window can check an exercise without
// freezing: each slice runs a few milliseconds of the clock engine.
class TestRun {
public:
    // loaded: the machine as start-up leaves it with the microprogram loaded;
    // it is not changed. Both must outlive the run.
    TestRun(const Machine& loaded, const SuiteTest& test);
    ~TestRun();
    TestRun(const TestRun&) = delete;
    TestRun& operator=(const TestRun&) = delete;

    // Runs on until the test has ended or the time is up; true while it has not ended.
    bool RunFor(std::chrono::steady_clock::duration time);
    bool Ended() const { return result_.has_value(); }
    // Once it has ended.
    const TestResult& Result() const { return *result_; }
    // Cycles run so far.
    std::uint64_t Cycles() const;

private:
    // One press, or a slice of the run a press started; false once it has ended.
    bool Step();
    void Finish();

    const SuiteTest& test_;
    std::unique_ptr<TestBench> bench_;
    std::uint64_t presses_ = 0;  // made so far
    bool running_ = false;       // a press started a run that goes on in slices
    std::optional<TestResult> result_;
};

// The whole test at once.
TestResult RunTest(const Machine& loaded, const SuiteTest& test);

}  // namespace zk
