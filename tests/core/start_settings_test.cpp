// Start-up with a command line: speed digits, setting toggles, files named
// relative to the current directory or to the first absolute name's folder,
// the folders the file dialogs open in, and the hint switch.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "file_test_dir.h"
#include "fixture.h"
#include "shell/start_settings.h"

namespace zk::test {
namespace {

using Args = std::vector<std::string>;

// Starts a core with the given arguments and keeps it for inspection. host is declared before core
// because core is built from it. The default folder is one that should not exist, so a stray file
// in the directory the tests run in cannot change the result.
struct Started {
    RecordingHost host;
    Simulator core{host};
    explicit Started(const Args& args, const std::string& dir = "/nonexistent-zelkotra-dir") {
        core.StartUp(StartCommandLine{args, dir});
    }
};

// Letters toggle a setting in either case, so a repeated letter restores it, even across
// arguments: /k and /K leave konfl on. Digits build up one number across arguments and past
// letters: /1b2 gives 12 with bus8 off, and 99 ends at the slider's last position, 13. In /boot
// the b and the t toggle while both o are ignored.
TEST(StartSettings, OptionsTable) {
    const struct {
        Args args;
        int position;
        bool hints, konfl, torKz;
        bool bus8 = true, pfeil = true;
    } cases[] = {
        {{}, 8, true, true, true},
        {{"/3"}, 3, true, true, true},
        {{"/1", "/2"}, 12, true, true, true},
        {{"/1b2"}, 12, true, true, true, false},  // b toggles "&Bus-8-Bit"
        {{"/0"}, 0, true, true, true},
        {{"/99"}, 13, true, true, true},
        {{"/05"}, 5, true, true, true},  // a leading 0 sets the speed, the next digit extends it
        {{"/99999999999999999999"}, 13, true, true, true},  // no overflow
        {{"/k"}, 8, true, false, true},
        {{"/kk"}, 8, true, true, true},
        {{"/k", "/K"}, 8, true, true, true},
        {{"/t"}, 8, true, true, false},
        {{"/h"}, 8, false, true, true},
        {{"/p"}, 8, true, true, true, true, false},
        {{"/bb"}, 8, true, true, true, true, true},
        {{"/xyz!"}, 8, true, true, true},  // unknown characters are ignored
        {{"/HKT4"}, 4, false, false, false},
        {{"/BP"}, 8, true, true, true, false, false},
        {{"/"}, 8, true, true, true},  // the root folder: no file, no options either
        // Folders at the root are no file names: their letters are options.
        {{"/boot"}, 8, true, true, false, false, true},
        {{"/tmp"}, 8, true, true, false, true, false},
    };
    for (const auto& c : cases) {
        std::string name;
        for (const auto& a : c.args) name += a + " ";
        SCOPED_TRACE(name);
        Started s(c.args);
        EXPECT_EQ(s.core.run.TrZeit.position, c.position);
        EXPECT_EQ(s.core.Menu().hints, c.hints);
        EXPECT_EQ(s.core.HintsShown(), c.hints);
        EXPECT_EQ(s.core.Menu().konfl, c.konfl);
        EXPECT_EQ(s.core.machine.ConflictFree, c.konfl);
        EXPECT_EQ(s.core.Menu().torKz, c.torKz);
        EXPECT_EQ(s.core.Menu().bus8, c.bus8);
        EXPECT_EQ(s.core.display.BusLines, c.bus8 ? 8 : 1);
        EXPECT_EQ(s.core.Menu().pfeil, c.pfeil);
        EXPECT_EQ(s.core.run.RaTor.itemIndex, 1);  // manual gate control
        EXPECT_FALSE(s.core.machine.AutoGates);
        EXPECT_TRUE(s.host.messages.empty());
    }
}

TEST(StartSettings, SpeedReachesTheTimer) {
    EXPECT_EQ(Started({}).core.run.Timer.interval, 500);
    EXPECT_EQ(Started({"/3"}).core.run.Timer.interval, 30);
    Started zero({"/0"});
    // Only UseTimer is checked here, as positions without a timer do not set the interval.
    EXPECT_FALSE(zero.core.run.UseTimer);  // position 0 runs without the timer
}

// SetMpsGate takes the gate first and then the row, while Mark is indexed by row and then gate.
TEST(StartSettings, TorStattKreuzOffMarksGatesWithX) {
    Started s({"/t"});
    s.core.machine.SetMpsGate(3, 0, true);
    EXPECT_EQ(s.core.store.GrMps.Mark[0][3], 'X');
}

TEST(StartSettings, HintsSwitchFollowsItsCheckMark) {
    Fixture m;
    EXPECT_TRUE(m.core.HintsShown());
    m.core.MeHintsClick();
    EXPECT_FALSE(m.core.Menu().hints);
    EXPECT_FALSE(m.core.HintsShown());
    m.core.MeHintsClick();
    EXPECT_TRUE(m.core.Menu().hints);
    EXPECT_TRUE(m.core.HintsShown());
}

// A leading slash makes an option unless the argument names a file; a dash or an empty argument
// makes none. The row with a single slash and a name ending in .mpd relies on the root folder
// holding no such file.
TEST(StartSettings, SlashArgumentsThatAreFileNames) {
    const struct {
        const char* arg;
        bool option;
    } cases[] = {
        {"/3", true},
        {"/kk", true},
        {"/1b2", true},
        {"/home/user/prog.mpd", false},  // a second "/": an absolute name
        {"/tmp", true},                  // a folder is not a file
        {"/zelkotra-nonexistent.mpd", true},
        {"prog.mpd", false},
        {"-3", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsOptionArgument(c.arg), c.option) << c.arg;
}

// The extension does not decide: the folder is named like a microprogram and is still refused. A
// link is judged by what it points to.
TEST(StartSettings, OnlyRegularFilesAreFiles) {
    TempDir tmp;
    const std::string file = tmp.file("prog.mpd"), folder = tmp.file("folder.mpd"), link = tmp.file("link.mpd");
    WriteBytes(file, "; x\r\n");
    std::filesystem::create_directories(folder);
    std::filesystem::create_symlink(file, link);
    EXPECT_TRUE(NamesRegularFile(file));
    EXPECT_TRUE(NamesRegularFile(link));
    EXPECT_FALSE(NamesRegularFile(folder));
    EXPECT_FALSE(NamesRegularFile(tmp.file("missing.mpd")));
}

// The slash stays on the folder, so a file name can be appended directly; a bare name gives an
// empty string.
TEST(StartSettings, DirectoryPart) {
    EXPECT_EQ(DirectoryPart("/a/b/c.mpd"), "/a/b/");
    EXPECT_EQ(DirectoryPart("c.mpd"), "");
    EXPECT_EQ(DirectoryPart("sub/c.mpd"), "sub/");
    EXPECT_EQ(DirectoryPart("/c.mpd"), "/");
}

// Two folders, each with a microprogram prog.mpd whose row 00 comment names
// its folder, and a RAM listing in the second.
struct TwoFolders {
    TempDir tmp;
    std::string here, there;
    TwoFolders() {
        here = tmp.file("here") + "/";
        there = tmp.file("there") + "/";
        std::filesystem::create_directories(here);
        std::filesystem::create_directories(there);
        save(here + "prog.mpd", "HERE");
        save(there + "prog.mpd", "THERE");
        save(here + "other.mps", "BIN");
        // A core of its own holds the byte that goes into data.ras; 0x42 at address 0 later tells
        // that the file was loaded.
        Fixture ram;
        ram.core.machine.WriteRam(0, 0x42);
        ram.core.files.SaveRamFile(there + "data.ras");
        WriteBytes(here + "notes.txt", "; nothing\r\n");
    }
    static void save(const std::string& path, const std::string& comment) {
        Fixture m;
        m.setRow(0, {1}, "", comment);
        m.core.files.SaveMpsFile(path);
    }
};

TEST(StartSettings, RelativeNameFromTheCurrentDirectory) {
    TwoFolders f;
    Started s({"prog.mpd"}, f.here);
    EXPECT_EQ(s.core.machine.Mps[0].Comment, "HERE");
    EXPECT_EQ(s.core.files.MpsFileName, "prog.mpd");
    EXPECT_FALSE(s.core.files.MpsModified);
    EXPECT_EQ(s.core.FileDialogDirs().mps, f.here);
    EXPECT_EQ(s.core.FileDialogDirs().ram, f.here);  // no RAM file: the current directory
    EXPECT_EQ(s.core.run.TrZeit.position, 8);         // files come before the speed
}

// Start-up has to add the slash removed here: without it the folder and prog.mpd would run
// together into one name and the file would not be found.
TEST(StartSettings, CurrentDirectoryGetsATrailingSlash) {
    TwoFolders f;
    std::string dir = f.here;
    dir.pop_back();
    Started s({"prog.mpd"}, dir);
    EXPECT_EQ(s.core.machine.Mps[0].Comment, "HERE");
    EXPECT_EQ(s.core.FileDialogDirs().ram, f.here);
}

// The absolute name moves the base for the names after it, so prog.mpd comes from there, although
// here is the current directory and has a file of that name too.
TEST(StartSettings, RelativeNameAfterAnAbsoluteOneIsTakenFromItsFolder) {
    TwoFolders f;
    Started s({f.there + "data.ras", "prog.mpd"}, f.here);
    EXPECT_EQ(s.core.machine.Mps[0].Comment, "THERE");
    EXPECT_EQ(s.core.machine.Ram[0], 0x42);
    EXPECT_TRUE(s.core.ram.RamAsmView);
    EXPECT_EQ(s.core.files.RamFileName, "data.ras");
    EXPECT_EQ(s.core.FileDialogDirs().ram, f.there);
    EXPECT_EQ(s.core.FileDialogDirs().mps, f.there);
    // The microprogram stands first in the title although the RAM file was named first.
    EXPECT_EQ(s.core.files.Caption.German(), "Mikroprozessor Simulation - prog.mpd - data.ras");
}

TEST(StartSettings, OnlyTheFirstAbsoluteFolderBecomesTheBase) {
    TwoFolders f;
    // The second absolute name does not move the base again.
    Started s({f.here + "notes.txt", f.there + "data.ras", "prog.mpd"}, "/nonexistent");
    // notes.txt is neither a program nor a RAM file, yet its folder becomes the base. The current
    // directory is no real folder, so HERE can come from no other place.
    EXPECT_EQ(s.core.machine.Mps[0].Comment, "HERE");
}

TEST(StartSettings, OptionsAndFilesMixed) {
    TwoFolders f;
    Started s({"/k", "prog.mpd", "/3", "other.mps"}, f.here);
    EXPECT_EQ(s.core.machine.Mps[0].Comment, "BIN");  // several of a kind: the last one stays
    EXPECT_EQ(s.core.files.MpsFileName, "other.mps");
    EXPECT_FALSE(s.core.Menu().konfl);
    EXPECT_EQ(s.core.run.TrZeit.position, 3);
}

TEST(StartSettings, NamesPassedOverWithoutAMessage) {
    TwoFolders f;
    // An unknown extension, two missing files and a name without extension: each is skipped and
    // leaves the names, the title and the store as after a plain start.
    Started s({"notes.txt", "missing.mpd", "missing.ras", "prog"}, f.here);
    EXPECT_TRUE(s.host.messages.empty());
    EXPECT_EQ(s.core.files.MpsFileName, "");
    EXPECT_EQ(s.core.files.RamFileName, "");
    EXPECT_EQ(s.core.files.Caption.German(), "Mikroprozessor Simulation");
    EXPECT_EQ(s.core.machine.Mps[0].Comment, "");
}

TEST(StartSettings, AFileThatCannotBeReadIsReportedAndStartUpGoesOn) {
    TwoFolders f;
    // A folder with a program's extension exists but cannot be read as a file, and so gives a
    // message where a missing name gives none. The options and the file after it still take
    // effect.
    std::filesystem::create_directories(f.here + "folder.mpd");
    Started s({"folder.mpd", "/k5", "prog.mpd"}, f.here);
    ASSERT_EQ(s.host.messages.size(), 1u);
    // The argument was relative; the message names the full path it was resolved to.
    EXPECT_EQ(s.host.messages[0], "Cannot open file " + f.here + "folder.mpd");
    EXPECT_EQ(s.core.machine.Mps[0].Comment, "HERE");  // the next file still loads
    EXPECT_EQ(s.core.run.TrZeit.position, 5);
    EXPECT_FALSE(s.core.Menu().konfl);
    EXPECT_EQ(s.core.run.RaTor.itemIndex, 1);
}

}  // namespace
}  // namespace zk::test
