#pragma once
// The hint of a store grid cell: a gate cell names its row's gates as the
// register transfers they make (machine/register_transfers.h).
#include <string>

#include "machine/machine.h"

namespace zk {

// The hint of the cell in grid column col and grid row row; empty for a cell
// without one of its own (the grid's hint shows then).
std::string StoreCellHint(const Machine& machine, int col, int row);

}  // namespace zk
