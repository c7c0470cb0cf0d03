// The microprogram store grid: set-up and clearing, gate marks, cell texts,
// the current cell, drawing, and the two menu commands of the store.
// Rows are inserted and deleted in store_rows.cpp; the editing rules, toggling,
// focus and the Windows-1252 check of typed text are in store_editing.cpp and
// typed_text.cpp.
#include "editors/store_editor.h"
#include "machine/hex.h"

namespace zk {

StoreEditor::StoreEditor(Machine& machine, GatePanel& gates, RunControl& run, HistoryPoints& points, Host& host)
    : machine_(machine), gates_(gates), run_(run), points_(points), host_(host) {}

void StoreEditor::stateRestored(const RestoredState& state) {
    for (int r = 0; r < 256; ++r) {
        if (!state.parts.rows[r]) continue;
        for (int g = 0; g < GateCount; ++g) ShowGateMark(g, r, machine_.MpsGate(g, r));
        MpsCellWritten(MpsGridModel::CommentCol, r + 1);
        MpsCellWritten(MpsGridModel::FaCol, r + 1);
    }
    // A cell of a view no longer shown stays current.
    const HistoryMarks& marks = state.marks;
    if ((marks.mpsCol < 0 && marks.mpsRow < 0) || MpsGridModel::IsBodyCell(marks.mpsCol, marks.mpsRow))
        GrMpsSelectCell(marks.mpsCol, marks.mpsRow);
    if (machine_.ResumeRow && machine_.AutoGates) SetMpsCurrentRow(machine_.MicroAddr);
}

void StoreEditor::ClearMps() { machine_.ClearStore(); }

void StoreEditor::ShowClearedStore() {
    // The layout (columns, widths, header texts) is constant: MpsGridModel.
    const GridCursor first{MpsGridModel::CommentCol, 1};
    const bool moved = !(GrMps.Current == first);
    GrMps.Current = first;
    for (int r = 0; r < 256; ++r) {
        GrMps.Label[r] = ByteToHex(r);
        for (int g = 0; g < GateCount; ++g) ShowGateMark(g, r, false);
    }
    GrMps.Editor.Rewrite(machine_.Mps[0].Comment);
    if (moved) host_.currentCellChanged(GridId::Mps);
    host_.editorChanged(GridId::Mps);
    host_.gridChanged(GridId::Mps);
}

void StoreEditor::ShowGateMark(int gate, int row, bool set) {
    GrMps.Mark[row][gate] = set ? (TorKz ? GateDigit(gate) : 'X') : '\0';
    MpsCellWritten(gate + MpsGridModel::FirstGateCol, row + 1);
}

void StoreEditor::MpsCellWritten(int col, int row) {
    host_.cellChanged(GridId::Mps, col, row);
    if (GrMps.Current.col != col || GrMps.Current.row != row) return;
    // Rewriting the text of the cell being edited shows the new text fully
    // selected and is not reported as a new text change.
    GrMps.Editor.Rewrite(MpsCellText(col, row));
    host_.editorChanged(GridId::Mps);
}

void StoreEditor::SetMpsCurrentRow(int gridRow) {
    if (gridRow < 1) gridRow = 1;  // a follow-up that wrapped past FF continues at row 00
    if (GrMps.Current.row == gridRow) return;
    GrMps.Current.row = gridRow;
    // The editor moves with the current cell and shows its text selected.
    GrMps.Editor.Rewrite(MpsCellText(GrMps.Current.col, gridRow));
    host_.currentCellChanged(GridId::Mps);
    host_.editorChanged(GridId::Mps);
}

void StoreEditor::GrMpsSelectCell(int col, int row) {
    const GridCursor cell{col, row};
    if (GrMps.Current == cell) return;
    EndEdit();
    GrMps.Current = cell;
    GrMps.Editor.Rewrite(MpsCellText(col, row));
    host_.currentCellChanged(GridId::Mps);
    host_.editorChanged(GridId::Mps);  // as the RAM grid does: the editor's text changed
}

std::string StoreEditor::MpsCellText(int col, int row) const {
    if (col < 0 || col >= MpsGridModel::ColCount || row < 0 || row >= MpsGridModel::RowCount)
        return {};
    if (row == 0) {
        if (col == MpsGridModel::LabelCol) return "AD";
        if (col == MpsGridModel::CommentCol) return "Befehl";
        if (col == MpsGridModel::FaCol) return "FA";
        return std::string(1, GateDigit(col - MpsGridModel::FirstGateCol));
    }
    const int r = row - 1;
    if (col == MpsGridModel::LabelCol) return GrMps.Label[r];
    if (col == MpsGridModel::CommentCol) return machine_.Mps[r].Comment;
    if (col == MpsGridModel::FaCol) return machine_.Mps[r].Fa();
    const char m = GrMps.Mark[r][col - MpsGridModel::FirstGateCol];
    return m ? std::string(1, m) : std::string();
}

CellDrawing StoreEditor::GrMpsDrawCell(int col, int row) const {
    CellDrawing d;
    d.text = MpsCellText(col, row);
    // Gates worked by hand: every text of the grid, headers included, in silver.
    d.silver = !machine_.AutoGates;
    if (col == MpsGridModel::CommentCol) {
        d.centred = false;
    } else if (col == MpsGridModel::FaCol && row >= 1) {
        // A follow-up address being typed ("", "a") is drawn as two digits.
        d.text = NormalizeHex(d.text);
    } else if (col == 0 && row >= 1) {
        d.marked = run_.Breaks.rows[row - 1];
    }
    return d;
}

void StoreEditor::MeClrMpsClick() {
    TakeEditPoint();
    // The focus goes to the grid, which is then cleared, and on to the gate
    // control selector; the grid's focus handlers run as the focus moves.
    if (!MpsGridFocused) GrMpsEnter();
    ClearMps();
    GrMpsExit();
    run_.SelectRaTor(1);
}

void StoreEditor::MeTorKzClick() {
    TorKz = !TorKz;
    host_.controlsChanged();
    // Setting every set gate again rewrites its mark in the new style (and so
    // marks the store modified whenever any gate is set).
    for (int r = 0; r < 256; ++r)
        for (int g = 0; g < GateCount; ++g)
            if (machine_.MpsGate(g, r)) machine_.SetMpsGate(g, r, true);
}

}  // namespace zk
