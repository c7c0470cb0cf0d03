// The clock engine: micro-sequencer, ALU clock, bus clock and the run loop.
#include <bit>

#include "machine/hex.h"
#include "machine/simulator.h"
#include "machine/texts.h"

namespace zk {

void Simulator::StepSequencer() {
    // A follow-up that wrapped past FF leaves no row before row 00: start there.
    if (MicroAddr < 1 || MicroAddr > 255) MicroAddr = 1;
    if (ShowCursors) SetMpsCurrentRow(MicroAddr);
    const int row = MicroAddr - 1;
    LastRow = row;
    const GateSet gates = MpsGates[row];
    // SetGate changes nothing for a gate already in the row's state (OpenGates
    // mirrors GateOpen), so only the gates that differ are set, in ascending order.
    for (unsigned changed = OpenGates ^ gates; changed != 0; changed &= changed - 1) {
        const int g = std::countr_zero(changed);
        SetGate(g, (gates & GateBit[g]) != 0);
    }
    const int next = GrMps.FaValue[row] + 1;
    // A row that names itself as its follow-up halts; row 00 never does.
    Halted = next == MicroAddr && next > 1;
    MicroAddr = next;
    if (GateOpen[GF]) MicroAddr += Regs[OP];
    if (GateOpen[GE] && SignFlag()) MicroAddr += 1;
    MicroAddr %= 256;
}

void Simulator::AluClock() {
    ++AluClocks;
    if (ShowGates) host_.drawEvenTransfers(false);
    if (AutoGates) StepSequencer();
    int a = 0;
    int b = 0;
    // Several open sources of one input: IP wins over BX over AX, DR over 1.
    if (GateOpen[G1]) a = Regs[AX];
    if (GateOpen[G3]) a = Regs[BX];
    if (GateOpen[G5]) a = Regs[IP];
    if (GateOpen[G7]) b = 1;
    if (GateOpen[G9]) b = Regs[DR];
    if (GateOpen[GB]) WriteRam(Regs[AR], Regs[DR]);
    Regs[AL] = (GateOpen[GD] ? a - b : a + b) & 0xFF;
    if (ShowGates) host_.drawOddTransfers(true);
    if (ShowRegisters) SetFieldText(AL, ByteToHex(Regs[AL]));
}

void Simulator::BusClock() {
    for (int g = G0; g <= GA; g += 2)
        if (GateOpen[g]) Regs[g / 2] = Regs[AL];
    if (GateOpen[GC]) Regs[DR] = ReadRam(Regs[AR]);
    if (ShowCursors) MoveRamCursor(Regs[AR]);
    if (ShowGates) {
        host_.drawOddTransfers(false);
        CloseOddGates();
        host_.drawEvenTransfers(true);
    }
    if (ShowRegisters) RefreshRegisterFields();
}

void Simulator::EndCycle() {
    host_.repaintDataPath();
    if (ShowCursors && AutoGates) SetMpsCurrentRow(MicroAddr);
    Regs[AL] = 0;
    RefreshRegisterFields();
    CloseAllGates();
    BuTakt.enabled = true;
    host_.controlsChanged();
    CycleDone = ContinueSteps;
}

void Simulator::BuTaktClick() {
    BuTakt.enabled = false;
    host_.controlsChanged();
    StopRequested = false;
    Halted = false;
    // Restart check. The bus-phase press of the phase-step mode completes the
    // cycle whose follow-up its ALU phase computed, so it never restarts:
    // otherwise row 00 would run twice after the run mode was applied.
    const bool busPhasePress = PhaseStepMode && SecondPhase;
    if (!(ContinueSteps && CycleDone) && !busPhasePress) MicroAddr = 1;
    if (PhaseStepMode) {
        if (SecondPhase)
            BusClock();
        else
            AluClock();
        StartTimer();
        return;
    }
    AluClock();
    BusPhaseNext = true;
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
}

void Simulator::TimerTimer() {
    if (PhaseStepMode) {
        StopTimer();
        BuTakt.enabled = true;
        if (SecondPhase) {
            BuTakt.caption = text::RunModeCaptions[PhaseRun];
            host_.controlsChanged();
            EndCycle();
        } else {
            BuTakt.caption = text::SecondPhaseCaption;
            host_.controlsChanged();
            host_.drawOddTransfers(false);
            CloseOddGates();
        }
        SecondPhase = !SecondPhase;
    } else if (StopRequested) {
        StopTimer();
        EndCycle();
    } else {
        if (BusPhaseNext) {
            BusClock();
            switch (RunMode) {
                case InstructionRun: StopRequested = MicroAddr <= 1 || Halted; break;
                case HaltRun: StopRequested = MicroAddr == 0 || Halted; break;
                default: StopRequested = true; break;
            }
        } else {
            AluClock();
        }
        BusPhaseNext = !BusPhaseNext;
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
