// The microprogram files: the .mpd listing and the .mps record file.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "file_test_dir.h"
#include "files/file_error.h"
#include "fixture.h"

namespace zk::test {
namespace {

// Fixed columns, 51 characters in all: the address at 0, the comment at 3 with room for 12, the
// mark of gate g at 17 + 2 * g, so gate F at 47, and the follow-up address at 49.
const std::string Header = "AD Befehl        0 1 2 3 4 5 6 7 8 9 A B C D E F FA";

// Each test starts with its own core and its own directory. Listings are saved as p.mpd and loaded
// from in.mpd, so a load does not overwrite what the same test saved.
struct MpsFiles : ::testing::Test, Fixture {
    TempDir dir;

    std::vector<std::string> savedListing() {
        const std::string path = dir.file("p.mpd");
        core.files.SaveMpsTxt(path);
        return CrLfLines(ReadBytes(path));
    }
    void loadListing(const std::string& text) {
        const std::string path = dir.file("in.mpd");
        WriteBytes(path, text);
        core.files.LoadMpsTxt(path);
    }
    // A record of the .mps file.
    static std::string Record(GateSet gates, int fa, int length, const std::string& chars) {
        // Sixteen zero bytes, filled in order: the gates low byte first, the follow-up address,
        // the length, then the text from offset 4. The length is given apart from the text so that
        // the two can disagree. The text may hold at most 12 characters, or the record grows past
        // 16 bytes.
        std::string rec(16, '\0');
        rec[0] = static_cast<char>(gates & 0xFF);
        rec[1] = static_cast<char>(gates >> 8);
        rec[2] = static_cast<char>(fa);
        rec[3] = static_cast<char>(length);
        rec.replace(4, chars.size(), chars);
        return rec;
    }
    void loadRecords(const std::string& bytes) {
        const std::string path = dir.file("in.mps");
        WriteBytes(path, bytes);
        core.files.LoadMpsBin(path);
    }
};

// ---- The listing as written ----

TEST_F(MpsFiles, ClearedStoreGivesThreeLines) {
    EXPECT_EQ(savedListing(),
              (std::vector<std::string>{"; Zelkotra-Programm-Speicher: ", ";", Header}));
}

// Rows are listed from 00 up to the last one that has a gate or a comment. Row 05 has a comment,
// row 07 only an address, so six row lines follow the three lines at the top, nine in all.
TEST_F(MpsFiles, RowLinesUpToTheLastUsedRowInFixedColumns) {
    setRow(0x00, {G1, GF}, "", "LDA nn");
    setRow(0x01, {G0, G2}, "0a", "");
    setRow(0x05, {}, "", "  x y");  // only a comment: still a used row
    setRow(0x07, {}, "33", "");      // only its follow-up address: not used
    core.store.TorKz = false;         // rows written from now on show crosses
    // Setting a gate that is already set still renews its mark. Row 01 turns to crosses this way,
    // while row 00 keeps the 1 and F it was given earlier, so the listing prints the marks as they
    // stand in the grid.
    core.machine.SetMpsGate(G0, 0x01, true);
    core.machine.SetMpsGate(G2, 0x01, true);
    core.files.MpsFileName = "alt.mpd";

    const auto lines = savedListing();
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "; Zelkotra-Programm-Speicher: alt.mpd");
    EXPECT_EQ(lines[1], ";");
    EXPECT_EQ(lines[2], Header);
    EXPECT_EQ(lines[3], "00 LDA nn        . 1 . . . . . . . . . . . . . F 01");
    EXPECT_EQ(lines[4], "01               X . X . . . . . . . . . . . . . 0A");
    EXPECT_EQ(lines[5], "02               . . . . . . . . . . . . . . . . 03");
    EXPECT_EQ(lines[8], "05   x y         . . . . . . . . . . . . . . . . 06");
    for (std::size_t i = 2; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 51u) << i;
}

// The file and GetMpsList must give the same lines, and neither may set MpsModified. The 16
// characters compared at the end are address, blank, 12 columns of comment and another blank.
TEST_F(MpsFiles, ListingIsTheSaveAndLeavesTheStoreUnchanged) {
    setRow(0x10, {G4}, "", "HLT");
    core.files.MpsModified = false;
    const auto list = core.files.GetMpsList();
    EXPECT_EQ(savedListing(), list);
    EXPECT_FALSE(core.files.MpsModified);
    EXPECT_EQ(list.back().substr(0, 16), "10 HLT          ");
}

// ---- Reading a listing ----

TEST_F(MpsFiles, ListingRoundTripBringsBackUsedRows) {
    setRow(0x00, {G1, G9}, "0A", " ADD nn ");
    setRow(0x0A, {GB}, "FF", "STA nn");
    setRow(0x0B, {GE, GF}, "00", "");
    const std::string path = dir.file("r.mpd");
    core.files.SaveMpsTxt(path);

    Fixture other;
    // Row 0C lies just past the last row in the file, 0B, so whatever it holds must survive the
    // load.
    other.setRow(0x0C, {G3}, "44", "kept");
    other.core.store.TorKz = false;
    other.core.files.LoadMpsTxt(path);
    EXPECT_EQ(other.core.machine.Mps[0x00].Gates, GateBit[G1] | GateBit[G9]);
    EXPECT_EQ(other.core.machine.Mps[0x0A].Gates, GateBit[GB]);
    EXPECT_EQ(other.core.machine.Mps[0x0B].Gates, GateBit[GE] | GateBit[GF]);
    EXPECT_EQ(other.core.machine.Mps[0x00].Comment, "ADD nn");  // blanks at the ends are lost
    EXPECT_EQ(other.core.machine.Mps[0x0A].Comment, "STA nn");
    EXPECT_EQ(other.core.machine.Mps[0x00].Fa(), "0A");
    EXPECT_EQ(other.core.machine.Mps[0x0A].Fa(), "FF");
    EXPECT_EQ(other.core.machine.Mps[0x0B].Fa(), "00");
    EXPECT_EQ(other.core.machine.Mps[0x05].Fa(), "06");
    // Marks follow the reader's display setting, not the file's.
    EXPECT_EQ(other.core.store.GrMps.Mark[0x0A][GB], 'X');
    // Rows after the last row line keep what they held.
    EXPECT_EQ(other.core.machine.Mps[0x0C].Gates, GateBit[G3]);
    EXPECT_EQ(other.core.machine.Mps[0x0C].Comment, "kept");
    EXPECT_EQ(other.core.machine.Mps[0x0C].Fa(), "44");
    EXPECT_TRUE(other.core.files.MpsModified);
}

// Row lines are placed by counting them, not by their address column: ten lines labelled xx fill
// rows 00 to 09, and the rows from 0A on are not touched.
TEST_F(MpsFiles, ListingReplacesOnlyTheRowsItHolds) {
    for (int r = 0; r < 50; ++r) setRow(r, {G0}, "", "row");
    std::string text = Header + "\r\n";
    for (int r = 0; r < 10; ++r) text += "xx new           . . . . . . . . . . . . . . . . 00\r\n";
    loadListing(text);
    for (int r = 0; r < 10; ++r) {
        EXPECT_EQ(core.machine.Mps[r].Gates, 0) << r;
        EXPECT_EQ(core.machine.Mps[r].Comment, "new") << r;
        EXPECT_EQ(core.store.GrMps.Label[r], "xx") << r;  // the label is taken as it stands
    }
    for (int r = 10; r < 50; ++r) {
        EXPECT_EQ(core.machine.Mps[r].Gates, GateBit[G0]) << r;
        EXPECT_EQ(core.machine.Mps[r].Comment, "row") << r;
    }
}

TEST_F(MpsFiles, AnyMarkButDotOpensTheGate) {
    loadListing(Header +
                "\r\n"
                "00 m             X 1 ? . x - * . . . . . . . . F 05\r\n");
    EXPECT_EQ(core.machine.Mps[0].Gates, GateBit[G0] | GateBit[G1] | GateBit[G2] | GateBit[G4] |
                                    GateBit[G5] | GateBit[G6] | GateBit[GF]);
    EXPECT_EQ(core.store.GrMps.Mark[0][G2], GateDigit(G2));  // renewed in the display style
    EXPECT_EQ(core.store.GrMps.Mark[0][G3], '\0');
    EXPECT_EQ(core.machine.Mps[0].Fa(), "05");
}

// Neither a comment nor a blank line counts as a line of the listing. If the first one were taken
// for the header, the real header would land in row 00 and push the others down by one. CR, LF and
// CRLF all end a line here.
TEST_F(MpsFiles, CommentsAndBlankLinesMayStandAnywhere) {
    loadListing("   ; a comment before the header\n"
                "\n" +
                Header +
                "\r"
                "; between row lines\r\n"
                "\t  \r\n"
                "00 first         . 1 . . . . . . . . . . . . . . 01\r\n"
                "    ;indented comment\r\n"
                "01 second        . . 2 . . . . . . . . . . . . . 02\n");
    EXPECT_EQ(core.machine.Mps[0].Comment, "first");
    EXPECT_EQ(core.machine.Mps[0].Gates, GateBit[G1]);
    EXPECT_EQ(core.machine.Mps[1].Comment, "second");
    EXPECT_EQ(core.machine.Mps[1].Gates, GateBit[G2]);
}

// The first line that is neither blank nor a comment is dropped as the header, whatever its text,
// so the second line lands in row 00.
TEST_F(MpsFiles, WithoutHeaderTheFirstRowLineIsLost) {
    loadListing("00 first         . 1 . . . . . . . . . . . . . . 01\r\n"
                "01 second        . . 2 . . . . . . . . . . . . . 02\r\n");
    EXPECT_EQ(core.machine.Mps[0].Comment, "second");
    EXPECT_EQ(core.machine.Mps[0].Gates, GateBit[G2]);
    EXPECT_EQ(core.machine.Mps[1].Comment, "");
}

// Where a line ends early, the remaining gates are closed, not left as they were: row 01 loses its
// gate F. The follow-up address is taken from the end of the line, not from a column, so the last
// X serves both as the mark of gate 2 and as part of the address.
TEST_F(MpsFiles, ShortRowLinesLeaveTheMissingGatesClosed) {
    setRow(1, {GF}, "", "old");
    loadListing(Header +
                "\r\n"
                "00 m             X X X\r\n"
                "7\r\n");
    EXPECT_EQ(core.machine.Mps[0].Gates, GateBit[G0] | GateBit[G1] | GateBit[G2]);
    EXPECT_EQ(core.machine.Mps[0].Fa(), " X");  // the last two characters, as they stand
    EXPECT_EQ(core.machine.Mps[0].FaValue(), 0);
    EXPECT_EQ(core.machine.Mps[1].Gates, 0);
    EXPECT_EQ(core.store.GrMps.Label[1], "7");
    EXPECT_EQ(core.machine.Mps[1].Comment, "");
    EXPECT_EQ(core.machine.Mps[1].Fa(), "7");
}

// The zero byte ends the reading in the middle of a line: row 02 is still stored, and row 03 keeps
// the address 04 it had from the start.
TEST_F(MpsFiles, LineEndsAndZeroByte) {
    loadListing(Header + "\r" + "00 a             . . . . . . . . . . . . . . . . 11\n" +
                "01 b             . . . . . . . . . . . . . . . . 12\r\n" +
                "02 c             . . . . . . . . . . . . . . . . 13" + std::string(1, '\0') +
                "\r\n03 d            . . . . . . . . . . . . . . . . 14\r\n");
    EXPECT_EQ(core.machine.Mps[0].Fa(), "11");
    EXPECT_EQ(core.machine.Mps[1].Fa(), "12");
    EXPECT_EQ(core.machine.Mps[2].Fa(), "13");
    EXPECT_EQ(core.machine.Mps[3].Comment, "");  // after the zero byte nothing is read
    EXPECT_EQ(core.machine.Mps[3].Fa(), "04");
}

TEST_F(MpsFiles, OverlongLineKeepsItsColumnsAndItsLastCharacters) {
    std::string line = "00 long          . 1 . . . . . . . . . . . . . . ";
    // The blanks and the tab at the end are dropped before the last two characters are taken.
    // Reading the address at column 49 instead would give zz.
    line += std::string(1'000'000, 'z') + "   \t 3C  ";
    loadListing(Header + "\r\n" + line + "\r\n01 next         . . 2 . . . . . . . . . . . . . 02\r\n");
    EXPECT_EQ(core.machine.Mps[0].Comment, "long");
    EXPECT_EQ(core.machine.Mps[0].Gates, GateBit[G1]);
    EXPECT_EQ(core.machine.Mps[0].Fa(), "3C");
    EXPECT_EQ(core.machine.Mps[1].Comment, "next");
}

TEST_F(MpsFiles, OnlyTheFirst256RowLinesAreStored) {
    std::string text = Header + "\r\n";
    // The name is padded to five characters so that the marks stay in their columns for c0 as well
    // as c299. Were the count to wrap, c256 would replace c0 in row 00.
    for (int r = 0; r < 300; ++r)
        text += "00 " + ("c" + std::to_string(r) + "    ").substr(0, 5) +
                "         . . . . . . . . . . . . . . . . 01\r\n";
    loadListing(text);
    EXPECT_EQ(core.machine.Mps[0].Comment, "c0");
    EXPECT_EQ(core.machine.Mps[255].Comment, "c255");
}

TEST_F(MpsFiles, ControlCharactersInsideALineBecomeBlanks) {
    // The literal is split after \x01 because the c would otherwise be read as a further hex
    // digit.
    loadListing(Header + "\r\n00 a\tb\x01" "c         . 1 . . . . . . . . . . . . . . 01\r\n");
    EXPECT_EQ(core.machine.Mps[0].Comment, "a b c");
    EXPECT_EQ(core.machine.Mps[0].Gates, GateBit[G1]);
}

// ---- The record file ----

TEST_F(MpsFiles, ControlCharactersNeverBreakAListingLine) {
    // The grid's editor refuses them; a text that holds one anyway is written
    // with a blank in its place, so every row stays on its own line.
    core.machine.SetMpsComment(0, "A\r\nB\tC");
    // Gate D makes row 01 a used row, so the listing has five lines. A raw line break in the
    // comment of row 00 would split that row and push row 01 out of place on loading.
    core.machine.SetMpsGate(GD, 1, true);
    const std::vector<std::string> lines = savedListing();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3].substr(0, 16), "00 A  B C       ");
    EXPECT_EQ(lines[3].size(), 51u);
    core.store.ClearMps();
    loadListing(ReadBytes(dir.file("p.mpd")));
    EXPECT_EQ(core.machine.Mps[0].Comment, "A  B C");
    EXPECT_EQ(core.machine.Mps[0].Gates, 0);
    EXPECT_EQ(core.machine.Mps[1].Gates, GateBit[GD]);
}

