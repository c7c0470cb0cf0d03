#pragma once
// The windowless core: the whole machine state, the control states its rules
// drive, and every handler of the main window. The Qt window TFoSim owns one
// Simulator, forwards its events to the handlers and shows what the host
// notifications announce. Texts are Windows-1252 bytes.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "editors/ram_grid.h"
#include "editors/store_grid.h"
#include "machine/controls.h"
#include "machine/host.h"
#include "machine/key_message.h"
#include "machine/machine.h"
#include "machine/machine_history.h"
#include "machine/machine_observer.h"
#include "machine/start_settings.h"

namespace zk {

class FileDialogs;  // files/file_dialogs.h

// Where a change typed by hand goes: a register field, a store or RAM cell.
// Keystrokes into one place take one point of the history until the place is
// left or another point is taken.
enum class EditPlace { None, Register, StoreCell, RamCell };
struct EditSpot {
    EditPlace place = EditPlace::None;
    int col = 0;
    int row = 0;
    bool operator==(const EditSpot&) const = default;
};

class ByteSource;   // files/byte_source.h

class Simulator : private MachineObserver {
public:
    explicit Simulator(Host& host);
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    Host& host() { return host_; }

    // The simulated machine; the core follows it as its observer.
    Machine machine;
    // Its history for stepping back: a point before every clock step and
    // every change by hand; loading a file starts a new one.
    MachineHistory History;

    // ---- Flags of the controls, the editors and the files ----
    bool MpsModified = false;
    bool RamModified = false;
    bool UseTimer = false;
    int RunMode = CycleRun;
    bool PhaseStepMode = false;
    bool ContinueSteps = false;
    bool StopRequested = false;
    int BusLines = 8;
    bool RamAsmView = false;
    bool CtrlDown = false;
    bool MpsGridFocused = false;
    bool GateMarkErased = false;
    std::string MpsFileName;
    std::string RamFileName;

    // ---- Control states (shown by the window, read by tests) ----
    std::array<GateButtonState, GateCount> GateButtons;
    bool ShPlusVisible = true;  // vertical bar of the ALU sign: plus while gate D is closed
    ButtonState BuTakt;
    ButtonState BuStopp;
    RadioGroupState RaTor;
    RadioGroupState RaTakt;
    RadioGroupState RaRam;
    TrackBarState TrZeit;
    std::string LaZeit;
    TimerState Timer;
    std::array<EditFieldState, RegCount> RegFields;
    std::string PaSignF = "0";
    SettingsMenu Menu;
    std::string Caption = "Mikroprozessor Simulation";  // the window caption
    char DecimalSeparator = '.';  // of the user's locale; the window sets it

    MpsGridModel GrMps;
    RamGridModel GrRam;

    // ---- Start-up (machine part of FormCreate, then the default settings) ----
    void FormCreate();
    // Settings checked, the command line applied (speed, toggles, files), then
    // manual control and the speed (8 unless given).
    void ApplyStartSettings(const StartCommandLine& commandLine = {});
    void StartUp(const StartCommandLine& commandLine = {}) {
        FormCreate();
        ApplyStartSettings(commandLine);
    }
    // Where the file dialogs open first (set by start-up, with a trailing "/").
    DialogDirectories FileDialogDirs;
    // The application's hint switch: tooltips are shown only while it is on.
    bool HintsShown = false;
    void MeHintsClick();
    // The application-wide key hook: true when the message is handled and must
    // not reach the focused control.
    bool OnAppMessage(const KeyMessage& message);
    // The key that steps back, which the hook takes before any control's own
    // use of it.
    static bool IsStepBackKey(const KeyMessage& message);

    // ---- Hex input checks (they show the bad-input message) ----
    bool IsBadHex(const std::string& text);
    bool IsBadGateMark(const std::string& text);
    bool CheckHexInput(const std::string& text, std::string& replacement);
    // CheckHexInput for a follow-up address or RAM byte cell, which never holds
    // more than two characters: a third one is refused as bad input.
    bool CheckHexCellInput(const std::string& text, std::string& replacement);

    // ---- Gates ----
    void ShowGateState(int gate, bool open);
    void TorClick(int tag);
    bool CheckGateConflict(int gate, int row);
    void MeKonflClick();

    // ---- Clock engine and run modes ----
    void EndCycle();
    void BuTaktClick();
    void BuStoppClick() { StopRequested = true; }
    void TimerTimer();
    void RaTaktClick();
    void RaTorClick();
    void TrZeitChange();
    void MeClrRegClick();
    void RefreshRegisterFields();
    // Selecting by program runs the handler when the selection changes.
    void SelectRaTor(int item);
    void SelectRaTakt(int item);
    // Clamps to -3..13 and runs TrZeitChange when the position changes.
    void SetTrZeitPosition(int position);
    void StartTimer();
    void StopTimer();

    // ---- Stepping back ----
    // "Schritt &zurück" (Ctrl+Z): a run in progress is stopped first, as Stop
    // stops it; then the latest point's state is restored and shown idle.
    void MeZurueckClick();
    bool CanStepBack() const { return !History.Empty(); }
    // The marks of the state shown now (current cells, modified flags).
    HistoryMarks Marks() const {
        return {GrMps.Current.col, GrMps.Current.row, GrRam.Current.col, GrRam.Current.row, MpsModified, RamModified};
    }
    // A new history, as after loading a file.
    void ClearHistory();

    // ---- Data-path drawing settings ----
    void MeBus_8Click();  // "&Bus-8-Bit": eight lines or one per bus
    void MePfeilClick();  // "Ohne &Pfeile": arrowheads off or on

