// The load and save commands of the "&Datei" menu with scripted dialogs and
// answers.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "file_test_dir.h"
#include "files/file_dialogs.h"
#include "files/picture_format.h"
#include "fixture.h"

namespace zk::test {
namespace {

// Answers the questions in order; a question beyond the script is a failure.
struct ScriptedHost : RecordingHost {
    // Taken from the front, one for each question. The fixed `answer` of RecordingHost plays no
    // part here, because this override does not read it.
    std::deque<bool> answers;
    bool ask(const ShownText& text) override {
        questions.push_back(text.German());
        // The question is recorded before this check, so `questions` also holds one that was not
        // scripted. Returning here keeps front() from being called on an empty deque; the command
        // goes on as if the user had said no, and the test is already marked as failed.
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.German();
            return false;
        }
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
};

// Returns the scripted choice of each dialog and records which were shown.
struct ScriptedDialogs : FileDialogs {
    // An empty optional stands for a dialog that was cancelled.
    std::deque<std::optional<std::string>> choices;
    std::vector<std::string> shown;
    // Filled by the two RAM dialogs, in the order they are shown; the other dialogs get no preset.
    std::vector<RamDialogPreset> presets;

    // Common path of all the dialog overrides. The name is logged before a choice is taken, so
    // `shown` includes cancelled and unexpected dialogs. With no choice left the caller sees a
    // cancelled dialog, and the failure recorded here is not fatal, so the command still runs to
    // its end.
    std::optional<std::string> next(const std::string& name) {
        shown.push_back(name);
        if (choices.empty()) {
            ADD_FAILURE() << "unexpected dialog: " << name;
            return std::nullopt;
        }
        // Copied before the pop, since front() returns a reference into the deque.
        auto c = choices.front();
        choices.pop_front();
        return c;
    }
    std::optional<std::string> OpenMps() override { return next("OpDlgMps"); }
    std::optional<std::string> SaveMps() override { return next("SvDlgMps"); }
    std::optional<std::string> OpenRam(const RamDialogPreset& p) override {
        presets.push_back(p);
        return next("OpDlgRam");
    }
    std::optional<std::string> SaveRam(const RamDialogPreset& p) override {
        presets.push_back(p);
        return next("SvDlgRam");
    }
    std::optional<std::string> SavePicture() override { return next("SvDlgBild"); }
};

using Names = std::vector<std::string>;

// Each test starts with one microprogram file on disk and an empty store. `host` is declared
// before `core` because the core is constructed with it and reports to it.
struct FileMenu : ::testing::Test {
    ScriptedHost host;
    Simulator core{host};
    ScriptedDialogs dialogs;
    TempDir dir;
    std::string stored;  // a microprogram file with gate 5 in row 3

