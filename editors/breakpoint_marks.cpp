// Setting and removing breakpoints: by a click on a label cell of either grid
// and by the menu; each mark is drawn in its cell at once.
#include "machine/simulator.h"

namespace zk {

void Simulator::ToggleRowBreak(int row) {
    if (row < 0 || row > 255) return;
    run.Breaks.rows.flip(row);
    host_.cellChanged(GridId::Mps, 0, row + 1);
}

void Simulator::ToggleAddressBreak(int address) {
    if (address < 0 || address > 255) return;
    run.Breaks.addresses.flip(address);
    if (GrRam.AsmLayout())
        host_.cellChanged(GridId::Ram, 0, address / 2 + 1);
    else
        host_.cellChanged(GridId::Ram, address / 16 + 1, address % 16 + 1);
}

void Simulator::MeClrBreaksClick() {
    const bool rows = run.Breaks.rows.any(), addresses = run.Breaks.addresses.any();
    run.Breaks = {};
    if (rows) host_.gridChanged(GridId::Mps);
    if (addresses) host_.gridChanged(GridId::Ram);
}

void Simulator::GrMpsLabelClick(int gridRow) {
    if (gridRow >= 1 && gridRow <= 256) ToggleRowBreak(gridRow - 1);
}

void Simulator::GrRamLabelClick(int gridRow) {
    if (GrRam.AsmLayout() && gridRow >= 1 && gridRow < GrRam.RowCount) ToggleAddressBreak(2 * (gridRow - 1));
}

}  // namespace zk
