// Program texts (.asm) in zelkotra-run: loaded as RAM files, assembled
// against the store as it stands when their turn comes; their errors by file,
// line and column; --save-asm and --listing; "ram prog.asm" in suites.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run_tool.h"

namespace zk::runner_test {
namespace {

const std::string Isa = Examples + "/isa.mpd";

// The sum program of the examples, with labels.
const std::string SumText =
    "; the sum of three numbers\n"
    "start:  LDA num\n"
    "        ADD num+1\n"
    "        ADD num+2\n"
    "        STA sum\n"
    "        HLT\n"
    "        org 20\n"
    "num:    db 05, 07, 09\n"
    "sum:\n";

// The example microprogram with LDA renamed LOAD, the comment kept 12 wide.
std::string RenamedIsa() {
    std::string text = ReadFile(Isa);
    // Both strings are 15 characters long, so the gate marks behind them stay in their columns.
    // The row stays 0A, the byte that stands for LDA in SumText's listing, so only the name
    // changes and not the encoding.
    const std::string from = "0A LDA nn      ", to = "0A LOAD nn     ";
    // If the example listing ever loses this row, find gives npos and replace throws
    // std::out_of_range, so an unrenamed listing cannot slip into the tests.
    text.replace(text.find(from), from.size(), to);
    return text;
}

TEST(ProgramTextRun, ATextRunsAsItsRasFileDoes) {
    ScratchDir dir;
    WriteFile(dir / "sum.asm", SumText);
    const RunResult fromText = RunTool({Isa, dir / "sum.asm", "--json"}, dir);
    const RunResult fromRas = RunTool({Isa, Examples + "/sum.ras", "--json"}, dir);
    // Only the run of the text has its exit code and stderr checked; the .ras run is the reference
    // and counts through its output alone.
    EXPECT_EQ(fromText.exitCode, 0) << fromText.err;
    EXPECT_EQ(fromText.err, "");
    EXPECT_EQ(fromText.out, fromRas.out);
}

// The shipped texts run to the results of their .ras files, also one
// instruction at a time.
TEST(ProgramTextRun, ShippedTextsRunAsTheirRasFiles) {
    ScratchDir dir;
    // The first entry of the inner list spells out its type because the loop could not deduce one
    // from bare braces. That empty entry means no extra options, so the program runs in the
    // default mode.
    for (const std::string name : {"sum", "countdown", "multiply"})
        for (const std::vector<std::string>& how :
             {std::vector<std::string>{}, {"--until", "instruction", "--presses", "7"}}) {
            std::vector<std::string> text = {Isa, Examples + "/" + name + ".asm", "--json"};
            std::vector<std::string> ras = {Isa, Examples + "/" + name + ".ras", "--json"};
            text.insert(text.end(), how.begin(), how.end());
            ras.insert(ras.end(), how.begin(), how.end());
            const RunResult fromText = RunTool(text, dir);
            // The exit code is checked as well because two runs that both failed without output
            // would compare equal.
            EXPECT_EQ(fromText.exitCode, 0) << name << fromText.err;
            EXPECT_EQ(fromText.out, RunTool(ras, dir).out) << name;
        }
}

// Named before the microprogram, the text meets an empty store: no instruction.
TEST(ProgramTextRun, TheStoreAsItStandsWhenTheTextsTurnComes) {
    ScratchDir dir;
    WriteFile(dir / "sum.asm", SumText);
    // The order of the arguments is the point here: sum.asm comes before the listing whose
    // instructions it needs.
    const RunResult r = RunTool({"sum.asm", Isa, "--json"}, dir, true);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    // Only the five instruction lines are reported, each at column 9, behind the eight characters
    // of the label field. The comment, org, db and the labels need no microprogram, and num is not
    // reported as unknown although its uses stand in lines that fail.
    EXPECT_EQ(Lines(r.err), (std::vector<std::string>{
                                "sum.asm:2:9: Unbekannter Befehl: LDA",
                                "sum.asm:3:9: Unbekannter Befehl: ADD",
                                "sum.asm:4:9: Unbekannter Befehl: ADD",
                                "sum.asm:5:9: Unbekannter Befehl: STA",
                                "sum.asm:6:9: Unbekannter Befehl: HLT",
                            }));
    // The instructions of the microprogram named before it.
    WriteFile(dir / "renamed.mpd", RenamedIsa());
    const RunResult renamed = RunTool({"renamed.mpd", "sum.asm"}, dir, true);
    EXPECT_EQ(renamed.exitCode, 2);
    EXPECT_EQ(renamed.err, "sum.asm:2:9: Unbekannter Befehl: LDA\n");
    WriteFile(dir / "load.asm", "LOAD 20\nHLT\norg 20\ndb 2A\n");
    // LOAD 20 reads the 2A that db places at address 20, so AX shows that the new name reaches the
    // row that did LDA's work.
    const RunResult load = RunTool({"renamed.mpd", "load.asm", "--json"}, dir, true);
    EXPECT_EQ(load.exitCode, 0) << load.err;
    EXPECT_NE(load.out.find("\"AX\":\"2A\""), std::string::npos) << load.out;
}

TEST(ProgramTextRun, ErrorsNameFileLineAndColumnAndNothingRuns) {
    ScratchDir dir;
    WriteFile(dir / "bad.asm", "x:  LDA 1g\r\n    JMP nowhere\n    HLT 5\n\xC3\xA4");
    const RunResult r = RunTool({Isa, "bad.asm", "--save-ram", "out.ras", "--save-asm", "out.asm"}, dir, true);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Lines(r.err), (std::vector<std::string>{
                                "bad.asm:1:9: Ung\xC3\xBCltige Zahl: 1g",
                                "bad.asm:2:9: Unbekannte Marke: nowhere",
                                "bad.asm:3:9: Befehl HLT hat keinen Operanden",
                                "bad.asm:4:1: Unerwartet: \xC3\xA4",
                            }));
    // Both saves were asked for, so their absence shows that the run was given up before anything
    // was written.
    EXPECT_FALSE(std::filesystem::exists(dir / "out.ras"));
    EXPECT_FALSE(std::filesystem::exists(dir / "out.asm"));

