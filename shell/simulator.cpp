#include "shell/simulator.h"

#include "machine/hex.h"

namespace zk {

Simulator::Simulator(Host& host)
    : gates(machine, host),
      fields(machine, *this, host),
      run(machine, gates, fields, *this, host),
      store(machine, gates, run, *this, host),
      ram(machine, run, *this, host),
      files(machine, store, ram, run, *this, host),
      storeText(machine, store, files, *this, host),
      programText(machine, files, *this),
      display(host),
      keys(run, store, storeText, programText),
      check(machine),
      host_(host) {
    machine.Attach(*this);
    history_.Follow(machine);
    keys.RestartAsked = [this] { MeNeustartClick(); };
}

void Simulator::FormCreate() {
    hintsShown_ = true;
    machine.AutoGates = false;
    ram.RaRam.itemIndex = 0;
    ram.ClearRam();
    store.ClearMps();
    machine.ShowGates = machine.ShowCursors = machine.ShowRegisters = true;
    for (int g = 0; g < GateCount; ++g) {
        machine.GateConflicts[g] = ConflictTable[g];
        // Opening and closing once gives every button its closed glyph and hint.
        machine.SetGate(g, true);
        machine.SetGate(g, false);
    }
    display.BusLines = 8;
}

void Simulator::StartUp(const StartCommandLine& commandLine) {
    FormCreate();
    ApplyStartSettings(commandLine);
}

void Simulator::MeHintsClick() {
    hintsChecked_ = !hintsChecked_;
    hintsShown_ = hintsChecked_;
    host_.controlsChanged();
}

HistoryMarks Simulator::Marks() const {
    return {store.GrMps.Current.col, store.GrMps.Current.row, ram.GrRam.Current.col, ram.GrRam.Current.row,
            files.MpsModified,       files.RamModified};
}

SettingsMenu Simulator::Menu() const {
    return {display.Bus8, hintsChecked_, gates.Konfl, display.Pfeil, store.TorKz};
}

// ---- The machine's notifications ----

void Simulator::ramWritten(int address) {
    files.RamModified = true;
    ram.ShowRamByte(address, machine.Ram[address]);
}

void Simulator::ramEntered(int /*address*/) { files.RamModified = true; }

void Simulator::ramCleared() {
    ram.ShowRamView();
    files.RamModified = false;
}

void Simulator::storeGateWritten(int row, int gate) {
    store.ShowGateMark(gate, row, machine.MpsGate(gate, row));
    files.MpsModified = true;
    storeText.StoreChanged();
}

void Simulator::storeCommentWritten(int row) {
    store.MpsCellWritten(MpsGridModel::CommentCol, row + 1);
    storeText.StoreChanged();
}

void Simulator::storeFaWritten(int row) {
    store.MpsCellWritten(MpsGridModel::FaCol, row + 1);
    storeText.StoreChanged();
}

void Simulator::storeCleared() {
    store.ShowClearedStore();
    files.MpsModified = false;
    storeText.StoreChanged();
}

void Simulator::gateChanged(int gate, bool open) { gates.GateChanged(gate, open); }

void Simulator::currentRowMoved(int microAddr) {
    store.SetMpsCurrentRow(microAddr);
    storeText.CurrentRowMoved();
}

void Simulator::ramAddressed(int address) { ram.MoveRamCursor(address); }

void Simulator::drawEvenTransfers(bool active) { host_.drawEvenTransfers(active); }

void Simulator::drawOddTransfers(bool active) { host_.drawOddTransfers(active); }

void Simulator::aluComputed() { fields.SetFieldText(AL, ByteToHex(machine.Regs[AL])); }

void Simulator::registersLoaded() { fields.RefreshRegisterFields(); }

void Simulator::gateControlChanging(bool automatic) {
    store.GateControlChanging(automatic);
    ram.GateControlChanging();
}

void Simulator::gateControlApplied(bool automatic) { store.GateControlApplied(automatic); }

}  // namespace zk
