#pragma once
// The window "Aufgabe prüfen" without its widgets: a grading suite read as
// zelkotra-run --grade reads it, every test run on a copy of the window's
// store as it stands (the window's machine is not touched), in slices so that
// the window never waits for a test, and the rows of results the window
// shows. "Erneut prüfen" reads the suite again and checks the store as it
// stands then. The front end draws this state and forwards its events.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/mpt_format.h"
#include "files/ram_image.h"
#include "grading/run_settings.h"
#include "grading/suite.h"
#include "grading/suite_files.h"
#include "machine/machine.h"
#include "machine/shown_text.h"

namespace zk {

class TestRun;

// Texts of the window that the core shows (Windows-1252); the numbers and
// names filled in are UTF-8, like the results.
namespace text {
inline constexpr const char* CheckCaption = "Aufgabe pr\xFC" "fen";
inline constexpr const char* CheckWaiting = "wartet";
inline constexpr const char* CheckRunning = "l\xE4" "uft";
inline constexpr const char* CheckPassed = "bestanden";
inline constexpr const char* CheckFailed = "nicht bestanden";
inline constexpr const char* CheckNoSuite = "Keine Testreihe gew\xE4" "hlt.";
// %1: the suite's file name, %2: tests run or passed, %3: all tests.
inline constexpr const char* CheckRunningState = "%1: %2 von %3 Tests gelaufen ...";
inline constexpr const char* CheckDoneState = "%1: %2 von %3 Tests bestanden.";
inline constexpr const char* CheckBadSuite = "%1 kann nicht gelesen werden:";
}  // namespace text

enum class CheckState { Waiting, Running, Passed, Failed };

// One test of the suite as the window shows it.
struct CheckRow {
    std::string name;  // UTF-8
    CheckState state = CheckState::Waiting;
    // Once run: the cell zelkotra-run --grade prints for it ("pass", or its
    // first failed check in short form, "AX=0E≠0F +1"), UTF-8.
    std::string cell;
    std::uint64_t cycles = 0;  // so far
};

// The RAM and the register presets a test starts from.
struct TestStart {
    RamBytes ram{};
    std::vector<RegisterSetting> sets;
};

// What a front end hears.
class CheckListener {
public:
    virtual ~CheckListener() = default;
    virtual void checkShown() {}    // to be shown and raised
    virtual void checkStarted() {}  // tests are to run: call RunFor until it answers false
    virtual void checkChanged() {}  // rows, state or errors changed
};

class ExerciseCheck {
public:
    // machine: the window's; only its store is read, when a check starts.
    explicit ExerciseCheck(const Machine& machine);
    ~ExerciseCheck();
    ExerciseCheck(const ExerciseCheck&) = delete;
    ExerciseCheck& operator=(const ExerciseCheck&) = delete;

    void SetListener(CheckListener* listener) { listener_ = listener; }

    // ---- The window ----
    bool Visible() const { return visible_; }
    void Show();
    void Closed() { visible_ = false; }

    // ---- Checking ----
    // Reads the suite and checks the store as it stands; the window is shown.
    // A suite that cannot be read leaves no rows and its errors.
    void Open(const std::string& suitePath, SuiteNames names = SuiteNames::AsWritten);
    // "Erneut prüfen": the same suite read again, the store as it stands now.
    void Recheck();
    bool HasSuite() const { return !suitePath_.empty(); }
    // Runs the tests on until all have ended or the time is up; true while
    // tests are left.
    bool RunFor(std::chrono::steady_clock::duration time);
    bool Running() const { return next_ < rows_.size(); }

    // ---- What the window shows ----
    const std::vector<CheckRow>& Rows() const { return rows_; }
    // Why the suite could not be read, a message a line (UTF-8).
    const std::vector<std::string>& Errors() const { return errors_; }
    // The line above the table: the suite's name and how far the check got,
    // or why it could not be read.
    ShownText StateText() const;
    // A row's state word (Windows-1252).
    static const char* StateWord(CheckState state);
    int Passed() const;

    // ---- Loading a test into the window (a double click on its row) ----
    // The RAM and presets the test of a row starts from with the store given;
    // nothing when there is no such row, or when its program text does not
    // assemble against that store (then error says why, UTF-8).
    std::optional<TestStart> StartOf(int row, const StoreRows& rows, std::string& error) const;

private:
    void Start();
    void Changed();

    const Machine& machine_;
    CheckListener* listener_ = nullptr;
    bool visible_ = false;
    std::string suitePath_;
    SuiteNames names_ = SuiteNames::AsWritten;
    std::optional<Suite> suite_;
    std::vector<std::string> errors_;
    std::vector<CheckRow> rows_;
    std::unique_ptr<Machine> loaded_;  // a copy of the store, as grading loads a file
    std::size_t next_ = 0;             // the row running or to run next
    std::unique_ptr<TestRun> run_;
};

}  // namespace zk
