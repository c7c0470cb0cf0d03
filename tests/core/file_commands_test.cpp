// The windowless half of the file commands: the format chosen by extension,
// the file name, the caption and the modified flag.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "file_test_dir.h"
#include "files/file_error.h"
#include "files/file_extensions.h"
#include "fixture.h"

namespace zk::test {
namespace {

// Checks what a load or save by path does beyond moving bytes: it picks the format from the
// extension, takes over the file name, rebuilds the caption, clears the modified flag and notifies
// the host. The fixture wires a recording host to a started core, so a test can compare the
// notifications with the final state. Files come from the core's own format-specific writers or
// its save commands and live in a scratch directory. Loads mostly go into a fresh core, so that
// the expected contents can only come from the file.
struct CaptionHost : RecordingHost {
    std::vector<std::string> captions;  // the caption at each notification
    const Simulator* core = nullptr;
    void captionChanged() override { captions.push_back(core->files.Caption.German()); }
};

// The member order matters: the core is built with a reference to the host, so the host has to be
// constructed first and destroyed last.
struct FileCommands : ::testing::Test {
    CaptionHost host;
    Simulator core{host};
    TempDir dir;

    FileCommands() {
        // Set before StartUp, because captionChanged dereferences this pointer and the host could
        // not be given it before the core existed.
        host.core = &core;
        core.StartUp();
    }
    // Takes the row first, while SetMpsGate takes the gate first.
    void setGate(int row, int gate) { core.machine.SetMpsGate(gate, row, true); }
};

// ---- Extensions ----

TEST(ExtIndex, MicroprogramExtensionsInAnyCase) {
    // The index is the place in MpsExts: 0 for mpd, 1 for mps, -1 for no match. A bare ".mps"
    // counts as an extension, only the last dot decides in "a.b.mps", and a dot in a directory
    // name is ignored.
    const std::pair<const char*, int> cases[] = {
        {"/a/b/prog.mpd", 0}, {"prog.MPD", 0},   {"prog.mps", 1},     {"prog.MpS", 1},
        {".mps", 1},          {"a.b.mps", 1},    {"prog.txt", -1},    {"prog", -1},
        {"prog.", -1},        {"prog.mpsx", -1}, {"dir.mps/prog", -1}, {"", -1},
    };
    for (const auto& [path, index] : cases) EXPECT_EQ(ExtIndex(path, MpsExts), index) << path;
}

TEST(ExtIndex, RamExtensionsInAnyCase) {
    // RamExts is a list of its own, so mpd gives -1 here. "erm2" shows that the whole extension
    // has to match, not just its start.
    const std::pair<const char*, int> cases[] = {
        {"x.rad", 0}, {"x.RAS", 1}, {"x.Ram", 2}, {"x.eRM", 3}, {"x.mpd", -1}, {"x.erm2", -1},
    };
    for (const auto& [path, index] : cases) EXPECT_EQ(ExtIndex(path, RamExts), index) << path;
}

TEST(FileNames, NamePartAndItsWindows1252Text) {
    EXPECT_EQ(FileNamePart("/home/u/kurs/prog.mpd"), "prog.mpd");
    EXPECT_EQ(FileNamePart("prog.mpd"), "prog.mpd");
    // The literal is split because a hex escape takes in every hex digit after it, and the "b" of
    // "bung" is one. The two bytes C3 9C become the single byte DC.
    EXPECT_EQ(FileNameText("\xC3\x9C" "bung.mpd"), "\xDC" "bung.mpd");        // UTF-8 U-umlaut
    EXPECT_EQ(FileNameText("\xE2\x82\xAC.ras"), "\x80.ras");                   // euro sign
    EXPECT_EQ(FileNameText("\xCE\xA9.mpd"), "?.mpd");                           // Omega: not in the code page
    EXPECT_EQ(FileNameText("\xDC" "bung.mpd"), "\xDC" "bung.mpd");              // already 8-bit
}

// ---- Loading ----

TEST_F(FileCommands, LoadChoosesTheMicroprogramFormatByExtension) {
    setGate(3, G5);
    // The records are written under a neutral name and then copied, so prog.MpS holds records
    // whatever the save commands make of extensions.
    core.files.SaveMpsBin(dir.file("rec.bin"));
    std::filesystem::copy_file(dir.file("rec.bin"), dir.file("prog.MpS"));
    core.files.SaveMpsTxt(dir.file("list.TXT"));
    core.files.SaveMpsTxt(dir.file("noext"));

    for (const char* name : {"prog.MpS", "list.TXT", "noext"}) {
        SCOPED_TRACE(name);
        Fixture other;
        other.core.files.LoadMpsFile(dir.file(name));  // a listing read as records would fail
        EXPECT_EQ(other.core.machine.Mps[3].Gates, GateBit[G5]);
        EXPECT_EQ(other.core.files.MpsFileName, name);
        EXPECT_FALSE(other.core.files.MpsModified);
    }
}

TEST_F(FileCommands, LoadMicroprogramSetsNameCaptionAndFlag) {
    // Saved before the gate is set, so the load has an edit to replace and a raised flag to clear.
    core.files.SaveMpsTxt(dir.file("kurs.mpd"));
    setGate(0, G1);
    ASSERT_TRUE(core.files.MpsModified);
    core.files.LoadMpsFile(dir.file("kurs.mpd"));
    EXPECT_EQ(core.files.MpsFileName, "kurs.mpd");
    EXPECT_EQ(core.files.Caption.German(), "Mikroprozessor Simulation - kurs.mpd - ");
    // Exactly one notification since start-up, and it came after the new name was in the caption.
    // The caption ends in " - " because no RAM file is named yet.
    EXPECT_EQ(host.captions, (std::vector<std::string>{core.files.Caption.German()}));
    EXPECT_FALSE(core.files.MpsModified);
}

TEST_F(FileCommands, LoadChoosesTheRamFormatByExtension) {
    // The pattern differs at every address, for example 5A at address 0 and 5B at address 1, so a
    // shifted or shortened load shows.
    for (int a = 0; a < 256; ++a) core.machine.WriteRam(a, a ^ 0x5A);
    core.files.SaveRamBin(dir.file("img.ERM"), false);
    core.files.SaveRamBin(dir.file("img.Ram"), true);
    core.files.SaveRamTxt(dir.file("asm.RaS"), 1);
    core.files.SaveRamTxt(dir.file("data.txt"), 0);

    struct Case {
        const char* name;
        int bytes;    // bytes the file brings back
        int asmView;  // view after loading; -1: left as it was
    };
    // The .Ram file holds only the first 32 bytes; the addresses above stay 0 in the fresh core.
    // The two binary formats carry no view, hence -1.
    for (const Case c : {Case{"img.ERM", 256, -1}, Case{"img.Ram", 32, -1}, Case{"asm.RaS", 256, 1},
                         Case{"data.txt", 256, 0}}) {
        SCOPED_TRACE(c.name);
        CaptionHost h;
        Simulator other{h};
        h.core = &other;
        other.StartUp();
        // Starts a listing case in the opposite view, 1 for data.txt and 0 for asm.RaS, so the
        // load itself has to switch it.
        other.ram.SelectRaRam(c.asmView == 0 ? 1 : 0);
        const bool viewBefore = other.ram.RamAsmView;
        other.files.LoadRamFile(dir.file(c.name));
        for (int a = 0; a < 256; ++a)
            ASSERT_EQ(other.machine.Ram[a], a < c.bytes ? (a ^ 0x5A) : 0) << a;
        EXPECT_EQ(other.ram.RamAsmView, c.asmView < 0 ? viewBefore : c.asmView == 1);
        EXPECT_EQ(other.files.RamFileName, c.name);
        EXPECT_EQ(other.files.Caption.German(), std::string("Mikroprozessor Simulation -  - ") + c.name);
        EXPECT_FALSE(other.files.RamModified);
    }
}

TEST_F(FileCommands, FailedLoadKeepsNameCaptionAndFlag) {
    core.files.SaveMpsTxt(dir.file("first.mpd"));
    core.files.LoadMpsFile(dir.file("first.mpd"));
    setGate(0, G1);
    // Drops the notification of the successful load, so the empty list at the end speaks for the
    // two failed loads alone.
    host.captions.clear();
    EXPECT_THROW(core.files.LoadMpsFile(dir.file("gone.mps")), FileError);
    EXPECT_THROW(core.files.LoadRamFile(dir.file("gone.erm")), FileError);
    EXPECT_EQ(core.files.MpsFileName, "first.mpd");
    EXPECT_EQ(core.files.RamFileName, "");
    EXPECT_EQ(core.files.Caption.German(), "Mikroprozessor Simulation - first.mpd - ");
    EXPECT_TRUE(host.captions.empty());
    EXPECT_TRUE(core.files.MpsModified);
}

// ---- Saving ----

TEST_F(FileCommands, SaveChoosesTheFormatByExtension) {
    core.machine.WriteRam(0x40, 0x99);
    struct Case {
        const char* name;
        bool ram;
        std::size_t size;    // 0: a listing
        const char* line1;   // first line of a listing
    };
    for (const Case c : {Case{"p.MPS", false, 4096, ""}, Case{"p.mPd", false, 0, "; Zelkotra-Programm-Speicher: "},
                         Case{"p.txt", false, 0, "; Zelkotra-Programm-Speicher: "},
                         Case{"r.RAM", true, 32, ""}, Case{"r.Erm", true, 256, ""},
                         Case{"r.rAs", true, 0, "; Zelkotra-RAM-Assembler: "},
                         Case{"r.x", true, 0, "; Zelkotra-RAM-Daten: "}}) {
        SCOPED_TRACE(c.name);
        // Line 1 names the file used before this save.
        const std::string before = c.ram ? core.files.RamFileName : core.files.MpsFileName;
        const std::string path = dir.file(c.name);
        if (c.ram)
            core.files.SaveRamFile(path);
        else
            core.files.SaveMpsFile(path);
        const std::string bytes = ReadBytes(path);
        if (c.size)
            EXPECT_EQ(bytes.size(), c.size);
        else
            EXPECT_EQ(CrLfLines(bytes).at(0), c.line1 + before);
        EXPECT_EQ(c.ram ? core.files.RamFileName : core.files.MpsFileName, c.name);
    }
    // The caption joins the last name of each kind, p.txt and r.x; saving one kind leaves the
    // other's name alone.
    EXPECT_EQ(core.files.Caption.German(), "Mikroprozessor Simulation - p.txt - r.x");
    EXPECT_FALSE(core.ram.RamAsmView);  // the last save was a data listing
}

TEST_F(FileCommands, SaveClearsTheFlagOnlyWhenItSucceeded) {
    setGate(1, G3);
    core.machine.WriteRam(0, 1);
    // The directory "none" does not exist, so both saves fail before anything is written.
    EXPECT_THROW(core.files.SaveMpsFile(dir.file("none/p.mps")), FileError);
    EXPECT_THROW(core.files.SaveRamFile(dir.file("none/r.erm")), FileError);
    EXPECT_TRUE(core.files.MpsModified);
    EXPECT_TRUE(core.files.RamModified);
    // With neither name set the caption has no dashes at all; one name is enough to bring both
    // separators.
    EXPECT_EQ(core.files.Caption.German(), "Mikroprozessor Simulation");
    core.files.SaveMpsFile(dir.file("p.mps"));
    core.files.SaveRamFile(dir.file("r.erm"));
    EXPECT_FALSE(core.files.MpsModified);
    EXPECT_FALSE(core.files.RamModified);
    EXPECT_EQ(core.files.Caption.German(), "Mikroprozessor Simulation - p.mps - r.erm");
}

TEST_F(FileCommands, CaptionShowsTheNameInWindows1252) {
    core.files.SaveMpsFile(dir.file("\xC3\x9C" "bung.mpd"));
    EXPECT_EQ(core.files.Caption.German(), "Mikroprozessor Simulation - \xDC" "bung.mpd - ");
    // The listing made after the save already carries the new name, in the same 8-bit text as the
    // caption.
    EXPECT_EQ(core.files.GetMpsList()[0], "; Zelkotra-Programm-Speicher: \xDC" "bung.mpd");
}

// ---- The overwrite question ----

TEST_F(FileCommands, OverwriteIsAskedOnlyForAnExistingFile) {
    const std::string path = dir.file("da.mpd");
    // No file is there yet, so the answer is yes without asking the host.
    EXPECT_TRUE(core.files.ConfirmOverwrite(path));
    EXPECT_TRUE(host.questions.empty());
    WriteBytes(path, "x");
    host.answer = false;
    EXPECT_FALSE(core.files.ConfirmOverwrite(path));
    host.answer = true;
    EXPECT_TRUE(core.files.ConfirmOverwrite(path));
    // One question for each of the two calls on the existing file, whatever the answer was. The
    // question shows the full path, not just the name part.
    EXPECT_EQ(host.questions,
              (std::vector<std::string>(2, path + " \xFC" "berschreiben ?")));
}

}  // namespace
}  // namespace zk::test
