// The clock engine: the clock button, the run loop and the end of a cycle.
#include "machine/run_control.h"
#include "machine/texts.h"

namespace zk {

void RunControl::EndCycle() {
    host_.repaintDataPath();
    if (machine_.ShowCursors && machine_.AutoGates) events_.nextRowShown(machine_.MicroAddr);
    machine_.Regs[AL] = 0;
    fields_.RefreshRegisterFields();
    machine_.CloseAllGates();
    BuTakt.enabled = true;
    host_.controlsChanged();
    machine_.CycleDone = ContinueSteps;
}

void RunControl::BuTaktClick() {
    // Each press is a step of its own: a phase in the phase-step mode, else
    // the first cycle of the run (the run's further cycles take theirs).
    points_.stepComing(false);
    BuTakt.enabled = false;
    host_.controlsChanged();
    StopRequested = false;
    stopPressed_ = false;
    machine_.Halted = false;
    ClearBreakText();
    // Restart check. The bus-phase press of the phase-step mode completes the
    // cycle whose follow-up its ALU phase computed, so it never restarts:
    // otherwise row 00 would run twice after the run mode was applied. After
    // a run that stands before its next row (stopped at a marked row, or
    // stepped back into) the press runs that row.
    const bool busPhasePress = PhaseStepMode && machine_.SecondPhase;
    const bool resume = machine_.ResumeRow && machine_.AutoGates;
    if (!(ContinueSteps && machine_.CycleDone) && !busPhasePress && !resume) machine_.MicroAddr = 1;
    machine_.ResumeRow = false;
    if (PhaseStepMode) {
        if (machine_.SecondPhase)
            machine_.BusClock();
        else
            machine_.AluClock();
        StartTimer();
        return;
    }
    machine_.AluClock();
    machine_.BusPhaseNext = true;
    if (UseTimer) {
        StartTimer();
        return;
    }
    // A press between the steps of a run without timer (the Space key held
    // down) has just restarted the run's state as a press does; the running
    // loop carries on with it instead of a loop of its own, so key repeat never
    // deepens the call stack. The run ends as the nested press would have ended
    // it: the further end of the outer loop only repeats that EndCycle.
    if (untimedLoop_) {
        pressFolded_ = true;
        return;
    }
    RunWithoutTimer();
}

void RunControl::RunWithoutTimer() {
    untimedLoop_ = true;
    passDue_ = true;
    if (host_.runsInSlices()) {
        host_.untimedRunStarted();
        return;
    }
    while (RunSlice()) {
    }
}

bool RunControl::RunSlice() {
    if (!untimedLoop_) return false;
    // The run's steps go on until Stop or a switch to single phases; after a
    // folded press they run at least once more.
    if (passDue_ || (!StopRequested && !PhaseStepMode)) {
        passDue_ = false;
        if (Batched())
            RunBatch();
        else
            TimerTimer();
        return true;
    }
    if (PhaseStepMode) {
        // The run mode was switched to single phases during the run: its
        // steps never stop a run, so the run ends here as Stop ends it.
        StopTimer();
        EndCycle();
    } else {
        pressFolded_ = false;
        TimerTimer();  // ends the run; a press while it ends starts the next
        if (pressFolded_) {
            passDue_ = true;
            return true;
        }
    }
    untimedLoop_ = false;
    pressFolded_ = false;
    // Steps back asked for while the loop ran, now that it has ended.
    for (; stepBacksPending_ > 0; --stepBacksPending_) points_.stepBackAsked();
    return false;
}

void RunControl::TimerTimer() {
    if (PhaseStepMode) {
        StopTimer();
        BuTakt.enabled = true;
        if (machine_.SecondPhase) {
            BuTakt.caption = text::RunModeCaptions[PhaseRun];
            host_.controlsChanged();
            EndCycle();
        } else {
            BuTakt.caption = text::SecondPhaseCaption;
            host_.controlsChanged();
            machine_.EndAluPhase();
        }
        machine_.SecondPhase = !machine_.SecondPhase;
    } else if (StopRequested) {
        StopTimer();
        EndCycle();
        if (stopPressed_) {
            stopPressed_ = false;
            events_.runStopped(false);
        }
    } else {
        RunStep();
    }
    host_.processPendingMessages();
}

void RunControl::RunStep() {
    if (machine_.BusPhaseNext) {
        machine_.BusClock();
        Judge(CurrentRunEnd().After(machine_.MicroAddr, machine_.Halted, machine_.AluClocks, machine_.Regs[IP]));
    } else {
        points_.stepComing(true);
        machine_.AluClock();
    }
    machine_.BusPhaseNext = !machine_.BusPhaseNext;
}

void RunControl::Judge(RunVerdict verdict) {
    switch (verdict) {
        case RunVerdict::GoesOn: StopRequested = false; break;
        case RunVerdict::Ends: StopRequested = true; break;
        // A run that would go on stops before a marked row or where a marked
        // instruction is fetched.
        case RunVerdict::AtBreak: StopAtBreak(BreakBefore(Breaks, machine_)); break;
    }
}

void RunControl::TorClick(int tag) {
    // A point unless the click changes nothing: the control is manual already
    // and the gate can neither close nor open.
    const bool gateMoves = tag >= 0 && tag < GF &&
                           (machine_.GateOpen[tag] || (machine_.GateConflicts[tag] & machine_.OpenGates) == 0);
    if (gateMoves || RaTor.itemIndex != 1) points_.changeComing({});
    SelectRaTor(1);
    gates_.WorkGate(tag);
}

void RunControl::MeZurueckClick() {
    if (untimedLoop_) {
        // Between the steps of a run without timer: the run ends as Stop ends
        // it, and the loop steps back when it has ended.
        StopRequested = true;
        ++stepBacksPending_;
        return;
    }
    if (Timer.enabled) {
        // A timed run stops as at the next tick after Stop.
        StopRequested = true;
        StopTimer();
        EndCycle();
    }
    points_.stepBackAsked();
}

void RunControl::ShowIdle() {
    StopTimer();
    StopRequested = false;
    ClearBreakText();
    BuTakt.enabled = true;
    if (PhaseStepMode)
        BuTakt.caption = machine_.SecondPhase ? text::SecondPhaseCaption : text::RunModeCaptions[PhaseRun];
    host_.controlsChanged();
}

void RunControl::MeClrBreaksClick() {
    const bool rows = Breaks.rows.any(), addresses = Breaks.addresses.any();
    Breaks = {};
    if (rows) host_.gridChanged(GridId::Mps);
    if (addresses) host_.gridChanged(GridId::Ram);
}

void RunControl::StopAtBreak(const BreakStop& stop) {
    StopRequested = true;
    machine_.ResumeRow = stop.kind == BreakStop::Kind::Row;
    LastBreak = stop;
    LaHalt = BreakText(stop);
    events_.runStopped(true);
    host_.controlsChanged();
}

void RunControl::BuStoppClick() {
    StopRequested = true;
    // Only a run that goes on is stopped; its end says so in the protocol.
    if (!BuTakt.enabled) stopPressed_ = true;
}

bool RunControl::HaltShown() const {
    return machine_.Halted && BuTakt.enabled && !machine_.SecondPhase && !Timer.enabled;
}

void RunControl::ClearBreakText() {
    if (!LastBreak) return;
    LastBreak = {};
    LaHalt = {};
    host_.controlsChanged();
}

void RunControl::StartTimer() {
    if (Timer.enabled) return;
    Timer.enabled = true;
    host_.timerChanged();
}

void RunControl::StopTimer() {
    if (!Timer.enabled) return;
    Timer.enabled = false;
    host_.timerChanged();
}

}  // namespace zk
