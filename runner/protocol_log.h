#pragma once
// --log: the protocol's lines on standard output as the run makes them, in
// English or German.
#include <cstdint>

#include "runner/output.h"
#include "shell/simulator.h"

namespace zk::runner {

class ProtocolLog {
public:
    ProtocolLog(Output& out, bool german) : out_(out), german_(german) {}

    // The lines made since the last call. While a run goes on, the line of a
    // cycle whose bus clock is still due waits for it (final: the run is over).
    void Print(Simulator& core, bool final);

private:
    Output& out_;
    bool german_;
    std::uint64_t printed_ = 0;
};

}  // namespace zk::runner
