#pragma once
// The RAM grid GrRam as the RAM's view and editor: the data view or the
// assembler view (RaRam), the cell texts as typed, the RAM cursor with its
// permanent cell editor, and the rules of each column when the user edits.
#include <string>
#include <string_view>

#include "editors/cell_editor.h"
#include "editors/grid_editor.h"
#include "editors/ram_grid.h"
#include "machine/controls.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "machine/history_points.h"
#include "machine/restored_state.h"
#include "machine/run_control.h"

namespace zk {

class RamEditor final : public GridEditor, public RestoreListener {
public:
    // The labels and bytes show the breakpoints of addresses that run holds;
    // changes by hand are announced to points (the history's).
    RamEditor(Machine& machine, RunControl& run, HistoryPoints& points, Host& host);
    RamEditor(const RamEditor&) = delete;
    RamEditor& operator=(const RamEditor&) = delete;

    RamGridModel GrRam;
    RadioGroupState RaRam;    // the view selector "RA&M-Anzeige"
    bool RamAsmView = false;  // the assembler view is selected

    // ---- Menu command and view selector ----
    void ClearRam();
    void MeClrRamClick();
    void RaRamClick();
    void SelectRaRam(int item);  // runs RaRamClick when the selection changes

    // ---- The user's events ----
    void GrRamSetEditText(int col, int row, const std::string& text);
    // Every change of the cell editor's text, as UTF-8: a character that
    // Windows-1252 cannot hold is refused in the "Befehl" column (message,
    // then removed) and judged by the byte cells' rule elsewhere.
    void EditCellUtf8(int col, int row, std::string_view utf8) override;
    void GrRamEnter();
    void GrRamExit();
    void GrRamSelectCell(int col, int row);
    // A click on a label cell of the assembler view marks or unmarks its
    // instruction address as a breakpoint (the data view's labels are no addresses).
    void GrRamLabelClick(int gridRow);
    void ToggleAddressBreak(int address);

    // ---- Views and cells ----
    void ShowRamData();
    void ShowRamAsm();
    void ShowRamView();  // builds the view RamAsmView selects
    int RamCellAddress(int col, int row) const;
    GridCursor RamAddressCell(int address) const;
    void AsmLineText(int row);
    CellDrawing GrRamDrawCell(int col, int row) const;

    // ---- The grid as a view reads and tells it ----
    int ColCount() const override { return GrRam.ColCount; }
    int RowCount() const override { return GrRam.RowCount; }
    int ColWidth(int col) const override { return GrRam.ColWidth(col); }
    int RowHeight() const override { return RamGridModel::RowHeight; }
    int GridLineWidth() const override { return RamGridModel::GridLineWidth; }
    bool HorzScrollBar() const override { return GrRam.HorzScrollBar; }
    bool VertScrollBar() const override { return GrRam.VertScrollBar; }
    CellDrawing DrawCell(int col, int row) const override { return GrRamDrawCell(col, row); }
    std::string CellText(int col, int row) const override;  // empty outside the grid
    const CellEditor& Editor() const override { return GrRam.Editor; }
    GridCursor Current() const override { return GrRam.Current; }
    void SelectCell(int col, int row) override { GrRamSelectCell(col, row); }
    void Enter() override { GrRamEnter(); }
    void Exit() override { GrRamExit(); }
    void LabelClick(int gridRow) override { GrRamLabelClick(gridRow); }

    // ---- Following the machine ----
    void ShowRamByte(int address, int value);
    // The RAM cursor moves to the address's cell (the register field AR and the bus clock).
    void MoveRamCursor(int address);
    // The grid shows its editor permanently again only once it is entered.
    void GateControlChanging();
    // After a step back: the restored bytes (the assembler view anew when
    // store rows, whose comments it shows, were restored), the current cell
    // as it was, and the cursor at AR for a run that stands before its next row.
    void stateRestored(const RestoredState& state) override;

private:
    // A change by hand is coming (see StoreEditor).
    void TakeEditPoint(const EditSpot& spot = {}) { points_.changeComing(spot); }
    void EndEdit() { points_.editEnded(); }

    Machine& machine_;
    RunControl& run_;
    HistoryPoints& points_;
    Host& host_;
};

}  // namespace zk
