// The clock engine: the clock button, the run loop and the end of a cycle.
#include "machine/simulator.h"

namespace zk {

void Simulator::EndCycle() {
    host_.repaintDataPath();
    if (machine.ShowCursors && machine.AutoGates) SetMpsCurrentRow(machine.MicroAddr);
    machine.Regs[AL] = 0;
    RefreshRegisterFields();
    machine.CloseAllGates();
    BuTakt.enabled = true;
    host_.controlsChanged();
    machine.CycleDone = ContinueSteps;
}

void Simulator::BuTaktClick() {
    // Each press is a step of its own: a phase in the phase-step mode, else
    // the first cycle of the run (the run's further cycles take theirs).
    TakeStepPoint();
    BuTakt.enabled = false;
    host_.controlsChanged();
    StopRequested = false;
    machine.Halted = false;
    // Restart check. The bus-phase press of the phase-step mode completes the
    // cycle whose follow-up its ALU phase computed, so it never restarts:
    // otherwise row 00 would run twice after the run mode was applied.
    const bool busPhasePress = PhaseStepMode && machine.SecondPhase;
    if (!(ContinueSteps && machine.CycleDone) && !busPhasePress) machine.MicroAddr = 1;
    if (PhaseStepMode) {
        if (machine.SecondPhase)
            machine.BusClock();
        else
            machine.AluClock();
        StartTimer();
        return;
    }
    machine.AluClock();
    machine.BusPhaseNext = true;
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

void Simulator::RunWithoutTimer() {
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
    // Steps back asked for while the loop ran, now that it has ended.
    for (; stepBacksPending_ > 0; --stepBacksPending_) StepBackNow();
}

void Simulator::TimerTimer() {
    if (PhaseStepMode) {
        StopTimer();
        BuTakt.enabled = true;
        if (machine.SecondPhase) {
            BuTakt.caption = "Bus-&Takt";
            host_.controlsChanged();
            EndCycle();
        } else {
            BuTakt.caption = "Bus-&Takt (2)";
            host_.controlsChanged();
            host_.drawOddTransfers(false);
            machine.CloseOddGates();
        }
        machine.SecondPhase = !machine.SecondPhase;
    } else if (StopRequested) {
        StopTimer();
        EndCycle();
    } else {
        if (machine.BusPhaseNext) {
            machine.BusClock();
            switch (RunMode) {
                case InstructionRun: StopRequested = machine.MicroAddr <= 1 || machine.Halted; break;
                case HaltRun: StopRequested = machine.MicroAddr == 0 || machine.Halted; break;
                default: StopRequested = true; break;
            }
        } else {
            TakeStepPoint();
            machine.AluClock();
        }
        machine.BusPhaseNext = !machine.BusPhaseNext;
    }
    host_.processPendingMessages();
}

void Simulator::StartTimer() {
    if (Timer.enabled) return;
    Timer.enabled = true;
    host_.timerChanged();
}

void Simulator::StopTimer() {
    if (!Timer.enabled) return;
    Timer.enabled = false;
    host_.timerChanged();
}

}  // namespace zk