// Unlike the listing, the record file holds all 256 rows, used or not, at 16 bytes each. The
// follow-up address is stored as a number, which is 0 for row FF.
TEST_F(MpsFiles, ClearedStoreGives4096ByteRecordFile) {
    const std::string path = dir.file("c.mps");
    core.files.SaveMpsBin(path);
    const std::string bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), 4096u);
    for (int r = 0; r < 256; ++r) {
        EXPECT_EQ(bytes.substr(16 * r, 16), Record(0, (r + 1) & 0xFF, 0, "")) << r;
    }
}

TEST_F(MpsFiles, RecordLayout) {
    setRow(0x02, {G0, G9, GF}, "a", "Hallo Welt!!");  // 12 characters
    const std::string path = dir.file("l.mps");
    core.files.SaveMpsBin(path);
    // Gates 0, 9 and F are bits 0x0001, 0x0200 and 0x8000, together 0x8201. Row 02 starts at 2 *
    // 16 = 32.
    EXPECT_EQ(ReadBytes(path).substr(32, 16), Record(0x8201, 0x0A, 12, "Hallo Welt!!"));
}

TEST_F(MpsFiles, RecordFileRoundTripKeepsAllRows) {
    for (int r = 0; r < 256; ++r) {
        // Two rows in three get a comment with blanks at both ends. The record file stores the
        // length and so keeps them, where a listing loses them.
        setRow(r, {}, ByteToHex((r * 7) & 0xFF), r % 3 ? " c" + std::to_string(r) + " " : "");
        // Both bytes of the set become r XOR 5A, so row 01 gets 0x5B5B and no two rows share a
        // set.
        core.machine.Mps[r].Gates = static_cast<GateSet>(r * 0x0101 ^ 0x5A5A);  // no conflict test in files
    }
    const std::string path = dir.file("all.mps");
    core.files.SaveMpsBin(path);

    Fixture other;
    other.core.files.LoadMpsBin(path);
    for (int r = 0; r < 256; ++r) {
        EXPECT_EQ(other.core.machine.Mps[r].Gates, core.machine.Mps[r].Gates) << r;
        EXPECT_EQ(other.core.machine.Mps[r].Comment, core.machine.Mps[r].Comment) << r;
        EXPECT_EQ(other.core.machine.Mps[r].Fa(), core.machine.Mps[r].Fa()) << r;
        for (int g = 0; g < GateCount; ++g)
            EXPECT_EQ(other.core.store.GrMps.Mark[r][g] != '\0', other.core.machine.MpsGate(g, r)) << r << g;
    }
    EXPECT_FALSE(other.core.files.MpsModified);  // a record file leaves the flag alone
}

