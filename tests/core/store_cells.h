#pragma once
// Grid columns and rows of the store grid, named for the tests.
#include "editors/store_grid.h"

namespace zk::test {

constexpr int Comment = MpsGridModel::CommentCol;
constexpr int FaCol = MpsGridModel::FaCol;
constexpr int GateCol(int gate) { return gate + MpsGridModel::FirstGateCol; }
constexpr int GridRow(int address) { return address + 1; }

}  // namespace zk::test
