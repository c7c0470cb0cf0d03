// The microprogram store grid: set-up, gate marks, row insertion and deletion,
// the editing rules of each column, toggling gates, focus and drawing.
#include "machine/hex.h"
#include "machine/simulator.h"

namespace zk {

void Simulator::ClearMps() {
    MpsGates.fill(0);
    GrMps.Current = GridCursor{1, 1};
    for (int r = 0; r < 256; ++r) {
        GrMps.Label[r] = ByteToHex(r);
        GrMps.Comment[r].clear();
        GrMps.SetFa(r, ByteToHex(r + 1));
        for (int g = 0; g < GateCount; ++g) SetMpsGate(g, r, false);
    }
    GrMps.SetFa(255, "00");
    MpsModified = false;
    host_.gridChanged(GridId::Mps);
}

void Simulator::ShowGateMark(int gate, int row, bool set) {
    GrMps.Mark[row][gate] = set ? (Menu.torKz ? GateDigit(gate) : 'X') : '\0';
    host_.cellChanged(GridId::Mps, gate + 2, row + 1);
}

void Simulator::SetMpsCurrentRow(int gridRow) {
    if (gridRow < 1) gridRow = 1;  // a follow-up that wrapped past FF continues at row 00
    if (GrMps.Current.row == gridRow) return;
    GrMps.Current.row = gridRow;
    host_.currentCellChanged(GridId::Mps);
}

void Simulator::GrMpsSelectCell(int col, int row) {
    const GridCursor cell{col, row};
    if (GrMps.Current == cell) return;
    GrMps.Current = cell;
    host_.currentCellChanged(GridId::Mps);
}

std::string Simulator::MpsCellText(int col, int row) const {
    if (row == 0) {
        if (col == 0) return "AD";
        if (col == 1) return "Befehl";
        if (col == MpsGridModel::FaCol) return "FA";
        return std::string(1, GateDigit(col - 2));
    }
    const int r = row - 1;
    if (col == 0) return GrMps.Label[r];
    if (col == 1) return GrMps.Comment[r];
    if (col == MpsGridModel::FaCol) return GrMps.Fa[r];
    const char m = GrMps.Mark[r][col - 2];
    return m ? std::string(1, m) : std::string();
}

CellDrawing Simulator::GrMpsDrawCell(int, int) const { return {}; }
void Simulator::InsertMpsRow() {}
void Simulator::DeleteMpsRow() {}
void Simulator::GrMpsSetEditText(int, int, const std::string&) {}
void Simulator::GrMpsDblClick() {}
void Simulator::GrMpsMouseDown(bool, int, int) {}
void Simulator::GrMpsEnter() {}
void Simulator::GrMpsExit() {}
void Simulator::MeClrMpsClick() {}
void Simulator::MeTorKzClick() {}

}  // namespace zk
