/*
 * Turns the state of a machine into text: a trace line, a JSON object or a summary for people. The
 * registers come from the one table RegOrder, so its order is the order of the output. The Machine
 * gives the state as it is now and RunOutcome tells how the run ended; after steps back the two
 * can differ, and the summary then shows both.
 */
#include "runner/report.h"

#include <array>

#include "grading/words.h"
#include "machine/cp1252.h"
#include "machine/hex.h"

namespace zk::runner {

namespace {

struct RegLabel {
    const char* name;
    int reg;
};
// AL must stay last: TraceLine prints the first six entries and takes AL from its argument.
constexpr std::array<RegLabel, 7> RegOrder = {
    {{"AX", AX}, {"BX", BX}, {"IP", IP}, {"OP", OP}, {"AR", AR}, {"DR", DR}, {"AL", AL}}};

// The open gates of a set as their digits in ascending order, "-" for none.
std::string GateDigits(GateSet gates) {
    std::string out;
    for (int g = 0; g < GateCount; ++g)
        if (gates & GateBit[g]) out += GateDigit(g);
    return out.empty() ? "-" : out;
}

std::string RamHex(const Machine& machine) {
    std::string out;
    // 256 cells of two digits each.
    out.reserve(512);
    for (int a = 0; a < 256; ++a) out += ByteToHex(machine.Ram[a]);
    return out;
}

// MicroAddr counts from 1; 0 means the follow-up wrapped past FF.
std::string NextRow(int microAddr) {
    // MicroAddr 1 is row 00 and 256 is row FF, which leaves 0 free for the wrap.
    if (microAddr == 0) return "none (the follow-up address wrapped past FF)";
    return ByteToHex(microAddr - 1);
}

// How the run ended: ", halted", ", stopped at ..." or nothing.
std::string RunEnding(const RunOutcome& run) {
    std::string out;
    if (run.halted) out += ", halted";
    if (run.limit) out += ", stopped at the cycle bound of --max-cycles";
    if (run.stop.kind == BreakStop::Kind::Row)
        out += ", stopped at the breakpoint before row " + ByteToHex(run.stop.value);
    if (run.stop.kind == BreakStop::Kind::Address)
        out += ", stopped at the breakpoint at address " + ByteToHex(run.stop.value);
    return out;
}

}  // namespace

std::string TraceLine(const Machine& machine, int al) {
    // A negative LastRow cannot index the store, so row 0 is shown instead.
    const int row = machine.LastRow < 0 ? 0 : machine.LastRow;
    std::string out = std::to_string(machine.AluClocks) + " row=" + ByteToHex(row) +
                      " gates=" + GateDigits(machine.Mps[row].Gates) + " AL=" + ByteToHex(al);
    for (int i = 0; i < 6; ++i)
        out += std::string(" ") + RegOrder[i].name + "=" + ByteToHex(machine.Regs[RegOrder[i].reg]);
    out += machine.SignFlag() ? " SF=1" : " SF=0";
    const std::string& comment = machine.Mps[row].Comment;
    if (!comment.empty()) out += " ; " + Cp1252ToUtf8(comment);
    out += '\n';
    return out;
}

std::string FinalJson(const Machine& machine, const RunOutcome& run) {
    const BreakStop& stop = run.stop;
    std::string out = "{";
    for (const RegLabel& r : RegOrder)
        out += "\"" + std::string(r.name) + "\":\"" + ByteToHex(machine.Regs[r.reg]) + "\",";
    // Each register above ends with a comma, so a key has to follow them; SF is always there.
    out += "\"SF\":" + std::string(machine.SignFlag() ? "1" : "0");
    out += ",\"MicroAddr\":" + std::to_string(machine.MicroAddr);
    out += ",\"halted\":" + std::string(machine.Halted ? "true" : "false");
    // The cycles of the state shown, which after steps back can be fewer than run.cycles.
    out += ",\"cycles\":" + std::to_string(machine.AluClocks);
    out += ",\"limit\":" + std::string(run.limit ? "true" : "false");
    // Without a breakpoint the key is left out, not set to null.
    if (stop)
        out += std::string(",\"break\":{\"") + (stop.kind == BreakStop::Kind::Row ? "row" : "address") +
               "\":\"" + ByteToHex(stop.value) + "\"}";
    out += ",\"ram\":\"" + RamHex(machine) + "\"}\n";
    return out;
}

std::string FinalSummary(const Machine& machine, const RunOutcome& run) {
    std::string out;
    for (const RegLabel& r : RegOrder)
        out += std::string(r.name) + " " + ByteToHex(machine.Regs[r.reg]) + "  ";
    out += machine.SignFlag() ? "SF 1\n" : "SF 0\n";
    out += "next row " + NextRow(machine.MicroAddr) + ", MicroAddr " + std::to_string(machine.MicroAddr) +
           "\n";
    out += Counted(machine.AluClocks, "cycle");
    if (run.steppedBack == 0) {
        out += RunEnding(run);
    } else {
        // Here ", halted" speaks of the state stepped back to, while RunEnding inside the brackets
        // speaks of the run. A run that halted after 10 cycles and was taken back to cycle 7 shows
        // 7 in front, and 10 with ", halted" in the brackets.
        if (machine.Halted) out += ", halted";
        out += ", stepped back " + Counted(run.steppedBack, "point") + " from the end of the run (" +
               Counted(run.cycles, "cycle") + RunEnding(run) + ")";
    }
    out += "\nRAM ";
    // Drops the leading 0, so column 10 is headed +A.
    for (int col = 0; col < 16; ++col) out += " +" + ByteToHex(col).substr(1);
    out += '\n';
    for (int line = 0; line < 16; ++line) {
        out += ByteToHex(line * 16) + "  ";
        for (int col = 0; col < 16; ++col) out += " " + ByteToHex(machine.Ram[line * 16 + col]);
        out += '\n';
    }
    return out;
}

}  // namespace zk::runner
