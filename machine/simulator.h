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
#include "machine/gate_panel.h"
#include "machine/host.h"
#include "machine/key_message.h"
#include "machine/machine.h"
#include "machine/machine_history.h"
#include "machine/machine_observer.h"
#include "machine/register_fields.h"
#include "machine/run_control.h"
#include "machine/start_settings.h"

namespace zk {

class FileDialogs;  // files/file_dialogs.h
class ByteSource;   // files/byte_source.h

class Simulator : private MachineObserver {
public:
    explicit Simulator(Host& host);
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    Host& host() { return host_; }

    // Check marks of the "&Einstellungen" menu.
    SettingsMenu Menu;

    // ---- The parts ----
    Machine machine;  // the core follows it as its observer
    GatePanel gates;
    RegisterFields fields;
    RunControl run;
    // The machine's history for stepping back: a point before every clock
    // step and every change by hand; loading a file starts a new one.
    MachineHistory History;

    // ---- Flags of the editors and the files ----
    bool MpsModified = false;
    bool RamModified = false;
    int BusLines = 8;
    bool RamAsmView = false;
    bool CtrlDown = false;
    bool MpsGridFocused = false;
    bool GateMarkErased = false;
    std::string MpsFileName;
    std::string RamFileName;

    // ---- Control states (shown by the window, read by tests) ----
    RadioGroupState RaRam;
    std::string Caption = "Mikroprozessor Simulation";  // the window caption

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

    // ---- Breakpoints (marks held by the run control) ----
    void ToggleRowBreak(int row);
    void ToggleAddressBreak(int address);
    void MeClrBreaksClick();  // "&Haltepunkte löschen"
    // A click on a label cell: the store row's address, the RAM line's address
    // in the assembler view (the data view's labels are no addresses).
    void GrMpsLabelClick(int gridRow);
    void GrRamLabelClick(int gridRow);

    // ---- Stepping back ----
    // "Schritt &zurück" (Ctrl+Z): a run in progress is stopped first, as Stop
    // stops it; then the latest point's state is restored and shown idle.
    void MeZurueckClick() { run.MeZurueckClick(); }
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

    // The RAM grid's cursor moves to the address's cell (the register field AR and the bus clock).
    void MoveRamCursor(int address);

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
    void gateControlChanging(bool automatic) override;
    void gateControlApplied(bool automatic) override;
    void stepComing() override;
    void changeComing(const EditSpot& spot) override;
    void editEnded() override { editSpot_ = {}; }
    void stepBackAsked() override;

    // Points of the history (EditSpot: the place a typed change goes to).
    void TakeEditPoint(EditSpot spot = {}) { changeComing(spot); }
    void TakePoint();
    void EndEdit() { editSpot_ = {}; }
    EditSpot editSpot_;
    void ShowRestoredState(const HistoryMarks& marks, const RestoredParts& parts);
    // A load: the history starts anew once the load changed the machine.
    template <class Load>
    void LoadStartingHistory(Load load);

    // After the store was cleared: labels, marks, current cell and editor anew.
    void ShowClearedStore();

    // After a successful load or save: the name without directory, the caption
    // and the modified flag.
    void RecordFile(std::string& fileName, bool& modified, const std::string& path);

    Host& host_;
};

}  // namespace zk
