// The window "Mikroprogramm als Text" without its widgets: following the
// store, the user's text, applying it as one step back, its errors, the
// current row, the files, Ctrl+M and the gate cells' hints.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editors/store_row_hint.h"
#include "file_test_dir.h"
#include "files/mpt_format.h"
#include "machine/transfer_texts.h"
#include "fixture.h"
#include "shell/key_message.h"
#include "text_window_fakes.h"

namespace zk::test {
namespace {

const std::string Head =
    "; Zelkotra-Mikroprogramm als Text: Adresse, Befehl (12 Zeichen), Tore als Transfers -> Folgeadresse\n";

struct StoreTextTest : ::testing::Test, Fixture {
    CountingListener listener;
    StoreText& text = core.storeText;
    TempDir dir;

    StoreTextTest() { text.SetListener(&listener); }
    ~StoreTextTest() override { text.SetListener(nullptr); }

    void loadIsa() { core.files.LoadMpsFile(ZELKOTRA_EXAMPLES "/isa.mpd"); }
    // The text with one line replaced by another.
    static std::string Replaced(std::string all, const std::string& from, const std::string& to) {
        const auto at = all.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? all : all.replace(at, from.size(), to);
    }
};

TEST_F(StoreTextTest, FollowsEveryChangeOfTheStore) {
    EXPECT_EQ(text.Text(), Head);
    loadIsa();
    EXPECT_EQ(text.Text(), core.files.MptTextBytes());
    // A load writes every row: the window hears once, until it has read.
    EXPECT_EQ(listener.changed, 1);

    // A gate set in the grid, a comment typed into it, a row inserted.
    core.store.GrMpsSelectCell(MpsGridModel::FirstGateCol + GE, 0x12 + 1);
    core.store.GrMpsDblClick();
    EXPECT_EQ(listener.changed, 2);
    EXPECT_NE(text.Text().find("\n12              ->SF -> 13\n"), std::string::npos) << text.Text();
    core.store.GrMpsSetEditText(MpsGridModel::CommentCol, 0x12 + 1, "NEU");
    EXPECT_NE(text.Text().find("\n12 NEU          ->SF -> 13\n"), std::string::npos) << text.Text();
    core.store.GrMpsSelectCell(MpsGridModel::CommentCol, 0x00 + 1);
    core.store.InsertMpsRow();
    EXPECT_EQ(text.Text(), core.files.MptTextBytes());
    EXPECT_EQ(text.Text().rfind(Head + "01 AR:=IP", 0), 0u);

    // A step back shows the store as it was.
    core.run.MeZurueckClick();
    EXPECT_EQ(text.Text(), core.files.MptTextBytes());
    EXPECT_EQ(text.Text().rfind(Head + "00 AR:=IP", 0), 0u);
    core.store.MeClrMpsClick();
    EXPECT_EQ(text.Text(), Head);
}

TEST_F(StoreTextTest, TheUsersTextStaysUntilItIsTheStoresAgain) {
    loadIsa();
    const std::string stores = text.Text();
    const std::string mine = Replaced(stores, "11 HLT          -> 11", "11 HLT          -> 12");
    EXPECT_STREQ(text.State(), text::StoreTextAsStore);
    text.Edit(mine);
    EXPECT_TRUE(text.OwnEdits());
    EXPECT_STREQ(text.State(), text::StoreTextOwnEdits);
    core.store.GrMpsSelectCell(MpsGridModel::FirstGateCol + G0, 0x30 + 1);
    core.store.GrMpsDblClick();
    EXPECT_EQ(text.Text(), mine);
    // Typed back to the store's own text, it follows the store again.
    text.Edit(core.files.MptTextBytes());
    EXPECT_FALSE(text.OwnEdits());
    EXPECT_STREQ(text.State(), text::StoreTextAsStore);
    core.store.GrMpsDblClick();
    EXPECT_EQ(text.Text(), core.files.MptTextBytes());
    EXPECT_EQ(text.Text(), stores);
}

TEST_F(StoreTextTest, ApplyIsOneStepThatStepsBack) {
    loadIsa();
    const Machine before = core.machine;
    EXPECT_FALSE(core.CanStepBack());
    const std::string mine =
        Replaced(Replaced(text.Text(), "11 HLT          -> 11", "11 HLT          AX:=AX+1 -> 11"),
                 "24 SF=0         -> 00\n", "");
    text.Edit(mine);
    ASSERT_TRUE(text.Apply());
    EXPECT_FALSE(text.OwnEdits());
    EXPECT_TRUE(text.Errors().empty());
    EXPECT_EQ(core.machine.Mps[0x11].Gates, GateBit[G0] | GateBit[G1] | GateBit[G7]);
    EXPECT_EQ(core.machine.Mps[0x24].Comment, "");
    EXPECT_EQ(core.machine.Mps[0x24].Fa(), "25");
    EXPECT_EQ(core.store.MpsCellText(MpsGridModel::FirstGateCol + G7, 0x11 + 1), "7");
    EXPECT_TRUE(core.files.MpsModified);
    EXPECT_EQ(text.Text(), core.files.MptTextBytes());
    EXPECT_EQ(text.Text(), mine);

    // One step back undoes the whole text, and the text follows.
    core.run.MeZurueckClick();
    EXPECT_EQ(core.machine, before);
    EXPECT_FALSE(core.CanStepBack());
    EXPECT_FALSE(core.files.MpsModified);
    EXPECT_EQ(text.Text(), core.files.MptTextBytes());

    // And then the user goes on: the same text again gives the same store.
    text.Edit(mine);
    ASSERT_TRUE(text.Apply());
    EXPECT_EQ(text.Text(), mine);
    EXPECT_TRUE(core.CanStepBack());
}

TEST_F(StoreTextTest, AppliedTextRunsAsTheGatesDo) {
    // The multiplication on the example, its store written only as text.
    Fixture byGates;
    byGates.core.files.LoadMpsFile(ZELKOTRA_EXAMPLES "/isa.mpd");
    byGates.core.files.LoadRamFile(ZELKOTRA_EXAMPLES "/multiply.ras");
    core.files.LoadRamFile(ZELKOTRA_EXAMPLES "/multiply.ras");
    std::string typed = Head;
    for (const char* line :
         {"00 AR:=IP       ar:=ip -> 01", "01 DR:=RAM[AR]  dr:=ram[ar] -> 02", "02 OP:=DR       op:=dr -> 03",
          "03 IP,AR:=IP+1  ip,ar:=ip+1 -> 04", "04 DR:=RAM[AR]  DR:=RAM[AR] -> 05", "05 IP:=IP+1     IP:=IP+1 -> 06",
          "06 AR:=DR       AR:=DR -> 07", "07 -> OP        ->OP -> 00", "0A LDA nn       DR:=RAM[AR] -> 20",
          "0B LDI nn       AX:=DR -> 00", "0C STA nn       DR:=AX -> 21", "0D ADD nn       DR:=RAM[AR] -> 22",
          "0E SUB nn       DR:=RAM[AR] -> 23", "0F JMP nn       IP:=DR -> 00", "10 JMI nn       ->SF -> 24",
          "11 HLT          -> 11", "20 AX:=DR       AX:=DR -> 00", "21 RAM[AR]:=DR  RAM[AR]:=DR -> 00",
          "22 AX:=AX+DR    AX:=AX+DR -> 00", "23 AX:=AX-DR    AX:=AX-DR -> 00", "24 SF=0         -> 00",
          "25 SF=1 IP:=DR  IP:=DR -> 00"})
        typed += std::string(line) + "\n";
    text.Edit(typed);
    ASSERT_TRUE(text.Apply());
    EXPECT_EQ(core.files.MpsBinBytes(), byGates.core.files.MpsBinBytes());
    for (Fixture* m : {static_cast<Fixture*>(this), &byGates}) {
        m->selectAutomatic();
        m->selectRunMode(HaltRun);
        m->setSpeed(-3);
        m->press();
    }
    EXPECT_EQ(core.machine.Ram, byGates.core.machine.Ram);
    EXPECT_EQ(core.machine.Regs, byGates.core.machine.Regs);
    EXPECT_EQ(core.machine.AluClocks, byGates.core.machine.AluClocks);
    EXPECT_EQ(core.machine.Ram[0x32], 0x2A);
}

TEST_F(StoreTextTest, ErrorsApplyNothingAndFollowTheEdits) {
    loadIsa();
    const Machine before = core.machine;
    const std::string mine =
        Replaced(Replaced(text.Text(), "0B LDI nn       AX:=DR -> 00", "0B LDI nn       AX:=DR+AX -> 00"),
                 "0F JMP nn       IP:=DR -> 00", "0F JMP nn       IP:=DR -> 0");
    text.Edit(mine);
    EXPECT_TRUE(text.Errors().empty());  // not checked before the first apply
    EXPECT_FALSE(text.Apply());
    ASSERT_EQ(text.Errors().size(), 2u);
    EXPECT_STREQ(text.State(), text::StoreTextNotApplied);
    EXPECT_EQ(text.Errors()[0], (MptError{11, 21, {text::TransferOnlyInputB, {"DR"}}}));
    EXPECT_EQ(text.Errors()[1], (MptError{15, 26, text::MptFa}));
    EXPECT_EQ(core.machine, before);
    EXPECT_FALSE(core.CanStepBack());
    EXPECT_TRUE(text.OwnEdits());
    EXPECT_EQ(text.Text(), mine);
    // Each edit is checked once an apply failed.
    const std::string halfMended = Replaced(mine, "AX:=DR+AX", "AX:=DR");
    text.Edit(halfMended);
    ASSERT_EQ(text.Errors().size(), 1u);
    EXPECT_EQ(text.Errors()[0].line, 15);
    text.Edit(Replaced(halfMended, "IP:=DR -> 0", "IP:=DR -> 01"));
    EXPECT_TRUE(text.Errors().empty());
    ASSERT_TRUE(text.Apply());
    EXPECT_EQ(core.machine.Mps[0x0F].Fa(), "01");
}

TEST_F(StoreTextTest, MarksTheCurrentRowsLineDuringARun) {
    loadIsa();
    core.files.LoadRamFile(ZELKOTRA_EXAMPLES "/sum.ras");
    selectAutomatic();
    selectRunMode(CycleRun);
    EXPECT_EQ(text.MarkedLine(), 1);  // row 00, after the head
    const int before = listener.marks;
    press();  // row 00 runs, row 01 comes next
    EXPECT_GT(listener.marks, before);
    EXPECT_EQ(text.MarkedLine(), 2);
    for (int i = 0; i < 6; ++i) press();  // rows 01 to 06; row 07 jumps by OP
    press();
    EXPECT_EQ(core.store.GrMps.Current.row - 1, 0x0A);
    EXPECT_EQ(text.MarkedLine(), 9);  // 0A is the ninth row listed
    selectManual();
    EXPECT_EQ(text.MarkedLine(), -1);
}

TEST_F(StoreTextTest, OpensAndSavesFiles) {
    ScriptedDialogs dialogs;
    const std::string good = dir.file("good.mpt");
    WriteBytes(good, Head + "22 ADD          AX:=AX+DR -> 00\n");
    dialogs.open = good;
    text.Open(dialogs);
    EXPECT_EQ(core.machine.Mps[0x22].Gates, GateBit[G0] | GateBit[G1] | GateBit[G9]);
    EXPECT_EQ(core.files.MpsFileName, "good.mpt");
    EXPECT_FALSE(core.files.MpsModified);
    EXPECT_FALSE(text.OwnEdits());

    // A file that is no microprogram is shown with its errors; nothing else changes.
    const Machine before = core.machine;
    const std::string badText = "22 ADD          AX:=AX+BX -> 00\nxx\n";
    WriteBytes(dir.file("bad.mpt"), badText);
    dialogs.open = dir.file("bad.mpt");
    text.Open(dialogs);
    EXPECT_EQ(core.machine, before);
    EXPECT_EQ(core.files.MpsFileName, "good.mpt");
    EXPECT_TRUE(text.OwnEdits());
    EXPECT_EQ(text.Text(), badText);
    ASSERT_EQ(text.Errors().size(), 2u);
    EXPECT_EQ(text.Errors()[1].line, 2);

    // Saving applies the user's text first; with errors nothing is written.
    dialogs.save = dir.file("out.mpt");
    text.Save(dialogs);
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.mpt")));
    text.Edit(Head + "22 SUB          AX:=AX-DR -> 00\n");
    dialogs.save = dir.file("out.txt");  // any name
    text.Save(dialogs);
    EXPECT_EQ(ReadBytes(dir.file("out.txt")), Head + "22 SUB          AX:=AX-DR -> 00\n");
    EXPECT_EQ(core.files.MpsFileName, "out.txt");
    EXPECT_FALSE(core.files.MpsModified);
    EXPECT_TRUE(core.CanStepBack());  // the apply before the save

    // A modified store asks first; Yes saves instead of opening.
    setRow(0x40, {G0}, "41", "");
    core.files.MpsModified = true;
    host.answer = true;
    dialogs.open = good;
    dialogs.save = dir.file("kept.mpt");
    text.Open(dialogs);
    EXPECT_EQ(host.questions.back(), "Mps speichern ?");
    EXPECT_TRUE(std::filesystem::exists(dir.file("kept.mpt")));
    EXPECT_EQ(core.machine.Mps[0x40].Gates, GateBit[G0]);
    // Every dialog asked for a microprogram as text.
    EXPECT_EQ(dialogs.asked, std::vector<std::string>(5, "MPT"));
}

// The window's command line loads a microprogram as text as it loads the others.
TEST(StoreTextStart, TheCommandLineLoadsText) {
    RecordingHost host;
    Simulator core(host);
    core.StartUp(StartCommandLine{{"isa.mpt", "sum.ras"}, ZELKOTRA_EXAMPLES "/"});
    Fixture listing;
    listing.core.files.LoadMpsFile(ZELKOTRA_EXAMPLES "/isa.mpd");
    EXPECT_EQ(core.machine.Mps, listing.core.machine.Mps);
    EXPECT_EQ(core.files.MpsFileName, "isa.mpt");
    EXPECT_EQ(core.files.RamFileName, "sum.ras");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(StoreTextTest, ControlMShowsTheWindowFromAnyControl) {
    for (bool inGrid : {false, true}) EXPECT_TRUE(core.keys.OnAppMessage(KeyDown(vk::LetterM, true, false, inGrid)));
    EXPECT_EQ(listener.shown, 2);
    EXPECT_TRUE(text.Visible());
    text.Closed();
    EXPECT_FALSE(text.Visible());
    EXPECT_FALSE(core.keys.OnAppMessage(KeyDown(vk::LetterM, false)));
    EXPECT_FALSE(core.keys.OnAppMessage(KeyDown(vk::LetterM, true, true)));  // AltGr
    EXPECT_EQ(listener.shown, 2);
}

TEST_F(StoreTextTest, GateCellsHintTheirRowsText) {
    setRow(0x03, {G4, G5, G7, G8}, "04", "fetch");
    setRow(0x05, {G1, G3}, "06", "");
    EXPECT_EQ(StoreCellHint(core.machine, MpsGridModel::FirstGateCol, 0x03 + 1), "IP,AR:=IP+1");
    EXPECT_EQ(StoreCellHint(core.machine, MpsGridModel::LastGateCol, 0x03 + 1), "IP,AR:=IP+1");
    EXPECT_EQ(StoreCellHint(core.machine, MpsGridModel::FirstGateCol + 3, 0x05 + 1), "!13");
    EXPECT_EQ(StoreCellHint(core.machine, MpsGridModel::CommentCol, 0x03 + 1), "");
    EXPECT_EQ(StoreCellHint(core.machine, MpsGridModel::FaCol, 0x03 + 1), "");
    EXPECT_EQ(StoreCellHint(core.machine, MpsGridModel::FirstGateCol, 0), "");
    EXPECT_EQ(StoreCellHint(core.machine, MpsGridModel::FirstGateCol, 0x04 + 1), "");
}

}  // namespace
}  // namespace zk::test
