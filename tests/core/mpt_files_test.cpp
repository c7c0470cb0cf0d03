// The microprogram as text (.mpt): what is written, what is read back, the
// round trip with the other two formats, and the texts refused with the line
// and column of their first error.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "file_test_dir.h"
#include "files/mpt_format.h"
#include "machine/transfer_texts.h"
#include "fixture.h"

namespace zk {
// Errors in a failed expectation.
inline void PrintTo(const MptError& e, std::ostream* os) {
    *os << e.line << ":" << e.column << " " << e.message.German();
}
}  // namespace zk

namespace zk::test {
namespace {

// The writer's first line, compared byte for byte, so a change to its wording must be made here as
// well. It starts with a semicolon and therefore reads back as a comment. The reader does without
// it: the texts loaded further down have no such line.
const std::string Head =
    "; Zelkotra-Mikroprogramm als Text: Adresse, Befehl (12 Zeichen), Tore als Transfers -> Folgeadresse\n";

// A row line: the address, the comment (UTF-8) padded to 12 characters, the rest.
std::string Row(const std::string& address, const std::string& comment, const std::string& rest) {
    std::size_t characters = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so characters are counted
    // and not bytes. "Z\xC3\xA4hler" has 7 bytes but 6 characters and gets 6 blanks.
    for (char c : comment) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    // The comment may have at most 12 characters: the subtraction is unsigned and would wrap to a
    // huge count. The address fills columns 1 and 2, the comment 4 to 15, and the rest starts at
    // column 17, which the expected error columns build on.
    return address + " " + comment + std::string(12 - characters, ' ') + " " + rest;
}

// A gate set the conflict rules allow, of every kind.
GateSet AllowedSample(std::mt19937& rng) {
    switch (rng() % 4) {
        // A single gate: GB in two of three draws here, otherwise one of the two after it, since
        // the second draw sets the offset to 0 half the time.
        case 0: return GateBit[GB + static_cast<int>(rng() % 3) * (rng() % 2 ? 1 : 0)];
        default: {
            GateSet set = 0;
            for (int g : {G0, G2, G4, G6, G8, GA, GD, GE})
                if (rng() % 2) set |= GateBit[g];
            // At most one of G1, G3 and G5, as a = 3 adds none. Two of them together would
            // conflict, as G1 with G3 does in row 05 of the first test.
            if (const int a = static_cast<int>(rng() % 4); a < 3) set |= GateBit[G1 + 2 * a];
            // In the same way at most one of G7 and G9; b = 2 adds none. With no gate drawn above
            // either, the set is empty, which is allowed too.
            if (const int b = static_cast<int>(rng() % 3); b < 2) set |= GateBit[G7 + 2 * b];
            return set;
        }
    }
}

// GoogleTest builds a new object for each test, so every test starts with its own core and its own
// directory.
struct MptFiles : ::testing::Test, Fixture {
    TempDir dir;