    // A text that cannot be opened is a file error with exit code 1 and the runner's own prefix,
    // while mistakes inside a text give exit code 2 and start with the text's name.
    const RunResult missing = RunTool({Isa, "missing.asm"}, dir, true);
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "zelkotra-run: Cannot open file missing.asm: No such file or directory\n");
}

TEST(ProgramTextRun, SaveAsmWritesADisassemblyThatLoadsBack) {
    ScratchDir dir;
    const RunResult r =
        RunTool({Isa, Examples + "/countdown.ras", "--until", "none", "--save-asm", "out.asm"}, dir, true);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // Only jump targets get labels, made of L and the address: eight instructions of two bytes
    // fill 00 to 0F, so HLT stands at 10 and becomes L10. Data addresses such as 30 stay numbers,
    // and org skips the gap up to them.
    EXPECT_EQ(ReadFile(dir / "out.asm"),
              "L00:    LDA 31\n"
              "        ADD 30\n"
              "        STA 31\n"
              "        LDA 30\n"
              "        SUB 32\n"
              "        STA 30\n"
              "        JMI L10\n"
              "        JMP L00\n"
              "L10:    HLT\n"
              "        org 30\n"
              "        db 09, 00, 01\n");
    // After the run: the RAM as the program left it.
    const RunResult ran = RunTool({Isa, Examples + "/countdown.ras", "--save-asm", "after.asm", "--json"}, dir, true);
    EXPECT_EQ(ran.exitCode, 0) << ran.err;
    // The loop adds the counter at 30 to the sum at 31, then takes 1 off the counter until it
    // turns negative. From 09 the counter ends at FF, and 9+8+...+1 is 45, or 2D.
    EXPECT_NE(ReadFile(dir / "after.asm").find("        db FF, 2D, 01\n"), std::string::npos);
    // With --until none nothing runs, so the RAM in the output is exactly what the saved text put
    // there.
    const RunResult back = RunTool({Isa, "after.asm", "--until", "none", "--json"}, dir, true);
    const RunResult ras = RunTool({Isa, Examples + "/countdown.ras", "--until", "none", "--json"}, dir, true);
    EXPECT_EQ(back.exitCode, 0) << back.err;
    // Cuts the JSON down to the part from the "ram" key on, since a finished run and a mere load
    // differ in registers and cycles. Without that key substr would throw.
    const auto ram = [](const std::string& json) { return json.substr(json.find("\"ram\"")); };
    EXPECT_EQ(ram(back.out), ram(ran.out));
    // Guards the check above: if the run had left the RAM unchanged, a save taken before the run
    // would pass too.
    EXPECT_NE(ram(back.out), ram(ras.out));

    // A save that fails comes after the final state, with exit code 1.
    const RunResult failed = RunTool({Isa, Examples + "/sum.ras", "--save-asm", "no/such/dir/x.asm", "--json"}, dir, true);
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_NE(failed.out.find("\"halted\":true"), std::string::npos);
    // Compares only the start of the message; the system's reason behind it is left open.
    EXPECT_EQ(failed.err.rfind("zelkotra-run: Cannot create file no/such/dir/x.asm", 0), 0u) << failed.err;
}

TEST(ProgramTextRun, ListingShowsEveryLineBesideItsBytes) {
    ScratchDir dir;
    WriteFile(dir / "sum.asm", SumText);
    const RunResult r = RunTool({Isa, "sum.asm", "--listing", "--until", "none"}, dir, true);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    // Address and bytes take ten columns before the source line, blank where a line makes no
    // bytes. A row holds two bytes at most, so the third value of db goes to a row of its own at
    // 22 without source. HLT takes two bytes although it has no operand.
    const std::vector<std::string> listing = {
        "; sum.asm",
        "          ; the sum of three numbers",
        "00  0A 20 start:  LDA num",
        "02  0D 21         ADD num+1",
        "04  0D 22         ADD num+2",
        "06  0C 23         STA sum",
        "08  11 00         HLT",
        "                  org 20",
        "20  05 07 num:    db 05, 07, 09",
        "22  09",
        "          sum:",
    };
    // Has to stop the test when it fails: the lines below read listing.size() lines and one more,
    // past the end of a shorter output.
    ASSERT_GT(lines.size(), listing.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + listing.size()), listing);
    EXPECT_EQ(lines[listing.size()].rfind("AX 00", 0), 0u);  // then the final state
}

