// The clock engine: the clock button, the run loop and the end of a cycle.
#include "machine/run_control.h"

namespace zk {

void RunControl::EndCycle() {
    host_.repaintDataPath();
    if (machine_.ShowCursors && machine_.AutoGates) observer_.currentRowMoved(machine_.MicroAddr);
    machine_.Regs[AL] = 0;
    fields_.RefreshRegisterFields();
    machine_.CloseAllGates();
    BuTakt.enabled = true;
    host_.controlsChanged();
    machine_.CycleDone = ContinueSteps;
}

void RunControl::BuTaktClick() {
    BuTakt.enabled = false;
    host_.controlsChanged();
    StopRequested = false;
    machine_.Halted = false;
    // Restart check. The bus-phase press of the phase-step mode completes the
    // cycle whose follow-up its ALU phase computed, so it never restarts:
    // otherwise row 00 would run twice after the run mode was applied.
    const bool busPhasePress = PhaseStepMode && machine_.SecondPhase;
    if (!(ContinueSteps && machine_.CycleDone) && !busPhasePress) machine_.MicroAddr = 1;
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
    do {
        do {
            TimerTimer();
        } while (!StopRequested && !PhaseStepMode);
        if (PhaseStepMode) {
            // The run mode was switched to single phases during the run: its
            // steps never stop a run, so the run ends here as Stop ends it.
            StopTimer();
            EndCycle();
            break;
        }
        pressFolded_ = false;
        TimerTimer();  // ends the run; a press while it ends starts the next
    } while (pressFolded_);
    untimedLoop_ = false;
    pressFolded_ = false;
}

void RunControl::TimerTimer() {
    if (PhaseStepMode) {
        StopTimer();
        BuTakt.enabled = true;
        if (machine_.SecondPhase) {
            BuTakt.caption = "Bus-&Takt";
            host_.controlsChanged();
            EndCycle();
        } else {
            BuTakt.caption = "Bus-&Takt (2)";
            host_.controlsChanged();
            host_.drawOddTransfers(false);
            machine_.CloseOddGates();
        }
        machine_.SecondPhase = !machine_.SecondPhase;
    } else if (StopRequested) {
        StopTimer();
        EndCycle();
    } else {
        if (machine_.BusPhaseNext) {
            machine_.BusClock();
            switch (RunMode) {
                case InstructionRun: StopRequested = machine_.MicroAddr <= 1 || machine_.Halted; break;
                case HaltRun: StopRequested = machine_.MicroAddr == 0 || machine_.Halted; break;
                default: StopRequested = true; break;
            }
        } else {
            machine_.AluClock();
        }
        machine_.BusPhaseNext = !machine_.BusPhaseNext;
    }
    host_.processPendingMessages();
}

void RunControl::TorClick(int tag) {
    SelectRaTor(1);
    gates_.WorkGate(tag);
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