TEST_F(MpsFiles, RecordFieldsAsRead) {
    std::string bytes;
    bytes += Record(GateBit[GB] | GateBit[GC], 0x0A, 3, "abcdef");  // B and C together: no check
    bytes += Record(0, 0xFF, 200, "0123456789AB");
    bytes += Record(0, 0, 4, std::string("a\0\tb", 4));
    // Filled up to 256 records, because a shorter file ends in a read error.
    for (int r = 3; r < 256; ++r) bytes += Record(0, 0, 0, "");
    bytes += "trailing bytes are not read";
    loadRecords(bytes);
    EXPECT_EQ(core.machine.Mps[0].Gates, GateBit[GB] | GateBit[GC]);
    EXPECT_EQ(core.machine.Mps[0].Fa(), "0A");
    EXPECT_EQ(core.machine.Mps[0].Comment, "abc");
    EXPECT_EQ(core.store.GrMps.Mark[0][GB], 'B');
    EXPECT_EQ(core.machine.Mps[1].Comment, "0123456789AB");  // a length above 12 gives 12
    EXPECT_EQ(core.machine.Mps[1].Fa(), "FF");
    EXPECT_EQ(core.machine.Mps[2].Comment, "a  b");  // control characters become blanks
}

TEST_F(MpsFiles, ShortRecordFileReportsReadErrorAfterTheCompleteRows) {
    setRow(5, {G3}, "77", "old five");
    setRow(6, {G4}, "88", "old six");
    std::string bytes;
    // Row 04, the last complete one, gets the address 0x20 + 4 = 0x24. Complete rows stay stored
    // when the error comes, whereas the ten bytes for row 05 change nothing.
    for (int r = 0; r < 5; ++r) bytes += Record(GateBit[G0], 0x20 + r, 1, "n");
    bytes += Record(GateBit[G1], 0x99, 3, "new").substr(0, 10);  // row 5 runs short
    const std::string path = dir.file("short.mps");
    WriteBytes(path, bytes);
    try {
        core.files.LoadMpsBin(path);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Read error in file " + path);
    }
    EXPECT_EQ(core.machine.Mps[4].Fa(), "24");
    EXPECT_EQ(core.machine.Mps[4].Comment, "n");
    EXPECT_EQ(core.machine.Mps[5].Gates, GateBit[G3]);
    EXPECT_EQ(core.machine.Mps[5].Comment, "old five");
    EXPECT_EQ(core.machine.Mps[6].Fa(), "88");
}

