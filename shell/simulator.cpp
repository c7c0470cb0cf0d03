/*
 * Builds the parts, joins them by reference and passes events between them. A change in the
 * machine arrives here as a notification and goes on to the part that shows it, to the modified
 * flags in files or to storeText, whose text must follow the store. FormCreate sets up the blank
 * state that ApplyStartSettings then builds on. Run stops, register clears and file loads also
 * become protocol lines through history.
 */
#include "shell/simulator.h"

#include "machine/hex.h"

namespace zk {

// Members are built in the order the header declares them, so fields, run and others receive a
// history that is not constructed yet; their constructors may keep the reference but must not use
// it.
Simulator::Simulator(Host& host)
    : gates(machine, host),
      fields(machine, *this, history, host),
      run(machine, gates, fields, *this, history, host),
      store(machine, gates, run, history, host),
      ram(machine, run, history, host),
      files(machine, store, ram, run, *this, host),
      storeText(machine, store, files, history, host),
      programText(machine, files, history),
      display(host),
      keys(run, store, storeText, programText),
      history(machine, protocol, store, ram, files, host),
      check(machine),
      host_(host) {
    machine.Attach(*this);
    // The register fields before the grids: a field shown anew may move the
    // RAM cursor, which the RAM grid's restored current cell then overrides.
    history.Showing = {&run, &gates, &fields, &store, &ram, &storeText, &files, &display};
    // Capturing this stays valid because a Simulator cannot be copied.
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
    // Clearing comes first, or it would wipe the files the command line loads.
    FormCreate();
    ApplyStartSettings(commandLine);
}

void Simulator::MeHintsClick() {
    // The command line's h lands here too, after start-up has set the mark: "/h" ends with hints
    // off, "/hh" with them on.
    hintsChecked_ = !hintsChecked_;
    hintsShown_ = hintsChecked_;
    host_.controlsChanged();
}

SettingsMenu Simulator::Menu() const {
    return {display.Bus8, hintsChecked_, gates.Konfl, display.Pfeil, store.TorKz};
}

// ---- The machine's notifications ----

void Simulator::ramWritten(int address) {
    // Restart writes bytes this way too, so MeNeustartClick resets the flag after its writes.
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
    // Store rows count from 0 and the grid's body rows from 1: row 5 is grid row 6.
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

// ---- The lines of the run control's and the file commands' events ----

void Simulator::runStopped(bool atBreak) {
    ProtocolRecord r;
    r.kind = atBreak ? ProtocolRecord::Kind::Break : ProtocolRecord::Kind::Stop;
    // LastBreak is copied for a plain stop too; kind tells the two apart. The value keeps only its
    // low eight bits.
    r.atRow = run.LastBreak.kind == BreakStop::Kind::Row;
    r.value = static_cast<std::uint8_t>(run.LastBreak.value);
    history.AddEventLine(r);
}

void Simulator::registersCleared() { history.AddEventLine({.kind = ProtocolRecord::Kind::Cleared}); }

void Simulator::fileLoaded() {
    // Points from before the load go, so a step back cannot cross it.
    history.Clear();
    storeText.StoreChanged();
    machine.AluClocks = 0;
    machine.Halted = false;
    history.AddEventLine({.kind = ProtocolRecord::Kind::Loaded});
    host_.controlsChanged();
}

}  // namespace zk
