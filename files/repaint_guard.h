#pragma once
// Repaints a grid when a reader ends, also when it ends with a FileError: what
// it had read by then stays and must be shown.
#include "machine/host.h"

namespace zk {

class RepaintOnExit {
public:
    RepaintOnExit(Host& host, GridId grid) : host_(host), grid_(grid) {}
    RepaintOnExit(const RepaintOnExit&) = delete;
    RepaintOnExit& operator=(const RepaintOnExit&) = delete;
    ~RepaintOnExit() { host_.gridChanged(grid_); }

private:
    Host& host_;
    GridId grid_;
};

}  // namespace zk