TEST_F(MpsFiles, EmptyRecordFileIsAReadErrorThatChangesNothing) {
    setRow(0, {G1}, "42", "keep");
    EXPECT_THROW(loadRecords(""), FileError);
    EXPECT_EQ(core.machine.Mps[0].Gates, GateBit[G1]);
    EXPECT_EQ(core.machine.Mps[0].Comment, "keep");
}

// ---- Files that cannot be opened or created ----

TEST_F(MpsFiles, MissingFileIsReportedByNameAndChangesNothing) {
    setRow(0, {G1}, "42", "keep");
    const std::string missing = dir.file("missing.mpd");
    using Load = void (FileCommands::*)(const std::string&);
    for (Load load : std::initializer_list<Load>{&FileCommands::LoadMpsTxt, &FileCommands::LoadMpsBin}) {
        try {
            (core.files.*load)(missing);
            FAIL() << "no error";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot open file " + missing);
        }
    }
    // A path that exists but is no file has to give the same type of error.
    EXPECT_THROW(core.files.LoadMpsTxt(dir.path.string()), FileError);  // a directory
    EXPECT_EQ(core.machine.Mps[0].Gates, GateBit[G1]);
    EXPECT_EQ(core.machine.Mps[0].Comment, "keep");
}

TEST_F(MpsFiles, SaveIntoMissingDirectoryIsReportedByName) {
    const std::string target = dir.file("no/such/dir/p.mps");
    for (auto save : {&FileCommands::SaveMpsTxt, &FileCommands::SaveMpsBin}) {
        try {
            (core.files.*save)(target);
            FAIL() << "no error";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot create file " + target);
        }
    }
}

TEST_F(MpsFiles, JunkNeverBreaksTheReaders) {
    std::mt19937 rng(4711);
    // Odd rounds use all byte values. Even rounds stay within 1 to 40, which brings many line
    // ends, blanks and tabs and no zero byte to stop the reading early. The fixed seed makes a
    // failing round repeat.
    for (int round = 0; round < 40; ++round) {
        std::string junk(static_cast<std::size_t>(rng() % 9000), '\0');
        for (char& c : junk) c = static_cast<char>(rng() % (round % 2 ? 256 : 40) + (round % 2 ? 0 : 1));
        loadListing(junk);
        // A comment has 12 columns in the listing and 12 bytes in a record, so a longer one would
        // fit neither.
        for (int r = 0; r < 256; ++r) ASSERT_LE(core.machine.Mps[r].Comment.size(), 12u);
        for (const auto& line : core.files.GetMpsList()) ASSERT_EQ(line.find_first_of("\r\n"), std::string::npos);
        try {
            loadRecords(junk);
        } catch (const FileError&) {
            ASSERT_LT(junk.size(), 4096u);  // only a short file is an error
        }
    }
}

}  // namespace
}  // namespace zk::test
