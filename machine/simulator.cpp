/*
 * Builds the parts around one machine and passes the machine's notifications on to what is shown.
 * The constructor attaches this object as observer and lets the history follow the machine;
 * FormCreate then brings machine and grids to their starting state. A change in the machine comes
 * back here as a callback, which updates a grid, a gate button or the register fields, and in some
 * cases a modified flag.
 */
#include "machine/simulator.h"

#include "machine/hex.h"
#include "machine/texts.h"

namespace zk {

// The parts get the parameter host because host_ is declared last and is not yet set while they
// are built.
Simulator::Simulator(Host& host)
    : gates(machine, Menu, host),
      fields(machine, *this, host),
      run(machine, gates, fields, Menu, *this, host),
      host_(host) {
    machine.Attach(*this);
    History.Follow(machine);
    RaRam.caption = text::RamViewCaption;
    RaRam.items.assign(text::RamViewItems.begin(), text::RamViewItems.end());
}

void Simulator::FormCreate() {
    HintsShown = true;
    machine.AutoGates = false;
    RaRam.itemIndex = 0;
    ClearRam();
    ClearMps();
    machine.ShowGates = machine.ShowCursors = machine.ShowRegisters = true;
    for (int g = 0; g < GateCount; ++g) {
        machine.GateConflicts[g] = ConflictTable[g];
        // Opening and closing once gives every button its closed glyph and hint.
        machine.SetGate(g, true);
        machine.SetGate(g, false);
    }
    BusLines = 8;
}

// ---- The machine's notifications ----

void Simulator::ramWritten(int address) {
    RamModified = true;
    ShowRamByte(address, machine.Ram[address]);
}

// Sets only the flag: unlike ramWritten, it leaves the shown cell alone.
void Simulator::ramEntered(int /*address*/) { RamModified = true; }

void Simulator::ramCleared() {
    ShowRamView();
    RamModified = false;
}

void Simulator::storeGateWritten(int row, int gate) {
    ShowGateMark(gate, row, machine.MpsGate(gate, row));
    MpsModified = true;
}

// Grid rows are counted one higher than store rows: store row 0 is grid row 1.
void Simulator::storeCommentWritten(int row) { MpsCellWritten(MpsGridModel::CommentCol, row + 1); }

void Simulator::storeFaWritten(int row) { MpsCellWritten(MpsGridModel::FaCol, row + 1); }

void Simulator::storeCleared() {
    ShowClearedStore();
    MpsModified = false;
}

void Simulator::gateChanged(int gate, bool open) { gates.GateChanged(gate, open); }

// MicroAddr already counts like the grid rows, 1 for row 00, so nothing is added.
void Simulator::currentRowMoved(int microAddr) { SetMpsCurrentRow(microAddr); }

void Simulator::ramAddressed(int address) { MoveRamCursor(address); }

void Simulator::drawEvenTransfers(bool active) { host_.drawEvenTransfers(active); }

void Simulator::drawOddTransfers(bool active) { host_.drawOddTransfers(active); }

void Simulator::aluComputed() { fields.SetFieldText(AL, ByteToHex(machine.Regs[AL])); }

void Simulator::registersLoaded() { fields.RefreshRegisterFields(); }

// The RAM editor is switched off for either gate control, the store editor only for the automatic
// one; the host is told only when a flag really changes.
void Simulator::gateControlChanging(bool automatic) {
    // The RAM grid turns its permanent editor on again when it is entered; the
    // store grid never does.
    if (automatic && GrMps.Editor.alwaysShown) {
        GrMps.Editor.alwaysShown = false;
        host_.editorChanged(GridId::Mps);
    }
    if (GrRam.Editor.alwaysShown) {
        GrRam.Editor.alwaysShown = false;
        host_.editorChanged(GridId::Ram);
    }
}

void Simulator::gateControlApplied(bool automatic) {
    if (automatic)
        GrMpsSelectCell(MpsGridModel::CommentCol, 1);
    else
        GrMpsSelectCell(-1, -1);
}

}  // namespace zk
