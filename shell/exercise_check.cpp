/*
 * Runs the tests of a grading suite one after another in time slices, against a copy of the store
 * taken when the check began. Recheck builds one row per test and sets next_ to the first; RunFor
 * advances the current test and moves next_ on, and the check is running while next_ is below the
 * number of rows. The listener's checkStarted is the cue to keep calling RunFor. StartOf assembles
 * against the rows passed in, not against that copy.
 */
#include "shell/exercise_check.h"

#include <algorithm>

#include "files/file_extensions.h"
#include "grading/file_messages.h"
#include "grading/grader.h"
#include "grading/printable.h"
#include "grading/test_run.h"
#include "machine/cp1252.h"

namespace zk {

ExerciseCheck::ExerciseCheck(const Machine& machine) : machine_(machine) {}

// Defined here because the header only declares TestRun, and unique_ptr needs the complete type to
// delete it.
ExerciseCheck::~ExerciseCheck() = default;

void ExerciseCheck::Show() {
    visible_ = true;
    if (listener_) listener_->checkShown();
}

void ExerciseCheck::Open(const std::string& suitePath, SuiteNames names) {
    suitePath_ = suitePath;
    names_ = names;
    Show();
    Recheck();
}

void ExerciseCheck::Recheck() {
    if (!HasSuite()) return;
    // A test still under way was built from suite_ and loaded_, so it goes before they are
    // replaced.
    run_.reset();
    rows_.clear();
    next_ = 0;
    SuiteFile read = ReadSuiteFile(suitePath_, names_);
    errors_ = std::move(read.errors);
    suite_ = std::move(read.suite);
    if (suite_) {
        for (const SuiteTest& test : suite_->tests) rows_.push_back({Printable(test.name, 60), {}, {}, 0});
        // The store as it stands now; later edits wait for the next check.
        loaded_ = std::make_unique<Machine>(LoadedMachine(machine_.Mps));
    }
    Changed();
    // An unreadable or empty suite leaves no rows, so no start is announced.
    if (Running() && listener_) listener_->checkStarted();
}

bool ExerciseCheck::RunFor(std::chrono::steady_clock::duration time) {
    const auto due = std::chrono::steady_clock::now() + time;
    while (Running()) {
        CheckRow& row = rows_[next_];
        if (!run_) {
            run_ = std::make_unique<TestRun>(*loaded_, suite_->tests[next_]);
            row.state = CheckState::Running;
        }
        const auto now = std::chrono::steady_clock::now();
        // Tests share the slice: if one ends after 20 of 50 ms, the next gets the remaining 30. A
        // slice already used up passes zero, not a negative time.
        run_->RunFor(due > now ? due - now : std::chrono::steady_clock::duration::zero());
        row.cycles = run_->Cycles();
        if (run_->Ended()) {
            const TestResult& result = run_->Result();
            row.state = result.Passed() ? CheckState::Passed : CheckState::Failed;
            row.cell = result.Cell();
            run_.reset();
            ++next_;
        }
        if (std::chrono::steady_clock::now() >= due) break;
    }
    Changed();
    return Running();
}

void ExerciseCheck::Changed() {
    if (listener_) listener_->checkChanged();
}

int ExerciseCheck::Passed() const {
    return static_cast<int>(
        std::count_if(rows_.begin(), rows_.end(), [](const CheckRow& r) { return r.state == CheckState::Passed; }));
}

const char* ExerciseCheck::StateWord(CheckState state) {
    switch (state) {
        case CheckState::Waiting: return text::CheckWaiting;
        case CheckState::Running: return text::CheckRunning;
        case CheckState::Passed: return text::CheckPassed;
        case CheckState::Failed: return text::CheckFailed;
    }
    return "";
}

ShownText ExerciseCheck::StateText() const {
    if (!HasSuite()) return text::CheckNoSuite;
    const std::string name = FileNameText(FileNamePart(Printable(suitePath_)));
    if (!suite_) return {text::CheckBadSuite, {name}};
    const std::string all = std::to_string(rows_.size());
    // next_ is also the number of tests ended: at 2, two have finished and the third is current.
    if (Running()) return {text::CheckRunningState, {name, std::to_string(next_), all}};
    return {text::CheckDoneState, {name, std::to_string(Passed()), all}};
}

std::optional<TestStart> ExerciseCheck::StartOf(int row, const StoreRows& rows, std::string& error) const {
    error.clear();
    // No such row leaves error empty, which tells it apart from a failed assembly.
    if (!suite_ || row < 0 || row >= static_cast<int>(suite_->tests.size())) return std::nullopt;
    const SuiteTest& test = suite_->tests[static_cast<std::size_t>(row)];
    TestStart start;
    if (test.ramProgram) {
        const Assembly assembly = Assemble(*test.ramProgram, rows);
        if (!assembly.Ok()) {
            error = ProgramTextErrorText(FileNamePart(test.ramPath), assembly.errors.front());
            return std::nullopt;
        }
        start.ram = assembly.bytes;
    }
    // An image replaces whatever the program text assembled to.
    if (test.ramImage) start.ram = *test.ramImage;
    start.sets = test.run.sets;
    return start;
}

}  // namespace zk
