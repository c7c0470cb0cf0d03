// The RAM files: .rad and .ras listings, .ram and .erm byte images.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "file_test_dir.h"
#include "files/file_error.h"
#include "fixture.h"

namespace zk::test {
namespace {

// Writes the 256-byte RAM to disk in four formats and reads it back, checking the exact text or
// bytes, the RAM, the modified flag and the view shown. Tests run on a fresh simulator and a
// temporary directory; the helpers put a file there and hand its path to core.files. Listings pass
// through SaveRamTxt and LoadRamTxt with a view number, which picks the format and also turns the
// grid to that view. Images pass through SaveRamBin and LoadRamBin, and loading one keeps the view
// and the modified flag as they were.
constexpr int Data = 0;
constexpr int Asm = 1;

const std::string RadHeader = "RAD 00 10 20 30 40 50 60 70 80 90 A0 B0 C0 D0 E0 F0";
const std::string RasHeader = "RAS OP nn Befehl";

// Fixture is a base class, so tests reach core and setRow directly, and each TEST_F starts with a
// simulator of its own.
struct RamFiles : ::testing::Test, Fixture {
    TempDir dir;

    // Goes through a real file, so the lines are those on disk. The grid is left in the saved
    // view, which some tests rely on.
    std::vector<std::string> saved(int view) {
        const std::string path = dir.file(view == Asm ? "s.ras" : "s.rad");
        core.files.SaveRamTxt(path, view);
        return CrLfLines(ReadBytes(path));
    }
    // Both formats use the name in.txt: the view argument selects the reader, not the extension.
    // The text must bring its own line ends.
    void loadListing(const std::string& text, int view) {
        const std::string path = dir.file("in.txt");
        WriteBytes(path, text);
        core.files.LoadRamTxt(path, view);
    }
    void loadImage(const std::string& bytes) {
        const std::string path = dir.file("in.erm");
        WriteBytes(path, bytes);
        core.files.LoadRamBin(path);
    }
    // 37 is odd, so the 256 addresses get 256 different values and a shifted or swapped byte
    // shows. With seed 3, address 0 holds 03, address 1 holds 28 and address 7 wraps round to 06.
    void fillRam(int seed) {
        for (int a = 0; a < 256; ++a) core.machine.WriteRam(a, (a * 37 + seed) & 0xFF);
    }
    // Returns a copy, so a later load cannot change what a test saved for comparison.
    std::array<std::uint8_t, 256> ram() const { return core.machine.Ram; }
};

// ---- Listings as written ----

TEST_F(RamFiles, DataListingOfZeroRamHas19Lines) {
    const auto lines = saved(Data);
    // Two comment lines, the column header and 16 rows.
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[0], "; Zelkotra-RAM-Daten: ");
    EXPECT_EQ(lines[1], ";");
    EXPECT_EQ(lines[2], RadHeader);
    EXPECT_EQ(lines[3], "00  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(lines[18], "0F  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
}

TEST_F(RamFiles, DataLineHoldsTheBytesSharingItsLowDigit) {
    // Each byte equals its address, so row 03 must read 03, 13, 23 up to F3. It is lines[6],
    // behind the three head lines.
    for (int i = 0; i < 16; ++i) core.machine.WriteRam(16 * i + 3, 16 * i + 3);
    core.files.RamFileName = "vorher.rad";
    const auto lines = saved(Data);
    EXPECT_EQ(lines[0], "; Zelkotra-RAM-Daten: vorher.rad");
    EXPECT_EQ(lines[6], "03  03 13 23 33 43 53 63 73 83 93 A3 B3 C3 D3 E3 F3");
    EXPECT_EQ(lines[7], "04  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
}

TEST_F(RamFiles, AsmListingOfZeroRamHasThreeLines) {
    // Trailing pairs of zeros are left out, so a cleared RAM leaves just the head.
    EXPECT_EQ(saved(Asm), (std::vector<std::string>{"; Zelkotra-RAM-Assembler: ", ";", RasHeader}));
}

TEST_F(RamFiles, AsmListingEndsAtTheLastNonZeroPair) {
    // One non-zero operand in the last pair is enough to keep it, and with it all 127 zero pairs
    // before it. Lines without a text still end in a blank.
    core.machine.WriteRam(0xFF, 0x01);
    const auto lines = saved(Asm);
    ASSERT_EQ(lines.size(), 3u + 128u);
    EXPECT_EQ(lines[3], "00  00 00 ");
    EXPECT_EQ(lines.back(), "FE  00 01 ");
}

TEST_F(RamFiles, AsmListingCarriesTheAssemblerText) {
    setRow(0x1A, {}, "", "JMP nn");
    setRow(0x0C, {}, "", "HLT");
    // Pair 00 is 1A 3F, so the "nn" in the comment of store row 1A becomes 3F. Pair 04 is the last
    // one that is not zero, hence three lines after the head.
    core.machine.WriteRam(0x00, 0x1A);
    core.machine.WriteRam(0x01, 0x3F);
    core.machine.WriteRam(0x02, 0x0C);
    core.machine.WriteRam(0x04, 0x05);  // opcode below 0A: no text
    const auto lines = saved(Asm);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3], "00  1A 3F JMP 3F");
    EXPECT_EQ(lines[4], "02  0C 00 HLT");
    EXPECT_EQ(lines[5], "04  05 00 ");
}

TEST_F(RamFiles, SavingAListingTurnsTheGridToItsView) {
    core.ram.SelectRaRam(0);
    // Called for its side effect on the grid; the lines are not needed.
    saved(Asm);
    EXPECT_TRUE(core.ram.RamAsmView);
    EXPECT_EQ(core.ram.RaRam.itemIndex, 1);
    saved(Data);
    EXPECT_FALSE(core.ram.RamAsmView);
    EXPECT_EQ(core.ram.RaRam.itemIndex, 0);
}

// ---- Round trips ----

TEST_F(RamFiles, EveryFormatBringsBackWhatItHolds) {
    struct Case {
        const char* name;
        // The simulator is a parameter because saving runs on this fixture and loading on a second
        // one.
        std::function<void(Simulator&, const std::string&)> save, load;
        // Bytes the format holds, counted from address 0; .ram stops after 1F.
        int keptBytes;
    };
    const Case cases[] = {
        {"a.rad", [](Simulator& s, const std::string& p) { s.files.SaveRamTxt(p, Data); },
         [](Simulator& s, const std::string& p) { s.files.LoadRamTxt(p, Data); }, 256},
        {"a.ras", [](Simulator& s, const std::string& p) { s.files.SaveRamTxt(p, Asm); },
         [](Simulator& s, const std::string& p) { s.files.LoadRamTxt(p, Asm); }, 256},
        {"a.erm", [](Simulator& s, const std::string& p) { s.files.SaveRamBin(p, false); },
         [](Simulator& s, const std::string& p) { s.files.LoadRamBin(p); }, 256},
        {"a.ram", [](Simulator& s, const std::string& p) { s.files.SaveRamBin(p, true); },
         [](Simulator& s, const std::string& p) { s.files.LoadRamBin(p); }, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fillRam(c.keptBytes);
        const std::string path = dir.file(c.name);
        c.save(core, path);
        // A separate simulator, so a byte can only arrive through the file. For a.ram the 77 at FE
        // lies behind the 32 bytes read and must still become 0.
        Fixture other;
        other.core.machine.WriteRam(0xFE, 0x77);  // everything not in the file ends up 0
        c.load(other.core, path);
        for (int a = 0; a < 256; ++a)
            ASSERT_EQ(other.core.machine.Ram[a], a < c.keptBytes ? core.machine.Ram[a] : 0) << a;
    }
}

TEST_F(RamFiles, ImageSizes) {
    fillRam(1);
    core.files.SaveRamBin(dir.file("s.ram"), true);
    core.files.SaveRamBin(dir.file("s.erm"), false);
    // The length is given because the fill contains a zero byte, which would end a C string early.
    const std::string all(reinterpret_cast<const char*>(core.machine.Ram.data()), 256);
    EXPECT_EQ(ReadBytes(dir.file("s.ram")), all.substr(0, 32));
    EXPECT_EQ(ReadBytes(dir.file("s.erm")), all);
}

// ---- Reading listings ----

TEST_F(RamFiles, ReadingAListingSwitchesTheViewAndStartsFromAClearedRam) {
    // Starts in the other view with a filled RAM, so that both the switch and the clearing can be
    // seen.
    core.ram.SelectRaRam(0);
    fillRam(3);
    loadListing(RasHeader + "\r\n00  12 34 whatever the text says\r\n", Asm);
    EXPECT_TRUE(core.ram.RamAsmView);
    EXPECT_EQ(core.machine.Ram[0], 0x12);
    EXPECT_EQ(core.machine.Ram[1], 0x34);
    for (int a = 2; a < 256; ++a) ASSERT_EQ(core.machine.Ram[a], 0) << a;
    EXPECT_TRUE(core.files.RamModified);
    EXPECT_EQ(core.ram.GrRam.Cell(1, 1), "12");
}

TEST_F(RamFiles, RowsBeyondTheViewAreIgnored) {
    std::string rad = RadHeader + "\r\n";
    // Fills only the 16th field, column F0; the blank fields before it read as zero. All labels
    // say 00, so the row comes from the line's position: r = 15 puts 10 at FF.
    for (int r = 0; r < 20; ++r) rad += "00  " + std::string(15 * 3, ' ') + ByteToHex(r + 1) + "\r\n";
    loadListing(rad, Data);
    EXPECT_EQ(core.machine.Ram[0xF0], 0x01);
    EXPECT_EQ(core.machine.Ram[0xFF], 0x10);  // the 16th row line; the 17th to 20th are ignored

    std::string ras = RasHeader + "\r\n";
    // The label is not even hex and does not matter. Line r = 127 is the last of the 128 pairs and
    // puts 7F at FE.
    for (int r = 0; r < 140; ++r) ras += "xx  " + ByteToHex(r) + " 01\r\n";
    loadListing(ras, Asm);
    EXPECT_EQ(core.machine.Ram[0xFE], 127);
    EXPECT_EQ(core.machine.Ram[0xFF], 1);
}

TEST_F(RamFiles, FieldsThatAreNotHexReadAsZero) {
    // Fields stand at fixed places: field n takes the two characters from 4 + 3n, so " 7" is field
    // 1 and "ff" is field 2.
    loadListing("; comment\r\n" + RadHeader +
                    "\r\n"
                    "00  1g  7 ff -1 0x Zz 4\r\n"
                    "   ; another comment\r\n"
                    "\r\n"
                    "01  AB C\r\n",
                Data);
    EXPECT_EQ(core.machine.Ram[0x00], 0);     // "1g"
    EXPECT_EQ(core.machine.Ram[0x10], 0);     // " 7": a blank is not a digit
    EXPECT_EQ(core.machine.Ram[0x20], 0xFF);  // lower case
    EXPECT_EQ(core.machine.Ram[0x30], 0);
    EXPECT_EQ(core.machine.Ram[0x40], 0);
    EXPECT_EQ(core.machine.Ram[0x50], 0);
    EXPECT_EQ(core.machine.Ram[0x60], 0x04);  // the line ends after one digit
    EXPECT_EQ(core.machine.Ram[0x01], 0xAB);  // the next row line, after a comment and an empty line
    EXPECT_EQ(core.machine.Ram[0x11], 0x0C);
}

TEST_F(RamFiles, MissingListingLeavesTheRamCleared) {
    // Filling also sets RamModified. The RAM is cleared before the file is opened, so a failed
    // load leaves neither the old bytes nor the flag.
    fillRam(5);
    const std::string missing = dir.file("none.rad");
    try {
        core.files.LoadRamTxt(missing, Data);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file " + missing);
    }
    for (int a = 0; a < 256; ++a) ASSERT_EQ(core.machine.Ram[a], 0) << a;
    EXPECT_FALSE(core.files.RamModified);
}

// ---- Reading byte images ----

TEST_F(RamFiles, ImagesOfAnyLength) {
    core.ram.SelectRaRam(1);
    fillRam(9);
    // fillRam has set the flag; it is reset here to show that loading an image does not set it
    // again.
    core.files.RamModified = false;
    loadImage("");
    for (int a = 0; a < 256; ++a) ASSERT_EQ(core.machine.Ram[a], 0) << a;
    loadImage("\x01\x02\x03");
    EXPECT_EQ(core.machine.Ram[2], 3);
    EXPECT_EQ(core.machine.Ram[3], 0);
    // Only the first 256 bytes are taken; the 66 at index 255 marks the last one used.
    std::string big(100'000, '\x55');
    big[255] = '\x66';
    loadImage(big);
    EXPECT_EQ(core.machine.Ram[255], 0x66);
    EXPECT_EQ(core.ram.GrRam.Cell(2, 128), "66");  // the view shown, renewed
    EXPECT_TRUE(core.ram.RamAsmView);
    EXPECT_FALSE(core.files.RamModified);
}

TEST_F(RamFiles, MissingImageChangesNothing) {
    // Unlike a listing, an image that cannot be opened leaves the old RAM in place.
    fillRam(2);
    const auto before = ram();
    EXPECT_THROW(core.files.LoadRamBin(dir.file("none.erm")), FileError);
    EXPECT_EQ(ram(), before);
}

TEST_F(RamFiles, JunkNeverBreaksTheReaders) {
    // A fixed seed gives the same junk in every run, so a failure can be repeated.
    std::mt19937 rng(815);
    for (int round = 0; round < 30; ++round) {
        std::string junk(static_cast<std::size_t>(rng() % 6000), '\0');
        // Odd rounds use any byte value. Even rounds stay within 1 to 60, which includes CR, LF,
        // blank, the digits and the semicolon, so more of the junk looks like lines and fields.
        for (char& c : junk) c = static_cast<char>(round % 2 ? rng() : rng() % 60 + 1);
        for (int view : {Data, Asm}) {
            loadListing(junk, view);
            const auto lines = core.files.GetRamList(view);
            // Skips the two comment lines. A line break inside an entry would split it in two when
            // the listing is saved.
            for (std::size_t i = 2; i < lines.size(); ++i)
                ASSERT_EQ(lines[i].find_first_of("\r\n"), std::string::npos);
        }
        loadImage(junk);
    }
}

}  // namespace
}  // namespace zk::test
