// The RAM formats .rad, .ras, .ram and .erm between bytes and the RAM's bytes.
#include "files/file_error.h"
#include "files/file_extensions.h"
#include "files/listing_text.h"
#include "files/ram_image.h"
#include "files/text_lines.h"
#include "machine/hex.h"

namespace zk {

namespace {

constexpr int DataRows = 16;
constexpr int AsmRows = 128;
constexpr std::size_t ShortImage = 32;
constexpr std::size_t FullImage = 256;

// "%-3s" and sixteen times " %2s": 51 characters.
std::string DataLine(std::string_view label, const std::array<std::string, 16>& fields) {
    std::string line;
    line.reserve(51);
    AppendLeft(line, label, 3);
    for (const auto& field : fields) {
        line += ' ';
        AppendRight(line, field, 2);
    }
    return line;
}

// The field of a row line at the 0-based column; fewer characters when the
// line ends earlier, and whatever is not a hex number reads as 0.
int Field(std::string_view line, std::size_t col) { return HexToByte(Columns(line, col, 2)); }

}  // namespace

// Puts op at column 4 and nn at column 7, the columns ReadRamListing takes them from, so widths
// here and there must change together. The text starts at column 10 and is not read back.
std::string RasRowLine(std::string_view label, std::string_view op, std::string_view nn, std::string_view text) {
    std::string line;
    AppendLeft(line, label, 3);
    line += ' ';
    AppendRight(line, op, 2);
    line += ' ';
    AppendRight(line, nn, 2);
    line += ' ';
    line += text;
    return line;
}

std::vector<std::string> RadLines(const RamBytes& ram, std::string_view fileName) {
    std::vector<std::string> lines = {"; Zelkotra-RAM-Daten: " + std::string(fileName), ";"};
    std::array<std::string, 16> fields;
    for (int i = 0; i < 16; ++i) fields[i] = ByteToHex(16 * i);
    lines.push_back(DataLine("RAD", fields));
    for (int r = 0; r < DataRows; ++r) {
        // Addresses run down the columns, not along the line: row 3, column 2 shows address 35
        // (hex 23), under the heading 20.
        for (int i = 0; i < 16; ++i) fields[i] = ByteToHex(ram[16 * i + r]);
        lines.push_back(DataLine(ByteToHex(r), fields));
    }
    return lines;
}

std::vector<std::string> RasLines(const RamBytes& ram, const std::vector<std::string>& befehl,
                                  std::string_view fileName) {
    std::vector<std::string> lines = {"; Zelkotra-RAM-Assembler: " + std::string(fileName), ";"};
    lines.push_back(RasRowLine("RAS", "OP", "nn", "Befehl"));
    // Trailing pairs of 00 00 are dropped, since reading starts from a cleared RAM and gives them
    // back as zeros. If address 5 holds the last non-zero byte, last stops at 2 and three rows are
    // written; an all-zero RAM leaves -1 and just the header lines.
    int last = AsmRows - 1;
    while (last >= 0 && ram[2 * last] == 0 && ram[2 * last + 1] == 0) --last;
    for (int r = 0; r <= last; ++r) {
        // befehl is indexed by pair, not by address, and may be shorter than the rows; a missing
        // entry gives an empty text.
        const std::string_view text = r < static_cast<int>(befehl.size()) ? befehl[r] : std::string_view();
        lines.push_back(
            RasRowLine(ByteToHex(2 * r), ByteToHex(ram[2 * r]), ByteToHex(ram[2 * r + 1]), WithoutControls(text)));
    }
    return lines;
}

// A row's place in the file decides its addresses; the label in front is not looked at. A deleted
// row line therefore moves all later rows up.
RamRead ReadRamListing(ByteSource& source, bool asmView) {
    RamRead read;
    const auto write = [&read](int address, int value) {
        // The cell is marked even when its field was unreadable and gave 0: `written` tells that
        // the row was reached, not that the field was valid.
        read.ram[address] = static_cast<std::uint8_t>(value);
        read.written.set(address);
    };
    try {
        TextLineReader reader(source);
        std::string line;
        // The first content line is used up without a check, so a listing that lacks its column
        // header loses its first row here.
        if (!reader.NextContent(line)) return read;  // the header line, whatever it holds
        const int rows = asmView ? AsmRows : DataRows;
        // Lines after the view's last row are ignored, so they are not read at all.
        for (int row = 0; row < rows && reader.NextContent(line); ++row) {
            if (asmView) {
                write(2 * row, Field(line, 4));
                write(2 * row + 1, Field(line, 7));
            } else {
                // Matches DataLine: three columns of label, then three per field, with the digits
                // after the blank. Field 15 starts at column 49 and ends the 51 characters.
                for (int i = 0; i < 16; ++i) write(16 * i + row, Field(line, 4 + 3 * static_cast<std::size_t>(i)));
            }
        }
    } catch (const FileError&) {
        read.error = std::current_exception();
    }
    return read;
}

std::string RamImageBytes(const RamBytes& ram, bool shortImage) {
    // The explicit length keeps zero bytes, which would otherwise end the string.
    return std::string(reinterpret_cast<const char*>(ram.data()), shortImage ? ShortImage : FullImage);
}

RamBytes ReadRamImage(ByteSource& source) {
    // Zeroed first because the count Read returns is not used: a 32-byte image fills 00 to 1F and
    // the rest stays 0.
    std::array<char, FullImage> bytes{};
    source.Read(bytes.data(), bytes.size());
    RamBytes ram{};
    for (std::size_t a = 0; a < FullImage; ++a) ram[a] = static_cast<std::uint8_t>(bytes[a]);
    return ram;
}

RamFormat RamFormatOf(std::string_view path) {
    // The case numbers are positions in RamExts, so reordering that list changes the format
    // chosen.
    switch (ExtIndex(path, RamExts)) {
        case 1: return RamFormat::AsmListing;
        case 2: return RamFormat::ShortImage;
        case 3: return RamFormat::FullImage;
        default: return RamFormat::DataListing;
    }
}

RamBytes ReadRamFile(ByteSource& source, RamFormat format) {
    if (format == RamFormat::ShortImage || format == RamFormat::FullImage) return ReadRamImage(source);
    const RamRead read = ReadRamListing(source, format == RamFormat::AsmListing);
    // Unlike ReadRamListing, a failed read gives the caller no partial RAM.
    if (read.error) std::rethrow_exception(read.error);
    return read.ram;
}

}  // namespace zk
