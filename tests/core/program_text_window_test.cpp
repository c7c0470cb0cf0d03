// The window "Programm als Text" without its widgets: applying a text to the
// RAM as one step, errors that change nothing, the disassembly, files, the
// state shown, the line of the instruction at IP and what the window hears
// of it during a run, and Ctrl+G through the key hook.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "file_test_dir.h"
#include "files/file_error.h"
#include "files/program_texts.h"
#include "fixture.h"
#include "shell/key_message.h"
#include "text_window_fakes.h"

namespace zk::test {
namespace {

struct Program : ::testing::Test, Fixture {
    TempDir dir;
    ProgramText& program = core.programText;
    Program() { core.files.LoadMpsFile(ZELKOTRA_EXAMPLES "/isa.mpd"); }

    // The clock pressed in "1 Befehl" under automatic control at the fastest speed.
    void instruction() {
        selectAutomatic();
        selectRunMode(InstructionRun);
        setSpeed(-3);
        core.run.BuTaktClick();
        runTimer();
    }
};

const std::string Sum = "start: LDA num\nADD num+1\nADD num+2\nSTA 23\nHLT\norg 20\nnum: db 5, 7, 9\n";

TEST_F(Program, ApplyWritesTheRamAsOneStepThatStepBackUndoes) {
    core.machine.WriteRam(0x40, 0x99);  // not in the text: becomes 00
    core.files.RamModified = false;
    program.Edit(Sum);
    ASSERT_TRUE(program.Apply());
    EXPECT_TRUE(program.Errors().empty());
    EXPECT_EQ(core.machine.Ram[0x00], 0x0A);
    EXPECT_EQ(core.machine.Ram[0x01], 0x20);
    EXPECT_EQ(core.machine.Ram[0x22], 0x09);
    EXPECT_EQ(core.machine.Ram[0x40], 0x00);
    EXPECT_TRUE(core.files.RamModified);
    EXPECT_EQ(core.ram.GrRam.Cell(1, 1), "0A");  // the grid shows it

    core.run.MeZurueckClick();  // one press takes the whole program back
    EXPECT_EQ(core.machine.Ram[0x00], 0x00);
    EXPECT_EQ(core.machine.Ram[0x40], 0x99);
    EXPECT_FALSE(core.files.RamModified);
    EXPECT_FALSE(core.CanStepBack());
    EXPECT_EQ(core.ram.GrRam.Cell(1, 1), "00");
    EXPECT_EQ(program.Text(), Sum);  // the text stays as it is

    // And then the user goes on: applying again gives the same RAM as the
    // first time, and one step back again.
    ASSERT_TRUE(program.Apply());
    EXPECT_EQ(core.machine.Ram[0x22], 0x09);
    core.run.MeZurueckClick();
    EXPECT_EQ(core.machine.Ram[0x40], 0x99);
}

TEST_F(Program, ATextWithErrorsWritesNothingAndTakesNoPoint) {
    core.files.LoadRamFile(ZELKOTRA_EXAMPLES "/multiply.ras");
    const auto ram = core.machine.Ram;
    program.Edit("LDA 20\nFOO\nJMP nowhere\n");
    EXPECT_FALSE(program.Apply());
    ASSERT_EQ(program.Errors().size(), 2u);
    EXPECT_EQ(program.Errors()[0].line, 2);
    EXPECT_EQ(program.Errors()[0].message.templ, text::AsmUnknownMnemonic);
    EXPECT_EQ(program.Errors()[1].line, 3);
    EXPECT_EQ(core.machine.Ram, ram);
    EXPECT_FALSE(core.files.RamModified);
    EXPECT_FALSE(core.CanStepBack());
    // Put right, the errors go.
    program.Edit("LDA 20\n");
    EXPECT_TRUE(program.Apply());
    EXPECT_TRUE(program.Errors().empty());
}

// A new instruction written into the store's comment can be used at once.
TEST_F(Program, ANewCommentIsAnInstructionAtOnce) {
    program.Edit("NEG\nHLT\n");
    EXPECT_FALSE(program.Apply());
    core.store.GrMpsSelectCell(MpsGridModel::CommentCol, 0x12 + 1);
    core.store.GrMpsSetEditText(MpsGridModel::CommentCol, 0x12 + 1, "NEG ; AX:=-AX");
    EXPECT_TRUE(program.Apply());
    EXPECT_EQ(core.machine.Ram[0x00], 0x12);
    EXPECT_EQ(core.machine.Ram[0x02], 0x11);
}

TEST_F(Program, FromRamGivesTheDisassemblyThatAppliesToTheSameRam) {
    core.files.LoadRamFile(ZELKOTRA_EXAMPLES "/countdown.ras");
    const auto ram = core.machine.Ram;
    program.Edit("something typed");
    program.FromRam();
    EXPECT_EQ(program.Text(), DisassembleProgram(ram, core.machine.Mps));
    EXPECT_FALSE(program.Modified());
    EXPECT_TRUE(program.Apply());
    EXPECT_EQ(core.machine.Ram, ram);
}

TEST_F(Program, TheLineOfTheInstructionAtIp) {
    program.Edit("; counts down\nloop: LDA 31\nADD 30\n\nSTA 31\n");
    EXPECT_EQ(program.IpLine(), 0);  // not applied yet: its lines are not the RAM's
    ASSERT_TRUE(program.Apply());
    EXPECT_EQ(program.IpLine(), 2);
    instruction();  // LDA 31 ran; IP is 02
    EXPECT_EQ(core.machine.Regs[IP], 0x02);
    EXPECT_EQ(program.IpLine(), 3);
    instruction();
    EXPECT_EQ(program.IpLine(), 5);
    setReg(IP, 0x40);
    EXPECT_EQ(program.IpLine(), 0);  // no line there
    setReg(IP, 0x01);
    EXPECT_EQ(program.IpLine(), 2);  // the operand belongs to the instruction's line
    program.Edit(program.Text() + "HLT\n");  // edited: the lines may have moved
    EXPECT_EQ(program.IpLine(), 0);
    program.FromRam();
    setReg(IP, 0x02);
    EXPECT_EQ(program.IpLine(), 2);
}

TEST_F(Program, OpenAndSaveAsmFiles) {
    const std::string path = dir.file("prog.asm");
    WriteBytes(path, "LDI 2A\r\nHLT\r\n");
    program.Edit("old");
    program.OpenFile(path);
    EXPECT_EQ(program.Text(), "LDI 2A\r\nHLT\r\n");
    EXPECT_EQ(program.Path(), path);
    EXPECT_FALSE(program.Modified());
    EXPECT_EQ(core.machine.Ram[0], 0x00);  // opening applies nothing
    EXPECT_EQ(program.IpLine(), 0);

    program.Edit("LDI 15\nHLT\n");
    EXPECT_TRUE(program.Modified());
    const std::string other = dir.file("other.asm");
    EXPECT_TRUE(program.SaveAs(other));
    EXPECT_EQ(ReadBytes(other), "LDI 15\nHLT\n");
    EXPECT_FALSE(program.Modified());
    EXPECT_EQ(program.Path(), other);

    // An existing file is replaced only when the user agrees.
    host.answer = false;
    program.Edit("HLT\n");
    EXPECT_FALSE(program.SaveAs(path));
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(ReadBytes(path), "LDI 2A\r\nHLT\r\n");
    EXPECT_TRUE(program.Modified());
    host.answer = true;
    EXPECT_TRUE(program.SaveAs(path));
    EXPECT_EQ(ReadBytes(path), "HLT\n");

    // A file that cannot be read leaves the text as it was.
    EXPECT_THROW(program.OpenFile(dir.file("missing.asm")), FileError);
    EXPECT_EQ(program.Text(), "HLT\n");
    EXPECT_EQ(program.Path(), path);
    EXPECT_THROW(program.SaveAs(dir.file("no/such/dir.asm")), FileError);
}

// The state the window shows comes from the core, and the window hears of
// each command's outcome once until it has read the text.
TEST_F(Program, EachCommandLeavesTheStateShownAndTellsTheWindowOnce) {
    CountingListener listener;
    program.SetListener(&listener);
    const std::string path = dir.file("prog.asm");
    WriteBytes(path, "HLT\n");
    struct Case {
        const char* what;
        std::function<void()> command;
        std::string state;
    };
    const Case cases[] = {
        {"typed", [&] { program.Edit("FOO\n"); }, ""},
        {"failed", [&] { program.Apply(); }, text::ProgramNotApplied},
        {"typed again", [&] { program.Edit("LDI 1\n"); }, text::ProgramNotApplied},
        {"applied", [&] { program.Apply(); }, text::ProgramApplied},
        {"from RAM", [&] { program.FromRam(); }, text::ProgramFromRam},
        {"opened", [&] { program.OpenFile(path); }, ""},
    };
    int told = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool typed = std::string(c.what).starts_with("typed");
        c.command();
        EXPECT_EQ(std::string(program.State()), c.state);
        // A command tells once, and not again before the text is read; the
        // user's own typing is no news to the window.
        if (!typed) ++told;
        EXPECT_EQ(listener.changed, told);
        c.command();
        EXPECT_EQ(listener.changed, told);
        program.Text();
    }
    program.SetListener(nullptr);
}

// During a run the window hears of IP only when its line moves, and of
// several moves once, until it reads the line.
TEST_F(Program, TheWindowHearsOfTheLineAtIpOnceUntilItReadsIt) {
    CountingListener listener;
    program.SetListener(&listener);
    program.Edit("LDA 31\nADD 30\nSTA 31\nHLT\n");
    ASSERT_TRUE(program.Apply());
    EXPECT_EQ(program.IpLine(), 1);
    setReg(IP, 0x01);  // the operand of the same line: nothing to show
    EXPECT_EQ(listener.marks, 0);
    setReg(IP, 0x00);
    instruction();
    EXPECT_EQ(listener.marks, 1);
    instruction();  // not read yet: no second call
    EXPECT_EQ(listener.marks, 1);
    EXPECT_EQ(program.IpLine(), 3);
    instruction();
    EXPECT_EQ(listener.marks, 2);
    EXPECT_EQ(program.IpLine(), 4);
    // And then the user steps back: the line moves back, and is told.
    // Steps back clock by clock, until IP is on STA (04, 05) again.
    while (core.machine.Regs[IP] >= 0x06 && core.CanStepBack()) core.run.MeZurueckClick();
    EXPECT_LT(core.machine.Regs[IP], 0x06);
    EXPECT_EQ(listener.marks, 3);
    EXPECT_EQ(program.IpLine(), 3);
    program.SetListener(nullptr);
}

TEST_F(Program, OpenAndSaveThroughTheDialogs) {
    ScriptedDialogs dialogs;
    const std::string path = dir.file("prog.asm");
    WriteBytes(path, "LDI 2A\nHLT\n");
    program.Edit("mine\n");
    program.Open(dialogs);  // cancelled: nothing changes
    EXPECT_EQ(program.Text(), "mine\n");
    EXPECT_TRUE(program.Path().empty());
    dialogs.open = path;
    program.Open(dialogs);
    EXPECT_EQ(program.Text(), "LDI 2A\nHLT\n");
    EXPECT_EQ(program.Path(), path);

    program.Edit("HLT\n");
    EXPECT_FALSE(program.Save(dialogs));  // cancelled
    EXPECT_TRUE(program.Modified());
    dialogs.save = path;
    host.answer = false;  // the file is there: the host is asked, and No keeps it
    EXPECT_FALSE(program.Save(dialogs));
    EXPECT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(ReadBytes(path), "LDI 2A\nHLT\n");
    host.answer = true;
    EXPECT_TRUE(program.Save(dialogs));
    EXPECT_EQ(ReadBytes(path), "HLT\n");
    EXPECT_FALSE(program.Modified());
    EXPECT_EQ(dialogs.asked, (std::vector<std::string>{"ASM", "ASM", "ASM", "ASM", "ASM"}));
    EXPECT_EQ(core.machine.Ram[0], 0x00);  // files apply nothing
}

TEST(ProgramTextKey, ControlGShowsTheWindowFromEveryControl) {
    Fixture m;
    CountingListener listener;
    m.core.programText.SetListener(&listener);
    const auto down = [&](int key, bool ctrl, bool alt, bool inGrid) {
        return m.core.keys.OnAppMessage(KeyDown(key, ctrl, alt, inGrid));
    };
    EXPECT_FALSE(m.core.programText.Visible());
    EXPECT_TRUE(down(vk::LetterG, true, false, false));
    EXPECT_TRUE(m.core.programText.Visible());
    EXPECT_TRUE(down(vk::LetterG, true, false, true));
    EXPECT_EQ(listener.shown, 2);
    m.core.programText.Closed();
    EXPECT_FALSE(down(vk::LetterG, false, false, false));  // a G typed into a cell
    EXPECT_FALSE(down(vk::LetterG, true, true, false));    // AltGr+G
    EXPECT_EQ(listener.shown, 2);
    EXPECT_FALSE(m.core.programText.Visible());
    EXPECT_FALSE(m.core.storeText.Visible());  // Ctrl+G is not Ctrl+M
    EXPECT_EQ(m.core.machine.OpenGates, 0);    // G names no gate
    m.core.programText.SetListener(nullptr);
}

}  // namespace
}  // namespace zk::test
