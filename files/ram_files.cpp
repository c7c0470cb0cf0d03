// The RAM file formats: .rad and .ras listings, .ram and .erm byte images.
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

constexpr int DataRows = 16;
constexpr int AsmRows = 128;
constexpr std::size_t ShortImage = 32;
constexpr std::size_t FullImage = 256;

int ViewItem(int view) { return view != 0 ? 1 : 0; }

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

// "%-3s %2s %2s %s"
std::string AsmLine(std::string_view label, std::string_view op, std::string_view nn,
                    std::string_view text) {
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

// The field of a row line at the 0-based column; fewer characters when the
// line ends earlier, and whatever is not a hex number reads as 0.
int Field(std::string_view line, std::size_t col) { return HexToByte(Columns(line, col, 2)); }

// The view switched and the RAM cleared, before a listing is opened.
void StartRamListing(RamEditor& ram, int view) {
    ram.SelectRaRam(ViewItem(view));
    ram.ClearRam();
}

void ReadRamListing(Machine& machine, RamEditor& ram, Host& host, ByteSource& source, int view) {
    const bool asmView = ViewItem(view) == 1;
    TextLineReader reader(source);
    RepaintOnExit repaint(host, GridId::Ram);
    std::string line;
    if (!reader.NextContent(line)) return;  // the header line, whatever it holds
    const int rows = asmView ? AsmRows : DataRows;
    // Lines after the view's last row are ignored, so they are not read at all.
    for (int row = 1; row <= rows && reader.NextContent(line); ++row) {
        if (asmView) {
            machine.WriteRam(ram.RamCellAddress(1, row), Field(line, 4));
            machine.WriteRam(ram.RamCellAddress(2, row), Field(line, 7));
        } else {
            for (int i = 0; i < 16; ++i)
                machine.WriteRam(ram.RamCellAddress(i + 1, row), Field(line, 4 + 3 * static_cast<std::size_t>(i)));
        }
    }
}

}  // namespace

std::vector<std::string> FileCommands::GetRamList(int view) {
    const bool asmView = ViewItem(view) == 1;
    ram_.SelectRaRam(ViewItem(view));
    std::vector<std::string> lines = {
        std::string("; Zelkotra-RAM-") + (asmView ? "Assembler" : "Daten") + ": " + RamFileName, ";"};
    if (!asmView) {
        std::array<std::string, 16> fields;
        for (int i = 0; i < 16; ++i) fields[i] = ByteToHex(16 * i);
        lines.push_back(DataLine("RAD", fields));
        for (int r = 0; r < DataRows; ++r) {
            for (int i = 0; i < 16; ++i) fields[i] = ByteToHex(machine_.ReadRam(16 * i + r));
            lines.push_back(DataLine(ByteToHex(r), fields));
        }
        return lines;
    }
    lines.push_back(AsmLine("RAS", "OP", "nn", "Befehl"));
    int last = AsmRows - 1;
    while (last >= 0 && machine_.ReadRam(2 * last) == 0 && machine_.ReadRam(2 * last + 1) == 0) --last;
    for (int r = 0; r <= last; ++r)
        lines.push_back(AsmLine(ByteToHex(2 * r), ByteToHex(machine_.ReadRam(2 * r)),
                                ByteToHex(machine_.ReadRam(2 * r + 1)), WithoutControls(ram_.GrRam.Befehl(r + 1))));
    return lines;
}

std::string FileCommands::RamTxtBytes(int view) { return TextFileBytes(GetRamList(view)); }

void FileCommands::SaveRamTxt(const std::string& path, int view) { WriteFileSafely(path, RamTxtBytes(view)); }

void FileCommands::LoadRamTxt(const std::string& path, int view) {
    // Cleared before the file is opened: a file that cannot be opened leaves
    // an empty RAM, as the ClearRAM command would.
    StartRamListing(ram_, view);
    InputFile file(path);
    ReadRamListing(machine_, ram_, host_, file, view);
}

void FileCommands::LoadRamTxt(ByteSource& source, int view) {
    StartRamListing(ram_, view);
    ReadRamListing(machine_, ram_, host_, source, view);
}

std::string FileCommands::RamBinBytes(bool shortImage) const {
    return std::string(reinterpret_cast<const char*>(machine_.Ram.data()), shortImage ? ShortImage : FullImage);
}

void FileCommands::SaveRamBin(const std::string& path, bool shortImage) {
    WriteFileSafely(path, RamBinBytes(shortImage));
}

void FileCommands::LoadRamBin(const std::string& path) {
    InputFile file(path);
    LoadRamBin(file);
}

void FileCommands::LoadRamBin(ByteSource& source) {
    // Read first, then change the RAM: a read error leaves it as it was.
    std::array<char, FullImage> bytes{};
    source.Read(bytes.data(), bytes.size());
    for (std::size_t a = 0; a < FullImage; ++a) machine_.Ram[a] = static_cast<std::uint8_t>(bytes[a]);
    ram_.ShowRamView();
}

}  // namespace zk
