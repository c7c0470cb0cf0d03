#pragma once
// The run control: the clock and Stop buttons, the run modes (RaTakt), the
// gate control selector (RaTor), the speed slider with its label and the
// timer, with their control states. It drives the machine a press and a
// timer tick at a time; the gate buttons' clicks come here too, because they
// select manual control first.
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

#include "machine/breakpoints.h"
#include "machine/controls.h"
#include "machine/gate_panel.h"
#include "machine/history_points.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "machine/register_fields.h"
#include "machine/restored_state.h"
#include "machine/run_end.h"

namespace zk {

// What the run control tells the parts beside it (the grids, the protocol);
// every notification has an empty default.
class RunEvents {
public:
    virtual ~RunEvents() = default;

    // The gate control selector switches to automatic or manual control: first
    // the grids stop showing their cell editors permanently, later the store
    // grid's current cell goes to row 00 (automatic) or away (manual).
    virtual void gateControlChanging(bool /*automatic*/) {}
    virtual void gateControlApplied(bool /*automatic*/) {}
    // The end of a cycle under automatic control shows the row that runs
    // next (while the cursors are shown).
    virtual void nextRowShown(int /*microAddr*/) {}
    // A run ended by Stop, or stopped at a breakpoint (LastBreak says
    // where); ClearRegister done.
    virtual void runStopped(bool /*atBreak*/) {}
    virtual void registersCleared() {}
};

class RunControl final : public RestoreListener {
public:
    // The run control reaches the grids through events and announces the
    // history's points to points.
    RunControl(Machine& machine, GatePanel& gates, RegisterFields& fields, RunEvents& events,
               HistoryPoints& points, Host& host);
    RunControl(const RunControl&) = delete;
    RunControl& operator=(const RunControl&) = delete;

    // ---- Control states ----
    ButtonState BuTakt;
    ButtonState BuStopp;
    RadioGroupState RaTor;
    RadioGroupState RaTakt;
    TrackBarState TrZeit;
    ShownText LaZeit;
    TimerState Timer;
    char DecimalSeparator = '.';  // of the user's locale; the window sets it

    // ---- Run flags ----
    bool UseTimer = false;
    int RunMode = CycleRun;
    bool PhaseStepMode = false;
    bool ContinueSteps = false;
    bool StopRequested = false;
    // A run stops after the cycle that brings the ALU clocks run to this
    // bound, as if Stop were pressed then (the runner's --max-cycles).
    std::uint64_t CycleBound = std::numeric_limits<std::uint64_t>::max();

    // A run without timer that shows no gates (automatic control at the
    // speeds below 0) runs in batches and lets the host process its pending
    // messages only after this many cycles or this time, whichever comes first.
    std::uint64_t PollCycles = 1u << 18;
    std::chrono::milliseconds PollInterval{2};

    // ---- Breakpoints ----
    Breakpoints Breaks;
    // Why the last run stopped at a breakpoint, as a value and as the text
    // shown until the next press.
    BreakStop LastBreak;
    ShownText LaHalt;
    // After a run that halted, until the next press or ClearRegister: the
    // counter says "Halt".
    bool HaltShown() const;

    // ---- Handlers ----
    void BuTaktClick();
    void BuStoppClick();
    void TimerTimer();
    void EndCycle();
    void TorClick(int tag);  // a gate button
    void RaTaktClick();
    void RaTorClick();
    void TrZeitChange();
    void MeClrRegClick();
    // ClearRegister's work without its point and its line: the registers and
    // AL 00, the counter 0, no halt, the cycle ended and the gate control
    // applied again (the restart does it too).
    void ClearRegisters();
    // Selecting by program runs the handler when the selection changes.
    void SelectRaTor(int item);
    void SelectRaTakt(int item);
    // Clamps to -3..13 and runs TrZeitChange when the position changes.
    void SetTrZeitPosition(int position);
    void StartTimer();
    void StopTimer();
    // "Schritt &zurück": a run in progress stops first, as Stop stops it; the
    // step back itself is the history's (its stepBackAsked).
    void MeZurueckClick();
    // After a step back: no run, the clock button for the phase restored.
    void ShowIdle();
    void stateRestored(const RestoredState& /*state*/) override { ShowIdle(); }
    // "&Haltepunkte löschen": every breakpoint removed, each grid shown anew.
    void MeClrBreaksClick();
    // One pass of the loop of a run without timer (a batch or a step, or the
    // end of the run); false when the run has ended. A host that runs in
    // slices calls it after untimedRunStarted; otherwise the loop calls it.
    bool RunSlice();
    // True while a run without timer loops inside the press that started it.
    bool InUntimedLoop() const { return untimedLoop_; }

private:
    // The loop of a run without timer; presses that arrive between its steps
    // are folded into it (see BuTaktClick).
    void RunWithoutTimer();
    // One clock of a run that goes on, and after a bus clock the end test.
    void RunStep();
    RunEnd CurrentRunEnd() const { return {RunMode, Breaks.any() ? &Breaks : nullptr, CycleBound}; }
    // What the end test found after a bus clock: StopRequested, and at a
    // breakpoint its stop.
    void Judge(RunVerdict verdict);
    // Whether the next steps of a run without timer may run as a batch, and
    // the batch: clocks until the run ends or it is time to poll, then the
    // host's pending messages.
    bool Batched() const;
    void RunBatch();
    bool untimedLoop_ = false;
    bool pressFolded_ = false;
    bool passDue_ = false;  // the loop's next pass runs the run's steps, whatever ended them
    int stepBacksPending_ = 0;  // asked for while the loop ran
    bool stopPressed_ = false;  // Stop pressed during the run that is going

    // A run that stops at a breakpoint; the next press continues at a marked
    // row instead of starting at row 00 (the machine's ResumeRow).
    void StopAtBreak(const BreakStop& stop);
    void ClearBreakText();

    Machine& machine_;
    GatePanel& gates_;
    RegisterFields& fields_;
    RunEvents& events_;
    HistoryPoints& points_;
    Host& host_;
};

}  // namespace zk
