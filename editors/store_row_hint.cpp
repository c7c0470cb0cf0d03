/*
 * Turns a gate cell of the store grid into the text of its row's register transfers.
 */
#include "editors/store_row_hint.h"

#include "editors/store_editor.h"
#include "editors/store_grid.h"
#include "machine/register_transfers.h"

namespace zk {

std::string StoreCellHint(const Machine& machine, int col, int row) {
    if (!MpsGridModel::IsGateCol(col) || !MpsGridModel::IsBodyRow(row)) return {};
    // The check above keeps row in 1..256, so the index stays within 0..255.
    return TransferText(machine.Mps[row - 1].Gates);
}

std::string StoreEditor::CellHint(int col, int row) const { return StoreCellHint(machine_, col, row); }

}  // namespace zk
