#pragma once
// The state of the simulated machine: memory, registers, microprogram gate
// sets, gates, settings and run flags. Plain data; the rules that change it are
// the methods of Simulator.
#include <array>
#include <cstdint>
#include <string>

#include "machine/gates.h"

namespace zk {

// Register numbers; a register field's tag is its number.
enum Reg : int { AX = 0, BX = 1, IP = 2, OP = 3, AR = 4, DR = 5, AL = 6 };
constexpr int RegCount = 7;

// Items of the run-mode selector RaTakt.
enum RunModeId : int { PhaseRun = 0, CycleRun = 1, InstructionRun = 2, HaltRun = 3 };

struct MachineState {
    std::array<std::uint8_t, 256> Ram{};
    std::array<std::int32_t, RegCount> Regs{};  // each 0..255
    std::array<GateSet, 256> MpsGates{};

    std::array<bool, GateCount> GateOpen{};
    GateSet OpenGates = 0;  // kept equal to GateOpen by SetGate
    std::array<GateSet, GateCount> GateConflicts{};

    bool MpsModified = false;
    bool RamModified = false;

    // Settings and run flags.
    bool AutoGates = false;
    bool ConflictFree = false;
    bool ShowGates = false;
    bool ShowCursors = false;
    bool ShowRegisters = false;
    bool UseTimer = false;
    int RunMode = CycleRun;
    bool PhaseStepMode = false;
    bool ContinueSteps = false;
    bool CycleDone = false;
    bool SecondPhase = false;
    bool BusPhaseNext = false;
    bool StopRequested = false;
    bool Halted = false;
    int MicroAddr = 0;  // next row counted from 1; 0: the follow-up wrapped past FF
    int BusLines = 8;
    bool RamAsmView = false;
    bool CtrlDown = false;
    bool MpsGridFocused = false;
    bool GateMarkErased = false;

    std::string MpsFileName;
    std::string RamFileName;

    // Bookkeeping of runs, read by the runner and its trace.
    std::uint64_t AluClocks = 0;  // ALU clocks run since start-up
    int LastRow = -1;             // store row the sequencer applied last

    bool SignFlag() const { return Regs[AX] > 127; }
};

}  // namespace zk
