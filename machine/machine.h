#pragma once
// The simulated machine as a value: memory, registers, the microprogram store,
// the gates, the settings its operations read and where it stands in its
// cycle. It holds no control of the window and no text shown by one; it tells
// what changed through its MachineObserver. A copy is an independent machine
// (for keeping earlier states, or running several side by side) and starts
// without an observer.
#include <array>
#include <cstdint>
#include <string>

#include "machine/cycle_rules.h"
#include "machine/gates.h"
#include "machine/machine_observer.h"
#include "machine/machine_state.h"

namespace zk {

struct RunEnd;  // machine/run_end.h

class Machine {
public:
    // The small state the clocks touch at every step comes first, together;
    // the RAM and the store rows follow.
    Registers Regs{};  // each 0..255

    std::array<bool, GateCount> GateOpen{};
    GateSet OpenGates = 0;  // kept equal to GateOpen by SetGate
    std::array<GateSet, GateCount> GateConflicts{};

    // Settings the operations read: the gate control, the conflict-free mode
    // of manual control, and which run notifications the observer gets (the
    // speed slider turns them off at the fastest speeds).
    bool AutoGates = false;
    bool ConflictFree = false;
    bool ShowGates = false;
    bool ShowCursors = false;
    bool ShowRegisters = false;

    // Where the machine stands: the next row counted from 1 (0: the follow-up
    // wrapped past FF) and the phase of the cycle.
    int MicroAddr = 0;
    bool CycleDone = false;
    bool SecondPhase = false;
    bool BusPhaseNext = false;
    bool Halted = false;
    // A run stands before its next row: it stopped at a marked row, or a step
    // back led into it. The next press under automatic control runs that row
    // instead of starting at row 00.
    bool ResumeRow = false;

    // Bookkeeping of runs, read by the runner and its trace.
    // ALU clocks run since the last restart, load or ClearRegister (the
    // window's counter).
    std::uint64_t AluClocks = 0;
    int LastRow = -1;             // store row the sequencer applied last

    std::array<std::uint8_t, 256> Ram{};
    std::array<MpsRow, 256> Mps{};

    bool operator==(const Machine&) const = default;

    void Attach(MachineObserver& observer) { observer_.Attach(observer); }
    void Detach() { observer_.Detach(); }

    bool SignFlag() const { return zk::SignFlag(Regs[AX]); }

    // ---- RAM ----
    int ReadRam(int address) const { return Ram[address & 0xFF]; }
    void WriteRam(int address, int value);
    // A byte typed into the RAM grid: stored, but its cell keeps the text as typed.
    void EnterRam(int address, int value);
    void ClearRam();

    // ---- Gates ----
    // Inline: the sequencer sets the gates of every row it runs.
    void SetGate(int gate, bool open) {
        if (open)
            OpenGates |= GateBit[gate];
        else
            OpenGates &= GateBitOff[gate];
        if (GateOpen[gate] == open) return;
        GateOpen[gate] = open;
        if (ShowGates || ConflictFree) observer_->gateChanged(gate, open);
    }
    void CloseOddGates();
    void CloseAllGates();
    // The ALU phase's transfers end: no longer drawn, the odd gates closed
    // (a bus clock, and the second press of the phase-step mode).
    void EndAluPhase() {
        observer_->drawOddTransfers(false);
        CloseOddGates();
    }

    // ---- Microprogram store ----
    bool MpsGate(int gate, int row) const { return (Mps[row].Gates & GateBit[gate]) != 0; }
    void SetMpsGate(int gate, int row, bool set);
    void SetMpsComment(int row, const std::string& text);
    void SetMpsFa(int row, const std::string& text);
    // A row to be changed in place (text being typed into its cell): the
    // observer hears of the row, not of the cell written.
    MpsRow& ChangeMpsRow(int row);
    // Every row empty; row r follows on to r + 1, row FF to 00.
    void ClearStore();

    // ---- Clocks ----
    void StepSequencer();
    void AluClock();
    void BusClock();

    // ---- A run in batches ----
    // The clocks of a run under automatic control that asks for no
    // notification (no Show flag, no conflict-free control), in one loop over
    // plain values: the bus clock that is due, the end test and, while the run
    // goes on, the next ALU clock, at most `cycles` times. The verdict of the
    // end test that ended the run after a bus clock, or GoesOn when the cycles
    // are spent, after an ALU clock with its bus clock due. The state is the
    // one the clocks one by one leave; only the RAM that gate B writes is told
    // to the observer. With `points`, that observer hears aluClockComing before
    // every ALU clock, with the machine as the clocks one by one leave it then
    // (the history's replay of a batch takes its points so), and
    // busClockComing before every bus clock.
    RunVerdict RunQuietCycles(const RunEnd& end, std::uint64_t cycles, MachineObserver* points = nullptr);

private:
    // Stores the low byte at the address taken modulo 256, for the history
    // too; answers that address. The two ways in differ in what the grid shows.
    int StoreRamByte(int address, int value);
    void RowChanging(int row);

    ObserverLink observer_;
};

}  // namespace zk
