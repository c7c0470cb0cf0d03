// The microprogram formats .mpd, .mps and .mpt between bytes and a store image.
#include <algorithm>

#include "files/file_error.h"
#include "files/file_extensions.h"
#include "files/listing_text.h"
#include "files/safe_write.h"
#include "files/store_image.h"
#include "files/text_lines.h"
#include "machine/hex.h"

namespace zk {

namespace {

constexpr int Rows = 256;
constexpr std::size_t RecordSize = 16;
constexpr std::size_t MaxComment = MpsRow::MaxComment;

// Label in 3 columns, comment in 13, then a blank before each gate mark and
// before the follow-up address: 51 characters.
std::string RowLine(std::string_view label, std::string_view comment,
                    const std::array<char, GateCount>& marks, std::string_view fa) {
    std::string line;
    line.reserve(51);
    AppendLeft(line, label, 3);
    AppendLeft(line, comment, 13);
    for (char mark : marks) {
        line += ' ';
        line += mark;
    }
    line += ' ';
    AppendRight(line, fa, 2);
    return line;
}

// One row line of a listing into row `row` of the image, whatever label it carries.
void ReadRowLine(StoreImage& image, int row, std::string_view line) {
    image.labels[row] = std::string(Columns(line, 0, 2));
    MpsRow& r = image.rows[row];
    r.Comment = std::string(TrimBlanks(Columns(line, 3, MaxComment)));
    r.Gates = 0;
    for (int g = 0; g < GateCount; ++g) {
        // A line that ends before a gate's column leaves the gate closed.
        const std::size_t col = 17 + 2 * static_cast<std::size_t>(g);
        if (col < line.size() && line[col] != '.') r.Gates |= GateBit[g];
    }
    r.SetFa(std::string(line.substr(line.size() - std::min<std::size_t>(2, line.size()))));
}

}  // namespace

std::array<std::string, 256> StoreImage::HexLabels() {
    std::array<std::string, 256> labels;
    for (int r = 0; r < Rows; ++r) labels[r] = ByteToHex(r);
    return labels;
}

std::vector<std::string> MpdLines(const StoreImage& image, const GateMarks& gridMarks, std::string_view fileName) {
    std::vector<std::string> lines = {"; Zelkotra-Programm-Speicher: " + std::string(fileName), ";"};
    int last = Rows - 1;
    while (last >= 0 && image.rows[last].Comment.empty() && image.rows[last].Gates == 0) --last;

    std::array<char, GateCount> marks{};
    for (int g = 0; g < GateCount; ++g) marks[g] = GateDigit(g);
    lines.push_back(RowLine("AD", "Befehl", marks, "FA"));
    for (int r = 0; r <= last; ++r) {
        const MpsRow& row = image.rows[r];
        for (int g = 0; g < GateCount; ++g) marks[g] = gridMarks[r][g] ? gridMarks[r][g] : '.';
        // A control character would break the line apart: it is written as a blank.
        const std::string comment = WithoutControls(std::string_view(row.Comment).substr(0, MaxComment));
        lines.push_back(RowLine(image.labels[r], comment, marks, NormalizeHex(row.Fa())));
    }
    return lines;
}

std::string MpdBytes(const StoreImage& image, const GateMarks& marks, std::string_view fileName) {
    return TextFileBytes(MpdLines(image, marks, fileName));
}

StoreRead ReadMpd(ByteSource& source, StoreImage image) {
    StoreRead read{std::move(image), 0, nullptr};
    try {
        TextLineReader reader(source);
        std::string line;
        if (!reader.NextContent(line)) return read;  // the column header line, whatever it holds
        // Only the first 256 row lines can be stored; the rest is not read at all.
        for (; read.rows < Rows && reader.NextContent(line); ++read.rows) ReadRowLine(read.image, read.rows, line);
    } catch (const FileError&) {
        read.error = std::current_exception();
    }
    return read;
}

std::string MpsBytes(const StoreRows& rows) {
    std::string bytes(Rows * RecordSize, '\0');
    for (int r = 0; r < Rows; ++r) {
        char* rec = &bytes[r * RecordSize];
        const MpsRow& row = rows[r];
        rec[0] = static_cast<char>(row.Gates & 0xFF);
        rec[1] = static_cast<char>(row.Gates >> 8);
        rec[2] = static_cast<char>(row.FaValue());
        const std::string_view comment = std::string_view(row.Comment).substr(0, MaxComment);
        rec[3] = static_cast<char>(comment.size());
        std::copy(comment.begin(), comment.end(), rec + 4);  // the rest stays zero
    }
    return bytes;
}

StoreRead ReadMps(ByteSource& source, StoreImage image) {
    StoreRead read{std::move(image), 0, nullptr};
    std::array<char, RecordSize> rec{};
    try {
        for (; read.rows < Rows; ++read.rows) {
            // A file that runs short ends the read; the rows before keep what they read.
            if (source.Read(rec.data(), rec.size()) < rec.size())
                throw ReadErrorInFile(source.Name(), "unexpected end of file");
            const auto byte = [&rec](std::size_t i) { return static_cast<unsigned char>(rec[i]); };
            MpsRow& row = read.image.rows[read.rows];
            row.Gates = static_cast<GateSet>(byte(0) | (byte(1) << 8));
            // A length above 12 is never written; such a record gives its first 12.
            const std::size_t length = std::min<std::size_t>(byte(3), MaxComment);
            row.Comment = WithoutControls(std::string_view(rec.data() + 4, length));
            row.SetFa(ByteToHex(byte(2)));
        }
    } catch (const FileError&) {
        read.error = std::current_exception();
    }
    return read;
}

StoreRead ReadMptFile(ByteSource& source, StoreImage image) {
    StoreRead read{std::move(image), 0, nullptr};
    try {
        // The whole text is read before the store changes, so a wrong one changes nothing.
        std::string bytes;
        for (std::string_view chunk = source.Chunk(); !chunk.empty(); chunk = source.Chunk()) bytes.append(chunk);
        MptRead text = ReadMpt(bytes);
        if (text.error) throw MptFileError(source.Name(), *text.error);
        read.image.rows = std::move(text.rows);
        read.image.labels = StoreImage::HexLabels();
        read.rows = Rows;
    } catch (const FileError&) {
        read.error = std::current_exception();
    }
    return read;
}

StoreFormat StoreFormatOf(std::string_view path) {
    if (ExtIndex(path, MpsExts) == 1) return StoreFormat::Records;
    if (ExtIndex(path, MptExts) == 0) return StoreFormat::Text;
    return StoreFormat::Listing;
}

StoreRead ReadStore(ByteSource& source, StoreFormat format, StoreImage image) {
    switch (format) {
        case StoreFormat::Records: return ReadMps(source, std::move(image));
        case StoreFormat::Text: return ReadMptFile(source, std::move(image));
        case StoreFormat::Listing: break;
    }
    return ReadMpd(source, std::move(image));
}

}  // namespace zk
