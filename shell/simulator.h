#pragma once
// The windowless core as one object: it owns the parts and wires them. The
// machine is followed by the editors, the register fields, the gate panel,
// the file commands and the history through the machine observer, which this
// object implements; it hands on the run control's, the register fields' and
// the file commands' events too. The history's points go straight to the
// history (StepHistory). The Qt window TFoSim owns one Simulator, forwards
// its events to the handlers of the parts and shows what the host notifications
// announce; the runner and the tests drive the same object. Texts are
// Windows-1252 bytes.
#include <cstdint>

#include "machine/data_path_settings.h"
#include "editors/ram_editor.h"
#include "editors/store_editor.h"
#include "files/file_commands.h"
#include "machine/gate_panel.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "machine/machine_history.h"
#include "machine/machine_observer.h"
#include "machine/protocol.h"
#include "machine/register_fields.h"
#include "machine/run_control.h"
#include "shell/exercise_check.h"
#include "shell/key_hook.h"
#include "shell/menu_bar.h"
#include "shell/program_text.h"
#include "shell/start_settings.h"
#include "shell/step_history.h"
#include "shell/store_text.h"

namespace zk {

class Simulator : private MachineObserver, private RunEvents, private FieldEvents, private FileEvents {
public:
    explicit Simulator(Host& host);
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // ---- The parts ----
    Machine machine;           // registers, RAM, store rows, gates, phase
    GatePanel gates;           // gate buttons, ALU sign, "&Konfliktfrei"
    RegisterFields fields;     // EdAX .. EdAL, sign panel
    RunControl run;            // clock, Stop, run modes, gate control, speed, timer
    StoreEditor store;         // GrMps, "&Tor statt Kreuz"
    RamEditor ram;             // GrRam and its view selector
    FileCommands files;        // file names, modified flags, caption, formats
    StoreText storeText;       // the window "Mikroprogramm als Text"
    ProgramText programText;   // the window "Programm als Text"
    DataPathSettings display;  // "&Bus-8-Bit", "Ohne &Pfeile"
    KeyHook keys;              // OnAppMessage
    // The lines of the window "Protokoll"; read them through Lines(), which
    // makes those of batched runs first.
    Protocol protocol;
    StepHistory history;       // "Schritt &zurück" (the run control's MeZurueckClick)
    ExerciseCheck check;       // the window "Aufgabe prüfen"

    // ---- Start-up ----
    // The machine part of FormCreate: RAM and store cleared, gates closed.
    void FormCreate();
    // Settings checked, the command line applied (speed, toggles, files), then
    // manual control and the speed (8 unless given).
    void ApplyStartSettings(const StartCommandLine& commandLine = {});
    void StartUp(const StartCommandLine& commandLine = {});
    // Where the file dialogs open first (set by start-up, with a trailing "/").
    const DialogDirectories& FileDialogDirs() const { return dialogDirs_; }

    // ---- The application's hint switch ("&Hints"): tooltips only while it is on ----
    bool HintsShown() const { return hintsShown_; }
    void MeHintsClick();

    // The check marks of the "&Einstellungen" menu, as the parts hold them.
    SettingsMenu Menu() const;

    // ---- Stepping back, and the protocol: the history's (StepHistory) ----
    MachineHistory& History() { return history.Points(); }
    bool CanStepBack() const { return history.CanStepBack(); }
    HistoryMarks Marks() const { return history.Marks(); }
    void ClearHistory() { history.Clear(); }
    const Protocol& Lines() { return history.Lines(); }

    // ---- The counter ----
    // "Neustart": registers and AL 00, the RAM as the last RAM file loaded or
    // saved left it (cleared when there was none), the counter 0; the store
    // and the marks stay. One step back undoes it.
    void MeNeustartClick();

    // ---- Checking an exercise ----
    // A double click on a test's row: the RAM it starts from, the registers
    // cleared and then preset as it presets them, the counter 0, as one step
    // that a step back undoes. Gate control becomes automatic first, as a
    // click on it would make it, so that the clock button runs the test.
    void LoadCheckedTest(int row);

private:
    // The machine's notifications, handed on to the parts that follow it.
    void ramWritten(int address) override;
    void ramEntered(int address) override;
    void ramCleared() override;
    void storeGateWritten(int row, int gate) override;
    void storeCommentWritten(int row) override;
    void storeFaWritten(int row) override;
    void storeCleared() override;
    // A store cell typed into changes its row in place; the text of the
    // store is made anew when next read.
    void storeRowTyped(int /*row*/) override { storeText.StoreChanged(); }
    void ramChanging(int address, std::uint8_t old) override { history.RamChanging(address, old); }
    void rowChanging(int row, const MpsRow& old) override { history.RowChanging(row, old); }
    void gateChanged(int gate, bool open) override;
    void currentRowMoved(int microAddr) override;
    void ramAddressed(int address) override;
    void drawEvenTransfers(bool active) override;
    void drawOddTransfers(bool active) override;
    void aluComputed() override;
    void registersLoaded() override;
    void aluClockComing() override { history.ClockComing(false, run.PhaseStepMode); }
    void busClockComing() override { history.ClockComing(true, run.PhaseStepMode); }

    // The run control's.
    void gateControlChanging(bool automatic) override;
    void gateControlApplied(bool automatic) override;
    void nextRowShown(int microAddr) override { currentRowMoved(microAddr); }
    void runStopped(bool atBreak) override;
    void registersCleared() override;

    // Registers, AL and the counter 0, the RAM as given: one step of the
    // history (restart and loading a test).
    void StartAgain(const RamBytes& ram);

    // The register fields'.
    void registerShown(int reg) override {
        if (reg == IP) programText.IpShown();
    }
    void addressTyped(int address) override { ram.MoveRamCursor(address); }

    // The file commands'.
    void fileLoaded() override;

    DialogDirectories dialogDirs_;
    bool hintsChecked_ = false;  // the check mark of "&Hints"
    bool hintsShown_ = false;
    Host& host_;
};

}  // namespace zk
