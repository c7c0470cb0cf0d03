#pragma once
// The runner's host of the core: messages go to stderr, and with a trace it
// sees every step of a run (where the window would process its pending
// messages) and writes the trace line of each finished cycle. The cycle bound
// is the core's: the run stops there as if Stop were pressed.
#include <cstdint>
#include <cstdio>
#include <string>

#include "machine/host.h"
#include "runner/output.h"
#include "runner/protocol_log.h"
#include "shell/simulator.h"

namespace zk::runner {

class RunHost : public Host {
public:
    // Trace lines go to trace; none when it is null.
    explicit RunHost(Output* trace) : trace_(trace) {}

    // The core is made with this host, so it is attached afterwards.
    void attach(Simulator& core) { core_ = &core; }
    // --log: the protocol's lines are printed as the run goes.
    void logTo(ProtocolLog& log) { log_ = &log; }

    void message(const ShownText& text) override;
    bool ask(const ShownText& text) override;  // prints the question, answers No
    void processPendingMessages() override;
    bool needsEveryStep() const override { return trace_ != nullptr || log_ != nullptr; }

private:
    void cycleEnded(int al);

    Simulator* core_ = nullptr;
    Output* trace_;
    ProtocolLog* log_ = nullptr;
    std::uint64_t cyclesSeen_ = 0;  // cycles whose bus clock has been handled
    int aluPhaseAl_ = 0;            // AL of the ALU phase, for the phase-step mode
};

}  // namespace zk::runner
