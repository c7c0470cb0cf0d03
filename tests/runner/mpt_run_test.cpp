// zelkotra-run with the microprogram as text (.mpt): loading it wherever a
// microprogram is loaded, also to grade, saving it with --save-mpt, and a
// text that is no microprogram.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mpd_writer.h"
#include "run_tool.h"

namespace zk::runner_test {
namespace {

const std::string IsaMpd = Examples + "/isa.mpd";

// The example microprogram as text, written by the runner itself.
std::string IsaAsText(const ScratchDir& dir) {
    const RunResult r = RunTool({IsaMpd, "--until", "none", "--save-mpt", dir / "isa.txt"}, dir);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return ReadFile(dir / "isa.txt");
}

// The text runs every example exactly as the listing does, with the same
// trace, final state and exit code.
TEST(MptRun, TheTextRunsAsTheListing) {
    ScratchDir dir;
    WriteFile(dir / "isa.mpt", IsaAsText(dir));
    for (const char* ram : {"sum.ras", "countdown.ras", "multiply.ras"}) {
        for (const std::vector<std::string>& options :
             {std::vector<std::string>{"--json"}, {"--trace"}, {"--until", "cycle", "--presses", "30", "--json"}}) {
            std::vector<std::string> withListing = {IsaMpd, Examples + "/" + ram};
            std::vector<std::string> withText = {dir / "isa.mpt", Examples + "/" + ram};
            withListing.insert(withListing.end(), options.begin(), options.end());
            withText.insert(withText.end(), options.begin(), options.end());
            const RunResult listing = RunTool(withListing, dir);
            const RunResult text = RunTool(withText, dir);
            EXPECT_EQ(text.exitCode, listing.exitCode) << ram;
            EXPECT_EQ(text.out, listing.out) << ram;
            EXPECT_EQ(text.err, "") << ram;
            EXPECT_FALSE(text.out.empty());
        }
    }
}

// Through the text and back, the store's record file is the listing's.
TEST(MptRun, SavesTheTextAndReadsItBackToTheSameStore) {
    ScratchDir dir;
    const std::string text = IsaAsText(dir);
    EXPECT_EQ(text.rfind("; Zelkotra-Mikroprogramm als Text", 0), 0u) << text;
    EXPECT_NE(text.find("\n03 IP,AR:=IP+1  IP,AR:=IP+1 -> 04\n"), std::string::npos) << text;
    EXPECT_EQ(text.find('\r'), std::string::npos);
    // --save-mps names an .mpt by its extension too; --save-mpt any name.
    WriteFile(dir / "in.MPT", text);
    RunResult r = RunTool(
        {dir / "in.MPT", "--until", "none", "--save-mps", dir / "out.mpt", "--save-mpt", dir / "out.any"}, dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ReadFile(dir / "out.mpt"), text);
    EXPECT_EQ(ReadFile(dir / "out.any"), text);
    r = RunTool({dir / "in.MPT", "--until", "none", "--save-mps", dir / "records.mps"}, dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    r = RunTool({IsaMpd, "--until", "none", "--save-mps", dir / "listing.mps"}, dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ReadFile(dir / "records.mps"), ReadFile(dir / "listing.mps"));
}

// The store after a run is what --save-mpt writes, not the file loaded.
TEST(MptRun, SavesTheStoreAfterTheOtherFiles) {
    ScratchDir dir;
    WriteFile(dir / "counter.mpd", CounterProgram());
    const RunResult r = RunTool({dir / "counter.mpd", "--save-mpt", dir / "c.mpt"}, dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ReadFile(dir / "c.mpt"),
              "; Zelkotra-Mikroprogramm als Text: Adresse, Befehl (12 Zeichen), Tore als Transfers -> Folgeadresse\n"
              "00 AX:=AX+1     AX:=AX+1 -> 01\n"
              "01 Halt         -> 01\n");
}

TEST(MptRun, ATextThatIsNoMicroprogramIsAFileError) {
    ScratchDir dir;
    WriteFile(dir / "bad.mpt", "00 AR:=IP       AR:=IP -> 01\n21 STA          DR:=RAM[AR]; AX:=0 -> 00\n");
    const RunResult r = RunTool({"bad.mpt", Examples + "/sum.ras"}, dir, true);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "zelkotra-run: Error in file bad.mpt: line 2, column 30: Tor C steht allein\n");
}

TEST(MptRun, CommandLine) {
    ScratchDir dir;
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{IsaMpd, "--save-mpt"}, "--save-mpt needs a value"},
        {{IsaMpd, "--save-mpt="}, "--save-mpt needs a file name"},
        {{"--grade", "suite.txt", "--save-mpt", "x.mpt", IsaMpd}, "--save-mpt cannot be used with --grade"},
        {{"prog.txt"}, "unknown kind of file (microprogram .mpd, .mps or .mpt, RAM"},
    };
    for (const auto& c : cases) {
        const RunResult r = RunTool(c.args, dir);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    const RunResult help = RunTool({"--help"}, dir);
    EXPECT_NE(help.out.find("--save-mpt FILE"), std::string::npos);
}

// A text is graded as its listing is; a wrong text is a file that cannot be read.
TEST(MptRun, GradesTexts) {
    ScratchDir dir;
    WriteFile(dir / "good.mpt", IsaAsText(dir));
    WriteFile(dir / "listing.mpd", ReadFile(IsaMpd));
    WriteFile(dir / "bad.mpt", "00 AR:=IP       AX:=AX+BX -> 01\n");
    WriteFile(dir / "sum.ras", ReadFile(Examples + "/sum.ras"));
    WriteFile(dir / "suite.txt", "test sum\nram sum.ras\nexpect AX=15 RAM[23]=15 halted\n");
    const RunResult r = RunTool({"--grade", "suite.txt", "good.mpt", "listing.mpd", "bad.mpt"}, dir, true);
    EXPECT_EQ(r.exitCode, 1) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 5u) << r.out;
    EXPECT_EQ(lines[1], "good.mpt     1/1     pass");
    EXPECT_EQ(lines[2], "listing.mpd  1/1     pass");
    EXPECT_EQ(lines[3],
              "bad.mpt      -       Error in file bad.mpt: line 1, column 24: AX und BX k\xC3\xB6nnen nicht beide an "
              "Eingang A");
}

}  // namespace
}  // namespace zk::runner_test