    std::string load(const std::string& name, const std::string& bytes) {
        const std::string path = dir.file(name);
        WriteBytes(path, bytes);
        core.files.LoadMpsFile(path);
        return path;
    }
};

TEST_F(MptFiles, WritesTheRowsThatDifferFromAClearedRow) {
    setRow(0x00, {G5, G8}, "01", "AR:=IP");
    setRow(0x03, {}, "03", "");             // only its follow-up differs
    // The store holds the umlaut as the single Windows-1252 byte E4, the file as the UTF-8 pair C3
    // A4. The padding must still end at the same column.
    setRow(0x05, {G1, G3}, "06", "Z\xE4hler");  // conflicting gates, an umlaut
    setRow(0x07, {GF}, "00", "-> OP");
    setRow(0x10, {}, "11", "HLT");
    // Exactly 12 characters leave no padding, just the one blank that separates the transfers.
    setRow(0xFF, {G0, G1, G7, GE}, "00", "twelve chars");
    // A conflicting set has no reading as transfers, so row 05 lists its gates after an
    // exclamation mark: G1 and G3 become !13. That keeps such rows in the round trip. Row 03 has
    // no gates and shows only its follow-up.
    const std::string expected = Head +
                                 "00 AR:=IP       AR:=IP -> 01\n"
                                 "03              -> 03\n"
                                 "05 Z\xC3\xA4hler       !13 -> 06\n"
                                 "07 -> OP        ->OP -> 00\n"
                                 "10 HLT          -> 11\n"
                                 "FF twelve chars AX:=AX+1; ->SF -> 00\n";
    EXPECT_EQ(core.files.MptTextBytes(), expected);

    const std::string path = dir.file("p.mpt");
    core.files.SaveMpsFile(path);
    EXPECT_EQ(ReadBytes(path), expected);
    // The name is kept without its directory.
    EXPECT_EQ(core.files.MpsFileName, "p.mpt");
    EXPECT_FALSE(core.files.MpsModified);
}

TEST_F(MptFiles, AClearedStoreIsTheHeadAlone) {
    EXPECT_EQ(core.files.MptTextBytes(), Head);
    const MptRead read = ReadMpt(Head);
    ASSERT_FALSE(read.error);
    EXPECT_EQ(read.rows, ClearedStoreRows());
    EXPECT_EQ(read.rows, core.machine.Mps);
}

// Rows the file does not list are cleared rows, whatever the store held.
TEST_F(MptFiles, ReadingReplacesTheWholeStore) {
    core.files.LoadMpsFile(ZELKOTRA_EXAMPLES "/isa.mpd");
    // A label and a breakpoint are set by hand, so that the checks below can tell a full reset
    // from a mere change of rows.
    core.store.GrMps.Label[0x30] = "x";
    core.store.ToggleRowBreak(0x05);
    load("one.mpt", Row("22", "ADD", "AX:=AX+DR -> 00\n"));
    // The expected store is built from a cleared one with the single listed row, so anything left
    // of the example would show as a difference.
    Fixture cleared;
    cleared.setRow(0x22, {G0, G1, G9}, "00", "ADD");
    EXPECT_EQ(core.machine.Mps, cleared.core.machine.Mps);
    EXPECT_EQ(core.store.GrMps.Label[0x30], "30");
    // Grid rows are one ahead of store rows, hence 0x22 + 1. A set gate shows its own digit, here
    // 9.
    EXPECT_EQ(core.store.MpsCellText(MpsGridModel::FirstGateCol + 9, 0x22 + 1), "9");
    EXPECT_FALSE(core.run.Breaks.rows.any());
    EXPECT_EQ(core.files.MpsFileName, "one.mpt");
    EXPECT_FALSE(core.files.MpsModified);
    // A load starts the history anew.
    EXPECT_FALSE(core.CanStepBack());
}

TEST_F(MptFiles, AnMpdStoreComesBackByteForByte) {
    core.files.LoadMpsFile(ZELKOTRA_EXAMPLES "/isa.mpd");
    const std::string records = core.files.MpsBinBytes();
    const std::string text = core.files.MptTextBytes();
    Fixture other;
    // The target already holds something, so the load is checked over old contents and not just
    // into a cleared store.
    other.setRow(0x40, {G0}, "00", "old");
    const std::string path = dir.file("isa.mpt");
    WriteBytes(path, text);
    other.core.files.LoadMpsFile(path);
    EXPECT_EQ(other.core.files.MpsBinBytes(), records);
    EXPECT_EQ(other.core.files.MptTextBytes(), text);
}

// Any store whose comments hold no control characters and end in no blank:
// gate sets allowed or not, every follow-up address, Windows-1252 comments.
// The shipped text is what the writer makes of the shipped listing's store.
TEST_F(MptFiles, TheShippedTextIsTheExampleListing) {
    core.files.LoadMpsFile(ZELKOTRA_EXAMPLES "/isa.mpd");
    // Writer and shipped file must agree exactly. Whoever changes the text format or isa.mpd has
    // to write isa.mpt anew.
    EXPECT_EQ(ReadBytes(ZELKOTRA_EXAMPLES "/isa.mpt"), core.files.MptTextBytes());
    Fixture text;
    text.core.files.LoadMpsFile(ZELKOTRA_EXAMPLES "/isa.mpt");
    EXPECT_EQ(text.core.machine.Mps, core.machine.Mps);
    EXPECT_EQ(text.core.files.MpsBinBytes(), core.files.MpsBinBytes());
}

TEST_F(MptFiles, AnyStoreComesBackByteForByte) {
    // With a fixed seed the stores are the same on each run, and the round number in a failure
    // message is enough to find the case again.
    std::mt19937 rng(28);
    for (int round = 0; round < 20; ++round) {
        Fixture m;
        for (int r = 0; r < 256; ++r) {
            if (rng() % 3 == 0) continue;
            MpsRow& row = m.core.machine.Mps[r];
            // Half the rows take raw random bits, most of them conflicting sets, to exercise the
            // exclamation mark form; the others take sets that can be written as transfers.
            row.Gates = static_cast<GateSet>(rng() % 2 ? rng() : AllowedSample(rng));
            row.SetFa(ByteToHex(static_cast<int>(rng() % 256)));
            std::string comment;
            const std::size_t length = rng() % 13;
            for (std::size_t i = 0; i < length; ++i) {
                char c;
                // Draws from 0x20 to 0xFF and repeats for 7F, a control character, and for a blank
                // in last place, which could not be told from the padding. The codes that
                // Windows-1252 leaves undefined, such as 81, stay in and must survive as well.
                do c = static_cast<char>(0x20 + rng() % 0xE0);
                while (c == '\x7F' || (i + 1 == length && c == ' '));
                comment += c;
            }
            row.Comment = comment;
        }
        const std::string records = m.core.files.MpsBinBytes();
        const MptRead read = ReadMpt(m.core.files.MptTextBytes());
        ASSERT_FALSE(read.error) << read.error->line << ":" << read.error->column << " " << read.error->message.German();
        Fixture back;
        back.core.files.ApplyStoreRows(read.rows);
        ASSERT_EQ(back.core.files.MpsBinBytes(), records) << "round " << round;
    }
}

TEST_F(MptFiles, TakesWhatEditorsWrite) {
    const std::string row00 = Row("00", "AR:=IP", "AR:=IP -> 01");
    const std::string row22 = Row("22", "ADD", "AX:=AX+DR -> 00");
    // All four texts describe the same two rows and must give the same store. The differences lie
    // in line ends, byte-order mark, order of rows, letter case and blanks.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"CR LF", "; a comment\r\n" + row00 + "\r\n" + Row("22", "ADD", "ax := ax + dr -> 00\r\n")},
        {"byte-order mark", "\xEF\xBB\xBF" + row00 + "\n" + row22 + "\n"},
        {"blank lines and indented comments, no LF at the end",
         "\n   ; \xE2\x86\x92 any character in a comment\n\n" + row00 + "\n  \n" + row22},
        {"any order, lower-case hex, blanks at the end",
         Row("22", "ADD", "AX:=AX+DR->00  \n") + Row("00", "AR:=IP", "ar:=ip   ->   01\t\n")},
    };
    Fixture expected;
    expected.setRow(0x00, {G5, G8}, "01", "AR:=IP");
    expected.setRow(0x22, {G0, G1, G9}, "00", "ADD");
    for (const auto& c : cases) {
        const MptRead read = ReadMpt(c.bytes);
        ASSERT_FALSE(read.error) << c.name << ": " << read.error->line << ":" << read.error->column;
        EXPECT_EQ(read.rows, expected.core.machine.Mps) << c.name;
    }
}

// Columns count characters from 1, not bytes: the three-byte ellipsis in the comment of one case
// still leaves the wrong character at column 21. Where something is missing at the end of a line,
// the column is one past its last character.
TEST_F(MptFiles, RefusesAWrongTextAtItsFirstError) {
    // Placed in front, this row moves the error to a later line. Given twice, it shows that a
    // repeated address is refused even with equal contents.
    const std::string good = Row("00", "AR:=IP", "AR:=IP -> 01\n");
    const struct {
        std::string bytes;
        int line, column;
        const char* message;
    } cases[] = {
        {good + Row("0G", "", "-> 01\n"), 2, 2, "Eine Zeile beginnt mit ihrer Adresse: zwei Hexziffern"},
        {" " + Row("00", "", "-> 01\n"), 1, 1, "Eine Zeile beginnt mit ihrer Adresse: zwei Hexziffern"},
        {"0\n", 1, 2, "Eine Zeile beginnt mit ihrer Adresse: zwei Hexziffern"},
        {good + "; between\n" + good, 3, 1, "Zeile 00 steht zweimal"},
        {"00AR:=IP        AR:=IP -> 01\n", 1, 3, "Hier fehlt ein Leerzeichen"},
        {"05 LDA -> 06\n", 1, 13, "Der Kommentar hat 12 Zeichen, mit Leerzeichen aufgef\xFCllt"},
        {"05 twelve chars!-> 06\n", 1, 16, "Der Kommentar hat 12 Zeichen, mit Leerzeichen aufgef\xFCllt"},
        {Row("05", "LDA\tnn", "-> 06\n"), 1, 7, "Hier steht ein Steuerzeichen"},
        {Row("05", "LDA nn", "AX:=DR\n"), 1, 22, "Am Ende steht die Folgeadresse: zwei Hexziffern"},
        {Row("05", "LDA nn", "AX:=DR -> 6\n"), 1, 26, "Am Ende steht die Folgeadresse: zwei Hexziffern"},
        {Row("05", "LDA nn", "\n"), 1, 17, "Am Ende steht die Folgeadresse: zwei Hexziffern"},
        {Row("05", "LDA nn", "AX:=DR 06\n"), 1, 24, "Vor der Folgeadresse fehlt ->"},
        {Row("05", "LDA nn", "06\n"), 1, 17, "Vor der Folgeadresse fehlt ->"},
        {good + Row("21", "STA", "DR:=RAM[AR]; AX:=0 -> 00\n"), 2, 30, "Tor C steht allein"},
        {Row("0A", "", "AX:=DR+AX -> 0B\n"), 1, 21, "DR kann nur an Eingang B der ALU"},
        {Row("0A", "", "AX:=AX+BX -> 0B\n"), 1, 24, "AX und BX k\xF6nnen nicht beide an Eingang A"},
        {Row("0A", "", "AX:=AX \xE2\x86\x92 SF -> 0B\n"), 1, 24, "Dieses Zeichen fehlt in Windows-1252"},
        {Row("0A", "Z\xE2\x80\xA6hler", "AX:=\xC3\xA4 -> 0B\n"), 1, 21, "\xE4 geh\xF6rt nicht hierher"},
        {"0A Z\xC3" "hler       -> 0B\n", 1, 5, "Hier ist kein UTF-8"},
        {"0A Z\xC0\x80hler      -> 0B\n", 1, 5, "Hier ist kein UTF-8"},
        {"; \xFF\n", 1, 3, "Hier ist kein UTF-8"},
        {"0A Zahl\x01       -> 0B\n", 1, 8, "Hier steht ein Steuerzeichen"},
        {Row("0A", "Zahl", "-> 0B\r\r\n"), 1, 22, "Hier steht ein Steuerzeichen"},
    };
    for (const auto& c : cases) {
        const MptRead read = ReadMpt(c.bytes);
        // Must be an ASSERT, as the lines below dereference the optional error.
        ASSERT_TRUE(read.error) << c.bytes;
        EXPECT_EQ(read.error->line, c.line) << c.bytes;
        EXPECT_EQ(read.error->column, c.column) << c.bytes;
        EXPECT_EQ(read.error->message.German(), c.message) << c.bytes;
    }
}

// A file that is no microprogram changes nothing: not the store, not the
// names, not the history.
TEST_F(MptFiles, AFailedReadLeavesEverythingAsItWas) {
    core.files.LoadMpsFile(ZELKOTRA_EXAMPLES "/isa.mpd");
    setRow(0x30, {G0}, "31", "typed");
    const Machine before = core.machine;
    const std::string path = dir.file("bad.mpt");
    // The error comes after a good first line, so a loader that applied rows while reading would
    // already have changed the store.
    WriteBytes(path, Row("00", "AR:=IP", "AR:=IP -> 01\n") + Row("21", "STA", "DR:=RAM[AR]; AX:=0 -> 00\n"));
    try {
        core.files.LoadMpsFile(path);
        FAIL() << "no error";
    } catch (const MptFileError& e) {
        EXPECT_EQ(e.Error(), (MptError{2, 30, {text::TransferGateAlone, {"C"}}}));
        EXPECT_EQ(e.Path(), path);
        // The place is given in English and the message in German; what() names only the file.
        EXPECT_EQ(e.Reason(), "line 2, column 30: Tor C steht allein");
        EXPECT_EQ(std::string(e.what()), "Error in file " + path);
    }
    EXPECT_EQ(core.machine, before);
    EXPECT_EQ(core.files.MpsFileName, "isa.mpd");
}

}  // namespace
}  // namespace zk::test