TEST(ProgramTextRun, OptionsOfTheTextAreRunOptions) {
    ScratchDir dir;
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--grade", "suite.txt", "--save-asm", "x.asm", "a.mpd"},
         "zelkotra-run: --save-asm cannot be used with --grade: the suite sets every run"},
        {{"--grade", "suite.txt", "--listing", "a.mpd"},
         "zelkotra-run: --listing cannot be used with --grade: the suite sets every run"},
        {{Isa, "--save-asm"}, "zelkotra-run: --save-asm needs a value"},
        {{Isa, "--save-asm="}, "zelkotra-run: --save-asm needs a file name"},
        {{Isa, "--listing=yes"}, "zelkotra-run: --listing takes no value"},
    };
    // Neither suite.txt nor a.mpd is written here; the message expected is about the option, not
    // about a file that cannot be opened.
    for (const auto& c : cases) {
        const RunResult r = RunTool(c.args, dir);
        EXPECT_EQ(r.exitCode, 2) << c.message;
        // Only the first line of stderr is compared, so more text may follow it. Without a line
        // end, find gives npos and substr keeps the whole.
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.message);
    }
}

// ---- Suites ----

const std::string SumSuite =
    "max-cycles 1000\n"
    "test sum\nram sum.asm\nexpect RAM[23]=15 halted\n"
    "test ras\nram sum.ras\nexpect RAM[23]=15 halted\n";

TEST(ProgramTextGrade, EachMicroprogramAssemblesTheTextWithItsOwnInstructions) {
    ScratchDir dir;
    // The numbers are hexadecimal: 05+07+09 is 21, or 15, and it lands in RAM[23] because num
    // takes 20 to 22.
    WriteFile(dir / "suite.txt", SumSuite);
    WriteFile(dir / "sum.asm", SumText);
    WriteFile(dir / "sum.ras", ReadFile(Examples + "/sum.ras"));
    WriteFile(dir / "isa.mpd", ReadFile(Isa));
    WriteFile(dir / "renamed.mpd", RenamedIsa());
    const RunResult r = RunTool({"--grade", "suite.txt", "isa.mpd", "renamed.mpd"}, dir, true);
    // An instruction that one microprogram lacks fails that test for it alone. The grading goes
    // on, and the failed test shows in exit code 4.
    EXPECT_EQ(r.exitCode, 4) << r.err;
    // The assembler's message stands where the verdict would be. The ras test passes for both
    // files, since its bytes need no instruction names.
    EXPECT_EQ(Lines(r.out), (std::vector<std::string>{
                                "file         passed  sum                                   ras",
                                "isa.mpd      2/2     pass                                  pass",
                                "renamed.mpd  1/2     sum.asm:2:9: Unbekannter Befehl: LDA  pass",
                                "2 files, 2 tests: 1 passed every test, 1 failed some, 0 could not be read",
                            }));
    // In the CSV the failed assembly is a check like others: "assembles" is what was expected and
    // the message is what came instead.
    const RunResult csv = RunTool({"--grade", "suite.txt", "--csv", "renamed.mpd"}, dir, true);
    EXPECT_NE(csv.out.find("renamed.mpd,sum,asm,assembles,sum.asm:2:9: Unbekannter Befehl: LDA,fail\n"),
              std::string::npos)
        << csv.out;
}

TEST(ProgramTextGrade, ATextWithErrorsOfItsOwnIsAMistakeOfTheSuite) {
    ScratchDir dir;
    WriteFile(dir / "suite.txt", SumSuite);
    WriteFile(dir / "sum.ras", ReadFile(Examples + "/sum.ras"));
    // A bad number and an unknown label are wrong under every microprogram, so they are charged to
    // the suite: exit code 2 and no table. LDA 20 is correct and draws no message.
    WriteFile(dir / "sum.asm", "LDA 20\nLDA 1g\nJMP x\n");
    const RunResult r = RunTool({"--grade", "suite.txt", Isa}, dir, true);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Lines(r.err), (std::vector<std::string>{
                                "zelkotra-run: suite.txt line 3: sum.asm:2:5: Ung\xC3\xBCltige Zahl: 1g",
                                "zelkotra-run: suite.txt line 3: sum.asm:3:5: Unbekannte Marke: x",
                            }));
    std::filesystem::remove(dir / "sum.asm");
    const RunResult missing = RunTool({"--grade", "suite.txt", Isa}, dir, true);
    // In a suite a missing text is exit code 2 as well, where a plain run gives 1.
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err, "zelkotra-run: suite.txt line 3: Cannot open file sum.asm: No such file or directory\n");
}

}  // namespace
}  // namespace zk::runner_test
