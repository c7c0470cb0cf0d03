#pragma once
// A header of the machine that reaches up into the editors: the layer check
// must refuse it.
#include "editors/store_grid.h"
