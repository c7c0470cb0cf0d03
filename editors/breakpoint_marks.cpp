// Setting and removing breakpoints by a click on a label cell of either grid;
// each mark is drawn in its cell at once. The marks themselves are the run
// control's, which clears them by the menu.
#include "editors/ram_editor.h"
#include "editors/store_editor.h"

namespace zk {

void StoreEditor::ToggleRowBreak(int row) {
    if (row < 0 || row > 255) return;
    run_.Breaks.rows.flip(row);
    host_.cellChanged(GridId::Mps, 0, row + 1);
}

void StoreEditor::GrMpsLabelClick(int gridRow) {
    if (gridRow >= 1 && gridRow <= 256) ToggleRowBreak(gridRow - 1);
}

void RamEditor::ToggleAddressBreak(int address) {
    if (address < 0 || address > 255) return;
    run_.Breaks.addresses.flip(address);
    if (GrRam.AsmLayout())
        host_.cellChanged(GridId::Ram, 0, address / 2 + 1);
    else
        host_.cellChanged(GridId::Ram, address / 16 + 1, address % 16 + 1);
}

void RamEditor::GrRamLabelClick(int gridRow) {
    if (GrRam.AsmLayout() && gridRow >= 1 && gridRow < GrRam.RowCount) ToggleAddressBreak(2 * (gridRow - 1));
}

}  // namespace zk
