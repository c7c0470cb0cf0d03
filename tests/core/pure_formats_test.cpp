// The file formats as pure functions: what a read gives besides the rows and
// bytes (how far it got, the labels, the error that ended it), and the format
// a file's name selects. The bytes of each format are tested through the file
// commands (mps_files_test.cpp, ram_files_test.cpp, mpt_files_test.cpp).
#include <gtest/gtest.h>

#include "files/byte_source.h"
#include "files/file_error.h"
#include "files/ram_image.h"
#include "files/store_image.h"
#include "machine/hex.h"

namespace zk::test {
namespace {

// A base image whose every row and label differs from what the files give,
// so that a row or label left alone shows.
StoreImage Marked() {
    StoreImage image;
    for (int r = 0; r < 256; ++r) {
        image.rows[r].Comment = "old";
        image.rows[r].Gates = 0x8001;
        image.labels[r] = "zz";
    }
    return image;
}

std::string ErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const FileError& e) {
        return e.Lead() + " / " + e.Reason();
    }
}

TEST(PureFormats, ATruncatedRecordFileKeepsTheRecordsBeforeTheBreak) {
    StoreImage source;
    source.rows[1].Comment = "ADD";
    source.rows[1].Gates = 0x0102;
    const std::string bytes = MpsBytes(source.rows).substr(0, 3 * 16 + 5);
    MemoryBytes memory(bytes, "short.mps");
    const StoreRead read = ReadMps(memory, Marked());
    EXPECT_EQ(read.rows, 3);
    ASSERT_TRUE(read.error);
    EXPECT_EQ(ErrorText(read.error), "Read error in file / unexpected end of file");
    EXPECT_EQ(read.image.rows[1], source.rows[1]);
    EXPECT_EQ(read.image.rows[3], Marked().rows[3]);  // not in the file: as it was
    EXPECT_EQ(read.image.labels, Marked().labels);    // records hold no labels
}

TEST(PureFormats, AListingReplacesTheRowsItHoldsWithTheirLabels) {
    // Label in 3 columns, comment in 13, then the gate marks at every second column.
    const std::string listing =
        "; a listing\r\nAD Befehl        0 1 2 3 4 5 6 7 8 9 A B C D E F FA\r\n"
        "L0 LDA           . 1 . . . . . . . . . . . . . . 05\r\n"
        "x  NOP\r\n";
    MemoryBytes memory(listing);
    const StoreRead read = ReadMpd(memory, Marked());
    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.rows, 2);
    EXPECT_EQ(read.image.labels[0], "L0");
    EXPECT_EQ(read.image.labels[1], "x ");
    EXPECT_EQ(read.image.labels[2], "zz");
    EXPECT_EQ(read.image.rows[0].Gates, GateBit[G1]);
    EXPECT_EQ(read.image.rows[0].Fa(), "05");
    // A line that ends before the gate columns: no gate, the last two characters the follow-up.
    EXPECT_EQ(read.image.rows[1].Gates, 0);
    EXPECT_EQ(read.image.rows[1].Comment, "NOP");
    EXPECT_EQ(read.image.rows[2], Marked().rows[2]);
}

TEST(PureFormats, AWrongTextChangesNoRow) {
    MemoryBytes memory("00 not a row at all\n", "bad.mpt");
    const StoreRead read = ReadMptFile(memory, Marked());
    EXPECT_EQ(read.rows, 0);
    ASSERT_TRUE(read.error);
    EXPECT_THROW(std::rethrow_exception(read.error), MptFileError);
    EXPECT_EQ(read.image, Marked());
}

TEST(PureFormats, AListingOfRamMarksTheBytesItWrote) {
    MemoryBytes memory("; ras\nRAS  OP nn Befehl\n00  0A 20 LDA 20\n02  FF\n");
    const RamRead read = ReadRamListing(memory, true);
    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.ram[0], 0x0A);
    EXPECT_EQ(read.ram[1], 0x20);
    EXPECT_EQ(read.ram[2], 0xFF);
    EXPECT_EQ(read.ram[3], 0x00);  // a field the line lacks reads as 00, and is written
    EXPECT_EQ(read.written.count(), 4u);
    EXPECT_FALSE(read.written[4]);
}

TEST(PureFormats, TheNameSelectsTheFormat) {
    struct Case {
        const char* path;
        StoreFormat store;
        RamFormat ram;
    };
    for (const Case& c : {Case{"a.mps", StoreFormat::Records, RamFormat::DataListing},
                          Case{"dir.x/a.MPT", StoreFormat::Text, RamFormat::DataListing},
                          Case{"a.mpd", StoreFormat::Listing, RamFormat::DataListing},
                          Case{"noext", StoreFormat::Listing, RamFormat::DataListing},
                          Case{"a.RaS", StoreFormat::Listing, RamFormat::AsmListing},
                          Case{"a.ram", StoreFormat::Listing, RamFormat::ShortImage},
                          Case{"a.erm", StoreFormat::Listing, RamFormat::FullImage}}) {
        EXPECT_EQ(StoreFormatOf(c.path), c.store) << c.path;
        EXPECT_EQ(RamFormatOf(c.path), c.ram) << c.path;
    }
}

TEST(PureFormats, AnImageFileReadWholeOrPaddedWithZeros) {
    RamBytes ram{};
    for (int a = 0; a < 256; ++a) ram[a] = static_cast<std::uint8_t>(255 - a);
    const std::string shortImage = RamImageBytes(ram, true);
    ASSERT_EQ(shortImage.size(), 32u);
    MemoryBytes memory(shortImage);
    const RamBytes read = ReadRamFile(memory, RamFormat::ShortImage);
    EXPECT_EQ(read[31], ram[31]);
    EXPECT_EQ(read[32], 0);
}

}  // namespace
}  // namespace zk::test
