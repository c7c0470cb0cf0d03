// zelkotra-run --log prints the protocol the window shows: the same lines as
// the core makes, in English unless --lang de.
#include <gtest/gtest.h>

#include "machine/cp1252.h"
#include "machine/protocol_lines.h"
#include "run_tool.h"
#include "shell/simulator.h"

namespace zk::runner_test {
namespace {

const std::string IsaMpd = Examples + "/isa.mpd";
const std::string SumRas = Examples + "/sum.ras";

// The protocol of the core after `presses` presses in a run mode, as the
// window would show it in German (UTF-8).
std::vector<std::string> CoreLines(int runMode, int presses) {
    // Declared before the core, so it is destroyed after it.
    Host host;
    auto core = std::make_unique<Simulator>(host);
    core->StartUp();
    // Same order as on the runner's command line; each load puts a line into the protocol, so
    // these count in the comparison.
    core->files.LoadMpsFile(IsaMpd);
    core->files.LoadRamFile(SumRas);
    core->run.SelectRaTor(0);
    core->run.SelectRaTakt(runMode);
    core->run.SetTrZeitPosition(-3);
    for (int p = 0; p < presses; ++p) {
        // The test has no event loop, so it fires the timer by hand until the run mode switches it
        // off. Only then does the next press come.
        core->run.BuTaktClick();
        while (core->run.Timer.enabled) core->run.TimerTimer();
    }
    const Protocol& protocol = core->Lines();
    std::vector<std::string> lines;
    // Line numbers run from First() up to, but not including, Total(). The core's text is
    // Windows-1252 and is converted to compare with the runner's output.
    for (std::uint64_t n = protocol.First(); n < protocol.Total(); ++n)
        lines.push_back(Cp1252ToUtf8(ProtocolLine(protocol.At(n))));
    return lines;
}

// The lines before the final state (its first line names AX).
std::vector<std::string> LogLines(const std::string& out) {
    std::vector<std::string> lines = Lines(out);
    // Relies on no protocol line starting with "AX ". If the final state is missing, all lines
    // come back and the comparison shows it.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind("AX ", 0) == 0) return {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(i)};
    return lines;
}

TEST(ProtocolLog, PrintsTheCoresLinesInGermanWithLangDe) {
    struct Case {
        const char* until;
        int runMode;
        int presses;
    };
    // Pairs each --until word with the core's run mode. The expected lines come from the core
    // itself, so this checks agreement and not wording.
    for (const Case c : {Case{"cycle", CycleRun, 3}, Case{"phase", PhaseRun, 5}, Case{"halt", HaltRun, 1},
                         Case{"instruction", InstructionRun, 2}}) {
        SCOPED_TRACE(c.until);
        ScratchDir dir;
        const RunResult r = RunTool({IsaMpd, SumRas, "--log", "--lang", "de", "--until", c.until, "--presses",
                                     std::to_string(c.presses)},
                                    dir);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(LogLines(r.out), CoreLines(c.runMode, c.presses));
    }
}

TEST(ProtocolLog, IsEnglishByDefault) {
    ScratchDir dir;
    const RunResult r = RunTool({IsaMpd, SumRas, "--log", "--until", "cycle", "--presses", "3"}, dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The texts in quotes are the rows' comments from the listing and stay as they are; only the
    // protocol's own words are translated.
    const std::vector<std::string> want = {
        "File loaded",
        "File loaded",
        "Cycle 1, row 00 \"AR:=IP\"  AR:=IP  00  -> 01",
        "Cycle 2, row 01 \"DR:=RAM[AR]\"  DR:=RAM[AR]  reads 0A from RAM[00]  -> 02",
        "Cycle 3, row 02 \"OP:=DR\"  OP:=DR  0A  -> 03",
    };
    EXPECT_EQ(LogLines(r.out), want);

    const RunResult halt = RunTool({IsaMpd, SumRas, "--log"}, dir);
    ASSERT_EQ(halt.exitCode, 0) << halt.err;
    const std::vector<std::string> lines = LogLines(halt.out);
    // Two loads and 49 cycles, one line each. Cycle n is therefore at index n+1, which puts cycle
    // 40 at lines[41] below.
    ASSERT_EQ(lines.size(), 2u + 49u);
    EXPECT_EQ(lines.back(), "Cycle 49, row 11 \"HLT\"  -> 11  Halt");
    EXPECT_EQ(lines[41], "Cycle 40, row 21 \"RAM[AR]:=DR\"  RAM[AR]:=DR  writes 15 to RAM[23]  -> 00");
}

TEST(ProtocolLog, BadUseIsRefused) {
    ScratchDir dir;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{IsaMpd, "--log", "--lang", "fr"}, {IsaMpd, "--log=1"},
          {"--grade", Examples + "/grading/suite.txt", "--log", IsaMpd}}) {
        const RunResult r = RunTool(args, dir);
        EXPECT_EQ(r.exitCode, 2) << args[1];
        // "--l" is the common start of --lang and --log, so one check serves all the cases.
        EXPECT_NE(r.err.find("--l"), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace zk::runner_test
