// The file commands' share of the RAM formats: the RAM and its grid to the
// pure writers (files/ram_image.h) and their reads applied back.
#include "files/file_commands.h"
#include "files/input_file.h"
#include "files/repaint_guard.h"
#include "files/safe_write.h"

namespace zk {

namespace {
int ViewItem(int view) { return view != 0 ? 1 : 0; }
}  // namespace

std::vector<std::string> FileCommands::GetRamList(int view) {
    ram_.SelectRaRam(ViewItem(view));
    if (ViewItem(view) == 0) return RadLines(machine_.Ram, RamFileName);
    std::vector<std::string> befehl;
    for (int row = 1; row <= 128; ++row) befehl.push_back(ram_.GrRam.Befehl(row));
    return RasLines(machine_.Ram, befehl, RamFileName);
}

std::string FileCommands::RamTxtBytes(int view) { return TextFileBytes(GetRamList(view)); }

void FileCommands::SaveRamTxt(const std::string& path, int view) { WriteFileSafely(path, RamTxtBytes(view)); }

void FileCommands::LoadRamTxt(const std::string& path, int view) {
    // Cleared before the file is opened: a file that cannot be opened leaves
    // an empty RAM, as the ClearRAM command would.
    ram_.SelectRaRam(ViewItem(view));
    ram_.ClearRam();
    InputFile file(path);
    ApplyRamListing(file, view);
}

void FileCommands::LoadRamTxt(ByteSource& source, int view) {
    ram_.SelectRaRam(ViewItem(view));
    ram_.ClearRam();
    ApplyRamListing(source, view);
}

void FileCommands::ApplyRamListing(ByteSource& source, int view) {
    const RamRead read = ReadRamListing(source, ViewItem(view) == 1);
    RepaintOnExit repaint(host_, GridId::Ram);
    for (int a = 0; a < 256; ++a)
        if (read.written[a]) machine_.WriteRam(a, read.ram[a]);
    if (read.error) std::rethrow_exception(read.error);
}

std::string FileCommands::RamBinBytes(bool shortImage) const { return RamImageBytes(machine_.Ram, shortImage); }

void FileCommands::SaveRamBin(const std::string& path, bool shortImage) {
    WriteFileSafely(path, RamBinBytes(shortImage));
}

void FileCommands::LoadRamBin(const std::string& path) {
    InputFile file(path);
    LoadRamBin(file);
}

void FileCommands::LoadRamBin(ByteSource& source) {
    // Read first, then change the RAM: a read error leaves it as it was.
    machine_.Ram = ReadRamImage(source);
    ram_.ShowRamView();
}

}  // namespace zk
