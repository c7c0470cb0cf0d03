#pragma once
// The microprogram store grid GrMps as the store's view and editor: the
// grid's own cells (labels, gate marks, current cell, cell editor) over the
// machine's store rows, and the rules of each column when the user edits,
// toggles a gate, inserts or deletes a row, or enters and leaves the grid.
#include <string>
#include <string_view>

#include "editors/cell_editor.h"
#include "editors/grid_editor.h"
#include "editors/store_grid.h"
#include "machine/gate_panel.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "machine/history_points.h"
#include "machine/restored_state.h"
#include "machine/run_control.h"

namespace zk {

class StoreEditor final : public GridEditor, public RestoreListener {
public:
    // Entering the grid selects automatic gate control on run, whose
    // breakpoints of rows the labels show; gate marks are checked against the
    // conflict rules of gates; changes by hand are announced to points.
    StoreEditor(Machine& machine, GatePanel& gates, RunControl& run, HistoryPoints& points, Host& host);
    StoreEditor(const StoreEditor&) = delete;
    StoreEditor& operator=(const StoreEditor&) = delete;

    MpsGridModel GrMps;
    bool TorKz = false;            // the check mark of "&Tor statt Kreuz": marks show the gate digit
    bool MpsGridFocused = false;   // the grid has been entered and not left
    bool GateMarkErased = false;   // the last edit of a gate cell erased its mark

    // ---- Menu commands ----
    void ClearMps();
    void MeClrMpsClick();
    void MeTorKzClick();

    // ---- The user's events ----
    void GrMpsSetEditText(int col, int row, const std::string& text);
    // Every change of the cell editor's text, as UTF-8: a character that
    // Windows-1252 cannot hold is refused in the comment column (message,
    // then removed) and judged by the column's rule elsewhere.
    void EditCellUtf8(int col, int row, std::string_view utf8) override;
    void GrMpsDblClick();
    void GrMpsMouseDown(bool rightButton, int col, int row);  // cell under the mouse; -1 outside
    void GrMpsEnter();
    void GrMpsExit();
    void GrMpsSelectCell(int col, int row);  // the user moves the current cell
    void InsertMpsRow();
    void DeleteMpsRow();
    // A click on a label cell marks or unmarks its row as a breakpoint.
    void GrMpsLabelClick(int gridRow);
    void ToggleRowBreak(int row);

    // ---- What the grid shows ----
    std::string MpsCellText(int col, int row) const;    // text held by a cell
    std::string CellHint(int col, int row) const override;  // a gate cell: its row's transfers (store_row_hint.cpp)
    CellDrawing GrMpsDrawCell(int col, int row) const;  // what the painter draws

    // ---- The grid as a view reads and tells it ----
    int ColCount() const override { return MpsGridModel::ColCount; }
    int RowCount() const override { return MpsGridModel::RowCount; }
    int ColWidth(int col) const override { return MpsGridModel::ColWidth(col); }
    int RowHeight() const override { return MpsGridModel::RowHeight; }
    int GridLineWidth() const override { return MpsGridModel::GridLineWidth; }
    bool HorzScrollBar() const override { return false; }
    bool VertScrollBar() const override { return true; }
    CellDrawing DrawCell(int col, int row) const override { return GrMpsDrawCell(col, row); }
    std::string CellText(int col, int row) const override { return MpsCellText(col, row); }
    const CellEditor& Editor() const override { return GrMps.Editor; }
    GridCursor Current() const override { return GrMps.Current; }
    bool Entered() const override { return MpsGridFocused; }
    void SelectCell(int col, int row) override { GrMpsSelectCell(col, row); }
    void Enter() override { GrMpsEnter(); }
    void Exit() override { GrMpsExit(); }
    void LabelClick(int gridRow) override { GrMpsLabelClick(gridRow); }
    // A double-click and a right press toggle a gate.
    bool DoubleClick() override {
        GrMpsDblClick();
        return true;
    }
    bool TakesRightPress() const override { return true; }
    void RightPress(int col, int row) override { GrMpsMouseDown(true, col, row); }

    // ---- Following the machine ----
    void ShowGateMark(int gate, int row, bool set);
    void ShowClearedStore();  // labels, marks, current cell and editor anew
    void SetMpsCurrentRow(int gridRow);  // the clock engine shows a row
    // The text of a cell was written: the host is told, and when it is the
    // current cell its editor shows the new text fully selected.
    void MpsCellWritten(int col, int row);
    // The gate control changes: under automatic control the grid never shows
    // its editor permanently again; the current cell goes to row 00 or away.
    void GateControlChanging(bool automatic);
    void GateControlApplied(bool automatic);
    // After a step back: the restored rows, the current cell as it was, and
    // a run that stands before its next row shows that row as a stopped run does.
    void stateRestored(const RestoredState& state) override;

private:
    // A change by hand is coming, to the spot given (keystrokes into one
    // cell are one change) or a change of its own; EndEdit ends the spot.
    void TakeEditPoint(const EditSpot& spot = {}) { points_.changeComing(spot); }
    void EndEdit() { points_.editEnded(); }
    // Rows below the current row move down (+1, inserting) or up (-1,
    // deleting), their follow-up addresses with them.
    void MoveMpsRows(int delta);

    Machine& machine_;
    GatePanel& gates_;
    RunControl& run_;
    HistoryPoints& points_;
    Host& host_;
};

}  // namespace zk