    // Setting the gate marks the store as modified, yet the tests need to start with a store that
    // is empty, unmodified and without a file name. The save followed by ClearMps leaves it that
    // way, while gate 5 in row 3 survives in the file alone.
    FileMenu() {
        core.StartUp();
        core.machine.SetMpsGate(G5, 3, true);
        stored = dir.file("stored.mps");
        core.files.SaveMpsBin(stored);
        core.store.ClearMps();
    }
};

// No answers are scripted, so a save question would already fail inside ask().
TEST_F(FileMenu, UnchangedStoreLoadsWithoutAQuestion) {
    dialogs.choices = {stored};
    core.files.MeLoadMpsClick(dialogs);
    EXPECT_TRUE(host.questions.empty());
    EXPECT_EQ(dialogs.shown, Names{"OpDlgMps"});
    // Row 3 was cleared in the constructor, so this gate can only have come from the file.
    EXPECT_EQ(core.machine.Mps[3].Gates, GateBit[G5]);
    EXPECT_EQ(core.files.Caption.German(), "Mikroprozessor Simulation - stored.mps - ");
}

// No means "go on without saving", not "stop". The edit in row 0 survives just because the open
// dialog is cancelled afterwards, and it stays marked as unsaved.
TEST_F(FileMenu, NoToTheSaveQuestionGoesOnToTheOpenDialog) {
    core.machine.SetMpsGate(G1, 0, true);
    host.answers = {false};
    dialogs.choices = {std::nullopt};  // and cancelling it changes nothing
    core.files.MeLoadMpsClick(dialogs);
    EXPECT_EQ(host.questions, Names{"Mps speichern ?"});
    EXPECT_EQ(dialogs.shown, Names{"OpDlgMps"});
    EXPECT_EQ(core.machine.Mps[0].Gates, GateBit[G1]);
    EXPECT_TRUE(core.files.MpsModified);
}

// Answering yes ends the command after the save; loading then takes a second click. One choice is
// scripted, so an open dialog after the save would also fail in next().
TEST_F(FileMenu, YesToTheSaveQuestionSavesInsteadOfLoading) {
    core.machine.SetMpsGate(G1, 0, true);
    host.answers = {true};
    dialogs.choices = {dir.file("neu.mpd")};
    core.files.MeLoadMpsClick(dialogs);
    EXPECT_EQ(dialogs.shown, Names{"SvDlgMps"});  // no open dialog follows
    // The .mpd file is text: a store with one gate set in row 0 gives four lines that end in CR
    // LF.
    EXPECT_EQ(CrLfLines(ReadBytes(dir.file("neu.mpd"))).size(), 4u);
    EXPECT_FALSE(core.files.MpsModified);
    EXPECT_EQ(core.files.MpsFileName, "neu.mpd");
}

// Cancelling the save dialog ends the whole command. It neither goes on to the open dialog nor
// treats the changes as saved, so the edit cannot get lost this way.
TEST_F(FileMenu, YesThenCancelChangesNothing) {
    core.machine.SetMpsGate(G1, 0, true);
    host.answers = {true};
    dialogs.choices = {std::nullopt};
    core.files.MeLoadMpsClick(dialogs);
    EXPECT_EQ(dir.entries().size(), 1u);  // only the stored file
    EXPECT_TRUE(core.files.MpsModified);
    EXPECT_EQ(core.machine.Mps[3].Gates, 0);
    EXPECT_EQ(core.files.Caption.German(), "Mikroprozessor Simulation");
}

// `stored` exists, so saving to it asks first, with the full path in the question. After a no, the
// file, the modified flag and the empty file name must all be as they were, so that the same save
// can be repeated below.
TEST_F(FileMenu, NoToOverwriteWritesNothing) {
    const std::string before = ReadBytes(stored);
    core.machine.SetMpsGate(G7, 9, true);
    host.answers = {false};
    dialogs.choices = {stored};
    core.files.MeSaveMpsClick(dialogs);
    // The literal is split because a hex escape takes in every hex digit that follows: "\xFCbe"
    // would be read as one number.
    EXPECT_EQ(host.questions, Names{stored + " \xFC" "berschreiben ?"});
    EXPECT_EQ(ReadBytes(stored), before);
    EXPECT_TRUE(core.files.MpsModified);
    EXPECT_EQ(core.files.MpsFileName, "");

    // The same choice again, now with a yes: the file gets gate 7 in row 9 in place of gate 5 in
    // row 3, so its bytes must differ.
    host.answers = {true};
    dialogs.choices = {stored};
    core.files.MeSaveMpsClick(dialogs);
    EXPECT_NE(ReadBytes(stored), before);
    EXPECT_FALSE(core.files.MpsModified);
}

TEST_F(FileMenu, RamDialogsArePresetFromTheViewShown) {
    core.ram.SelectRaRam(1);
    dialogs.choices = {dir.file("a.ras"), dir.file("a.ras")};
    core.files.MeSaveRamClick(dialogs);  // a new file: no question
    core.ram.SelectRaRam(0);
    core.files.MeLoadRamClick(dialogs);  // a listing of the assembler view turns the view back
    // The save under view 1 comes first, then the load under view 0. The extra parentheses on the
    // expected value keep the commas inside its braces from splitting the macro's arguments.
    EXPECT_EQ(dialogs.presets,
              (std::vector<RamDialogPreset>{RamDialogPreset{2, "RAS"}, RamDialogPreset{3, "RAD"}}));
    EXPECT_TRUE(core.ram.RamAsmView);
    EXPECT_TRUE(host.questions.empty());
}

// The RAM follows the same rule as the store: a yes leads to the save dialog and the load is
// dropped.
TEST_F(FileMenu, ChangedRamAsksBeforeLoading) {
    core.machine.WriteRam(0x10, 0x42);
    host.answers = {true};
    dialogs.choices = {dir.file("r.erm")};
    core.files.MeLoadRamClick(dialogs);
    EXPECT_EQ(host.questions, Names{"Ram speichern ?"});
    EXPECT_EQ(dialogs.shown, Names{"SvDlgRam"});
    // One byte for each of the 256 RAM addresses, with nothing around them.
    EXPECT_EQ(ReadBytes(dir.file("r.erm")).size(), 256u);
    EXPECT_FALSE(core.files.RamModified);

    // The RAM is cleared so that 0x42 can only come back from the file. The one scripted answer is
    // used up, so this also shows that ClearRam does not count as a change that has to be saved.
    dialogs.choices = {dir.file("r.erm")};
    core.ram.ClearRam();
    core.files.MeLoadRamClick(dialogs);  // saved: no question now
    EXPECT_EQ(core.machine.Ram[0x10], 0x42);
    EXPECT_EQ(host.questions.size(), 1u);
}

// Only the part after the last dot of the file name counts, and it has to match as a whole:
// "dir.svg/b" has its dot in the directory, "c.svgz" merely starts with svg, and "svg" has no dot.
// Every other case falls back to PNG.
TEST(PictureFormat, SvgByTheExtensionInAnyCasePngOtherwise) {
    const std::pair<const char*, PictureFormat> cases[] = {
        {"a.svg", PictureFormat::Svg},  {"dir.png/b.SVG", PictureFormat::Svg}, {"c.Svg", PictureFormat::Svg},
        {"a.png", PictureFormat::Png},  {"dir.svg/b", PictureFormat::Png},     {"c.svgz", PictureFormat::Png},
        {"c.bild", PictureFormat::Png}, {"svg", PictureFormat::Png},
    };
    for (const auto& [path, format] : cases) EXPECT_EQ(PictureFormatFor(path), format) << path;
}

// What the picture command hands to the window's writer.
struct WrittenPictures {
    std::vector<std::pair<std::string, PictureFormat>> calls;
    // The returned function keeps a pointer to this object, so the object must outlive it. It
    // records the call and creates no file.
    PictureWriter writer() {
        return [this](const std::string& path, PictureFormat format) { calls.emplace_back(path, format); };
    }
};

// Both commands record into the same list, so a write after the cancelled dialog would show up as
// a second call.
TEST_F(FileMenu, PictureGoesToTheChosenFileInTheFormatOfItsExtension) {
    WrittenPictures written;
    dialogs.choices = {dir.file("path.svg"), std::nullopt};
    SavePictureCommand(core.files, dialogs, written.writer());
    SavePictureCommand(core.files, dialogs, written.writer());  // cancelled: nothing written
    ASSERT_EQ(written.calls.size(), 1u);
    EXPECT_EQ(written.calls[0].first, dir.file("path.svg"));
    EXPECT_EQ(written.calls[0].second, PictureFormat::Svg);
    EXPECT_EQ(dialogs.shown, (Names{"SvDlgBild", "SvDlgBild"}));
    EXPECT_TRUE(host.questions.empty());
}

// The no must stop the command before the writer is reached; the yes lets the same choice through.
// `stored` ends in .mps, which is not SVG, so the format is PNG.
TEST_F(FileMenu, PictureOverAnExistingFileAsksFirst) {
    WrittenPictures written;
    host.answers = {false, true};
    dialogs.choices = {stored, stored};
    SavePictureCommand(core.files, dialogs, written.writer());
    EXPECT_TRUE(written.calls.empty());
    SavePictureCommand(core.files, dialogs, written.writer());
    // Fatal on purpose: the next line reads calls[0].
    ASSERT_EQ(written.calls.size(), 1u);
    EXPECT_EQ(written.calls[0].second, PictureFormat::Png);
    EXPECT_EQ(host.questions.size(), 2u);
}

}  // namespace
}  // namespace zk::test
