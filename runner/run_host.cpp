#include "runner/run_host.h"

#include "machine/cp1252.h"
#include "runner/report.h"

namespace zk::runner {

void RunHost::message(const ShownText& text) {
    std::fprintf(stderr, "zelkotra-run: %s\n", Cp1252ToUtf8(text.German()).c_str());
}

bool RunHost::ask(const ShownText& text) {
    std::fprintf(stderr, "zelkotra-run: %s -> No\n", Cp1252ToUtf8(text.German()).c_str());
    return false;
}

void RunHost::processPendingMessages() {
    if (core_ == nullptr) return;
    if (log_ != nullptr) log_->Print(*core_, false);
    const Machine& m = core_->machine;
    if (core_->run.PhaseStepMode) {
        // The step after the ALU phase leaves SecondPhase set; the step after
        // the bus phase has ended the cycle (AL is 00 again by then).
        if (m.SecondPhase)
            aluPhaseAl_ = m.Regs[AL];
        else if (m.AluClocks > cyclesSeen_)
            cycleEnded(aluPhaseAl_);
        return;
    }
    // Modes 1 to 3: a bus clock has just run when BusPhaseNext turned false; the
    // step that ends the run leaves it false too but runs no new cycle.
    if (m.BusPhaseNext || m.AluClocks <= cyclesSeen_) return;
    cycleEnded(m.Regs[AL]);
}

void RunHost::cycleEnded(int al) {
    cyclesSeen_ = core_->machine.AluClocks;
    // Once the output has closed or failed, no line is made at all.
    if (trace_ == nullptr || !trace_->Open()) return;
    trace_->Write(TraceLine(core_->machine, al));
}

}  // namespace zk::runner
