// The microprogram file formats: the .mpd listing and the .mps record file.
#include <algorithm>
#include <array>

#include "files/file_commands.h"
#include "files/file_error.h"
#include "files/input_file.h"
#include "files/listing_text.h"
#include "files/repaint_guard.h"
#include "files/safe_write.h"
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

// One row line of a listing into store row `row`, whatever label it carries.
void ReadRowLine(Machine& machine, StoreEditor& store, int row, std::string_view line) {
    store.GrMps.Label[row] = std::string(Columns(line, 0, 2));
    machine.SetMpsComment(row, std::string(TrimBlanks(Columns(line, 3, MaxComment))));
    for (int g = 0; g < GateCount; ++g) {
        // A line that ends before a gate's column leaves the gate closed.
        const std::size_t col = 17 + 2 * static_cast<std::size_t>(g);
        machine.SetMpsGate(g, row, col < line.size() && line[col] != '.');
    }
    machine.SetMpsFa(row, std::string(line.substr(line.size() - std::min<std::size_t>(2, line.size()))));
}

}  // namespace

std::vector<std::string> FileCommands::GetMpsList() {
    std::vector<std::string> lines = {"; Zelkotra-Programm-Speicher: " + MpsFileName, ";"};
    int last = Rows - 1;
    while (last >= 0 && machine_.Mps[last].Comment.empty() && machine_.Mps[last].Gates == 0) --last;

    std::array<char, GateCount> marks{};
    for (int g = 0; g < GateCount; ++g) marks[g] = GateDigit(g);
    lines.push_back(RowLine("AD", "Befehl", marks, "FA"));
    for (int r = 0; r <= last; ++r) {
        for (int g = 0; g < GateCount; ++g) marks[g] = store_.GrMps.Mark[r][g] ? store_.GrMps.Mark[r][g] : '.';
        // A control character would break the line apart: it is written as a blank.
        const MpsRow& row = machine_.Mps[r];
        const std::string comment = WithoutControls(std::string_view(row.Comment).substr(0, MaxComment));
        lines.push_back(RowLine(store_.GrMps.Label[r], comment, marks, NormalizeHex(row.Fa())));
    }
    return lines;
}

std::string FileCommands::MpsTxtBytes() { return TextFileBytes(GetMpsList()); }

void FileCommands::SaveMpsTxt(const std::string& path) { WriteFileSafely(path, MpsTxtBytes()); }

void FileCommands::LoadMpsTxt(const std::string& path) {
    InputFile file(path);
    LoadMpsTxt(file);
}

void FileCommands::LoadMpsTxt(ByteSource& source) {
    TextLineReader reader(source);
    RepaintOnExit repaint(host_, GridId::Mps);
    std::string line;
    if (!reader.NextContent(line)) return;  // the column header line, whatever it holds
    // Only the first 256 row lines can be stored; the rest is not read at all.
    for (int row = 0; row < Rows && reader.NextContent(line); ++row) ReadRowLine(machine_, store_, row, line);
}

std::string FileCommands::MpsBinBytes() const {
    std::string bytes(Rows * RecordSize, '\0');
    for (int r = 0; r < Rows; ++r) {
        char* rec = &bytes[r * RecordSize];
        const MpsRow& row = machine_.Mps[r];
        rec[0] = static_cast<char>(row.Gates & 0xFF);
        rec[1] = static_cast<char>(row.Gates >> 8);
        rec[2] = static_cast<char>(row.FaValue());
        const std::string_view comment = std::string_view(row.Comment).substr(0, MaxComment);
        rec[3] = static_cast<char>(comment.size());
        std::copy(comment.begin(), comment.end(), rec + 4);  // the rest stays zero
    }
    return bytes;
}

void FileCommands::SaveMpsBin(const std::string& path) { WriteFileSafely(path, MpsBinBytes()); }

void FileCommands::LoadMpsBin(const std::string& path) {
    InputFile file(path);
    LoadMpsBin(file);
}

void FileCommands::LoadMpsBin(ByteSource& source) {
    RepaintOnExit repaint(host_, GridId::Mps);
    std::array<char, RecordSize> rec{};
    for (int r = 0; r < Rows; ++r) {
        // A file that runs short ends the read; the rows before keep what they read.
        if (source.Read(rec.data(), rec.size()) < rec.size())
            throw ReadErrorInFile(source.Name(), "unexpected end of file");
        const auto byte = [&rec](std::size_t i) { return static_cast<unsigned char>(rec[i]); };
        machine_.Mps[r].Gates = static_cast<GateSet>(byte(0) | (byte(1) << 8));
        // A length above 12 is never written; such a record gives its first 12.
        const std::size_t length = std::min<std::size_t>(byte(3), MaxComment);
        machine_.SetMpsComment(r, WithoutControls(std::string_view(rec.data() + 4, length)));
        for (int g = 0; g < GateCount; ++g) store_.ShowGateMark(g, r, machine_.MpsGate(g, r));
        machine_.SetMpsFa(r, ByteToHex(byte(2)));
    }
}

}  // namespace zk
