// The RAM file formats: .rad and .ras listings, .ram and .erm byte images.
#include <array>

#include "files/file_error.h"
#include "files/input_file.h"
#include "files/listing_text.h"
#include "files/repaint_guard.h"
#include "files/safe_write.h"
#include "files/text_lines.h"
#include "machine/hex.h"
#include "machine/simulator.h"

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
void StartRamListing(Simulator& sim, int view) {
    sim.SelectRaRam(ViewItem(view));
    sim.ClearRam();
}

void ReadRamListing(Simulator& sim, ByteSource& source, int view) {
    const bool asmView = ViewItem(view) == 1;
    TextLineReader reader(source);
    RepaintOnExit repaint(sim.host(), GridId::Ram);
    std::string line;
    if (!reader.NextContent(line)) return;  // the header line, whatever it holds
    const int rows = asmView ? AsmRows : DataRows;
    // Lines after the view's last row are ignored, so they are not read at all.
    for (int row = 1; row <= rows && reader.NextContent(line); ++row) {
        if (asmView) {
            sim.machine.WriteRam(sim.RamCellAddress(1, row), Field(line, 4));
            sim.machine.WriteRam(sim.RamCellAddress(2, row), Field(line, 7));
        } else {
            for (int i = 0; i < 16; ++i)
                sim.machine.WriteRam(sim.RamCellAddress(i + 1, row), Field(line, 4 + 3 * static_cast<std::size_t>(i)));
        }
    }
}

}  // namespace

std::vector<std::string> Simulator::GetRamList(int view) {
    const bool asmView = ViewItem(view) == 1;
    SelectRaRam(ViewItem(view));
    std::vector<std::string> lines = {
        std::string("; Zelkotra-RAM-") + (asmView ? "Assembler" : "Daten") + ": " + RamFileName, ";"};
    if (!asmView) {
        std::array<std::string, 16> fields;
        for (int i = 0; i < 16; ++i) fields[i] = ByteToHex(16 * i);
        lines.push_back(DataLine("RAD", fields));
        for (int r = 0; r < DataRows; ++r) {
            for (int i = 0; i < 16; ++i) fields[i] = ByteToHex(machine.ReadRam(16 * i + r));
            lines.push_back(DataLine(ByteToHex(r), fields));
        }
        return lines;
    }
    lines.push_back(AsmLine("RAS", "OP", "nn", "Befehl"));
    int last = AsmRows - 1;
    while (last >= 0 && machine.ReadRam(2 * last) == 0 && machine.ReadRam(2 * last + 1) == 0) --last;
    for (int r = 0; r <= last; ++r)
        lines.push_back(AsmLine(ByteToHex(2 * r), ByteToHex(machine.ReadRam(2 * r)),
                                ByteToHex(machine.ReadRam(2 * r + 1)), WithoutControls(GrRam.Befehl(r + 1))));
    return lines;
}

std::string Simulator::RamTxtBytes(int view) { return TextFileBytes(GetRamList(view)); }

void Simulator::SaveRamTxt(const std::string& path, int view) { WriteFileSafely(path, RamTxtBytes(view)); }

void Simulator::LoadRamTxt(const std::string& path, int view) {
    // Cleared before the file is opened: a file that cannot be opened leaves
    // an empty RAM, as the ClearRAM command would.
    StartRamListing(*this, view);
    InputFile file(path);
    ReadRamListing(*this, file, view);
}

void Simulator::LoadRamTxt(ByteSource& source, int view) {
    StartRamListing(*this, view);
    ReadRamListing(*this, source, view);
}

std::string Simulator::RamBinBytes(bool shortImage) const {
    return std::string(reinterpret_cast<const char*>(machine.Ram.data()), shortImage ? ShortImage : FullImage);
}

void Simulator::SaveRamBin(const std::string& path, bool shortImage) {
    WriteFileSafely(path, RamBinBytes(shortImage));
}

void Simulator::LoadRamBin(const std::string& path) {
    InputFile file(path);
    LoadRamBin(file);
}

void Simulator::LoadRamBin(ByteSource& source) {
    // Read first, then change the RAM: a read error leaves it as it was.
    std::array<char, FullImage> bytes{};
    source.Read(bytes.data(), bytes.size());
    for (std::size_t a = 0; a < FullImage; ++a) machine.Ram[a] = static_cast<std::uint8_t>(bytes[a]);
    ShowRamView();
}

}  // namespace zk
