#pragma once
// The windowless core as one object: it owns the parts and wires them. The
// machine is followed by the editors, the register fields, the gate panel and
// the file commands through the machine observer, which this object
// implements. The Qt window TFoSim owns one Simulator, forwards its events
// to the handlers of the parts and shows what the host notifications
// announce; the runner and the tests drive the same object. Texts are
// Windows-1252 bytes.
#include <cstdint>
#include <deque>
#include <vector>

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
#include "shell/store_text.h"

namespace zk {

class Simulator : private MachineObserver {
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

    // ---- Stepping back ("Schritt &zurück" is the run control's MeZurueckClick) ----
    // The machine's history: a point before every clock step and every change
    // by hand; loading a file starts a new one. The points of batched runs are
    // taken here first, so what it gives is complete.
    MachineHistory& History();
    bool CanStepBack() const { return !history_.Empty() || !pendingSteps_.empty(); }
    // The marks of the state shown now (current cells, modified flags).
    HistoryMarks Marks() const;
    // A new history, as after loading a file.
    void ClearHistory();

    // ---- The protocol and the counter ----
    // The protocol with every line made, also those of batched runs.
    const Protocol& Lines();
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
    void gateChanged(int gate, bool open) override;
    void currentRowMoved(int microAddr) override;
    void ramAddressed(int address) override;
    void drawEvenTransfers(bool active) override;
    void drawOddTransfers(bool active) override;
    void aluComputed() override;
    void registersLoaded() override;
    void registerShown(int reg) override {
        if (reg == IP) programText.IpShown();
    }
    void gateControlChanging(bool automatic) override;
    void gateControlApplied(bool automatic) override;
    void stepComing(bool withinRun) override;
    void changeComing(const EditSpot& spot) override;
    void editEnded() override { editSpot_ = {}; }
    void stepBackAsked() override;
    void fileLoaded() override;
    void stepsComing(const Machine& from, int runMode) override;
    void stepsRan(std::uint64_t aluClocks) override;
    void aluClockComing() override;
    void busClockComing() override;
    void runStopped(bool atBreak) override;
    void registersCleared() override;

    // Registers, AL and the counter 0, the RAM as given: one step of the
    // history (restart and loading a test).
    void StartAgain(const RamBytes& ram);

    // An event's line, after the lines of the batches not replayed yet.
    void AddEventLine(const ProtocolRecord& record);
    std::vector<ProtocolRecord> eventsAfterPending_;
    void AddEventsAfterPending();
    // The protocol's length at each point of the history, oldest first: a
    // step back cuts the lines made after its point.
    std::deque<std::uint64_t> protocolMarks_;
    void MarkProtocol();

    // Points of the history (EditSpot: the place a typed change goes to).
    void TakePoint(bool withinRun = false);
    EditSpot editSpot_;
    void ShowRestoredState(const HistoryMarks& marks, const RestoredParts& parts, int typedReg);

    MachineHistory history_;
    // Batches of a run that took no points yet: where each began, with the
    // marks then, and how many ALU clocks it ran (shell/pending_points.cpp).
    struct PendingSteps {
        Machine from;
        HistoryMarks marks;
        int runMode = HaltRun;
        std::uint64_t aluClocks = 0;
        bool busAfter = false;  // the run ended in it, after the bus clock of its last cycle
    };
    std::vector<PendingSteps> pendingSteps_;
    // The points before the pending batches would all be pushed out by theirs.
    bool pendingPushOut_ = false;
    std::uint64_t droppedCycles_ = 0;  // of pending batches pushed out
    void TakePendingPoints();

    DialogDirectories dialogDirs_;
    bool hintsChecked_ = false;  // the check mark of "&Hints"
    bool hintsShown_ = false;
    Host& host_;
};

}  // namespace zk