    // ---- Register fields ----
    void EdRegEnter(int reg);
    void EdRegExit(int reg);
    void EdRegChange(int reg);
    void EdAXChange();
    void EdARChange();
    void MoveRamCursor(int address);
    // Writes a field's text; when the text changes the field's change handler runs.
    void SetFieldText(int reg, const std::string& text);
    // The user typed: the field converts letters to upper case and holds at most 2.
    void EdRegTyped(int reg, const std::string& text);

    // ---- Microprogram store grid ----
    void ClearMps();
    void ShowGateMark(int gate, int row, bool set);
    void InsertMpsRow();
    void DeleteMpsRow();
    void GrMpsSetEditText(int col, int row, const std::string& text);
    void GrMpsDblClick();
    void GrMpsMouseDown(bool rightButton, int col, int row);  // cell under the mouse; -1 outside
    void GrMpsEnter();
    void GrMpsExit();
    void GrMpsSelectCell(int col, int row);  // the user moves the current cell
    void SetMpsCurrentRow(int gridRow);      // the clock engine shows a row
    void MeClrMpsClick();
    void MeTorKzClick();
    std::string MpsCellText(int col, int row) const;  // text held by a cell
    CellDrawing GrMpsDrawCell(int col, int row) const;  // what the painter draws
    // The core has written the text of a cell: the host is told, and when it is
    // the current cell its editor shows the new text fully selected.
    void MpsCellWritten(int col, int row);

    // ---- RAM grid ----
    void ClearRam();
    void ShowRamData();
    void ShowRamAsm();
    void ShowRamView();  // builds the view RamAsmView selects
    void ShowRamByte(int address, int value);
    int RamCellAddress(int col, int row) const;
    GridCursor RamAddressCell(int address) const;
    void AsmLineText(int row);
    void GrRamSetEditText(int col, int row, const std::string& text);
    void GrRamEnter();
    void GrRamExit();
    void GrRamSelectCell(int col, int row);
    void RaRamClick();
    void SelectRaRam(int item);
    void MeClrRamClick();
    CellDrawing GrRamDrawCell(int col, int row) const;

    // ---- Typed text of either grid ----
    // Every change of a grid cell editor's text, as UTF-8: a character that
    // Windows-1252 cannot hold is refused (message, then removed) and the rest
    // goes on to GrMpsSetEditText or GrRamSetEditText.
    void EditCellUtf8(GridId grid, int col, int row, std::string_view utf8);

    // ---- Files (exceptions of type FileError name the file) ----
    // Each reader also takes its bytes from a ByteSource (a file or memory),
    // and each writer gives the file's bytes before they are written.
    std::vector<std::string> GetMpsList();
    std::string MpsTxtBytes();
    void SaveMpsTxt(const std::string& path);
    void LoadMpsTxt(const std::string& path);
    void LoadMpsTxt(ByteSource& source);
    std::string MpsBinBytes() const;
    void SaveMpsBin(const std::string& path);
    void LoadMpsBin(const std::string& path);
    void LoadMpsBin(ByteSource& source);
    std::vector<std::string> GetRamList(int view);
    std::string RamTxtBytes(int view);  // switches to the view, as GetRamList does
    void SaveRamTxt(const std::string& path, int view);
    void LoadRamTxt(const std::string& path, int view);
    void LoadRamTxt(ByteSource& source, int view);
    std::string RamBinBytes(bool shortImage) const;
    void SaveRamBin(const std::string& path, bool shortImage);
    void LoadRamBin(const std::string& path);
    void LoadRamBin(ByteSource& source);

    // ---- File commands (windowless half) ----
    void LoadMpsFile(const std::string& path);
    void LoadRamFile(const std::string& path);
    void SaveMpsFile(const std::string& path);  // format by extension, then name, title, flag
    void SaveRamFile(const std::string& path);
    void UpdateTitle();
    // True when no file of that name exists or the user agrees to replace it.
    bool ConfirmOverwrite(const std::string& path);
    // The "&Datei" menu's load and save commands; the window's dialogs do the asking.
    void MeLoadMpsClick(FileDialogs& dialogs);
    void MeSaveMpsClick(FileDialogs& dialogs);
    void MeLoadRamClick(FileDialogs& dialogs);
    void MeSaveRamClick(FileDialogs& dialogs);

private:
    // The machine's notifications.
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

    // After the store was cleared: labels, marks, current cell and editor anew.
    void ShowClearedStore();
    // Conflict-free control: the buttons of closed gates that clash with an
    // open one are disabled, the others enabled.
    void EnableConflictFreeGates();

    // The loop of a run without timer; presses that arrive between its steps
    // are folded into it (see BuTaktClick).
    void RunWithoutTimer();
    bool untimedLoop_ = false;
    bool pressFolded_ = false;

    // Points of the history (EditSpot: the place a typed change goes to).
    void TakeStepPoint() {
        if (!History.Enabled()) return;
        if (History.Empty()) {
            TakePoint();  // the first: the menu item becomes enabled
            return;
        }
        History.TakePoint(machine, Marks());
        editSpot_ = {};
    }
    void TakeEditPoint(EditSpot spot = {});
    void TakePoint();
    void EndEdit() { editSpot_ = {}; }
    EditSpot editSpot_;
    int stepBacksPending_ = 0;  // asked for during a run without timer
    void StepBackNow();
    void ShowRestoredState(const HistoryMarks& marks, const RestoredParts& parts);
    // A load: the history starts anew once the load changed the machine.
    template <class Load>
    void LoadStartingHistory(Load load);

    // After a successful load or save: the name without directory, the caption
    // and the modified flag.
    void RecordFile(std::string& fileName, bool& modified, const std::string& path);

    Host& host_;
};

}  // namespace zk
