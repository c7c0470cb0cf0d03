// The windowless half of the file commands: format by extension, then the
// file name, the window caption and the modified flag.
#include <filesystem>
#include <system_error>

#include "files/file_commands.h"
#include "files/file_extensions.h"
#include "machine/texts.h"

namespace zk {

FileCommands::FileCommands(Machine& machine, StoreEditor& store, RamEditor& ram, RunControl& run,
                           FileEvents& events, Host& host)
    : machine_(machine), store_(store), ram_(ram), run_(run), events_(events), host_(host) {}

// The file names stay as they are: only the flags come from the restored state.
void FileCommands::stateRestored(const RestoredState& state) {
    MpsModified = state.marks.mpsModified;
    RamModified = state.marks.ramModified;
    UpdateTitle();
}

// Runs load and reports fileLoaded when the machine may have changed. A load that throws halfway
// is found by comparing with the copy taken before it; the exception then goes on to the caller,
// whose steps after the load are skipped.
template <class Load>
void FileCommands::LoadStartingHistory(Load load) {
    // A load that fails before it changed anything keeps the history.
    const Machine before = machine_;
    try {
        load();
    } catch (...) {
        if (!(machine_ == before)) events_.fileLoaded();
        throw;
    }
    events_.fileLoaded();
}

void FileCommands::LoadMpsFile(const std::string& path) {
    LoadStartingHistory([&] { LoadStore(path, StoreFormatOf(path)); });
    MpsFileLoaded(path);
}

void FileCommands::LoadMptFileAs(const std::string& path) {
    LoadStartingHistory([&] { LoadMptFile(path); });
    MpsFileLoaded(path);
}

// Reached only after a load that did not throw. The grid is told only if a mark was really
// cleared.
void FileCommands::MpsFileLoaded(const std::string& path) {
    // The marks belong to the rows of the program that was there.
    if (run_.Breaks.rows.any()) {
        run_.Breaks.rows.reset();
        host_.gridChanged(GridId::Mps);
    }
    RecordFile(MpsFileName, MpsModified, path);
}

void FileCommands::LoadRamFile(const std::string& path) {
    LoadStartingHistory([&] {
        // Both image formats go to one reader, which is not told which of them the extension
        // named. The listings pass their view, 1 for assembler and 0 for data.
        switch (RamFormatOf(path)) {
            case RamFormat::AsmListing: LoadRamTxt(path, 1); break;
            case RamFormat::ShortImage:
            case RamFormat::FullImage: LoadRamBin(path); break;
            case RamFormat::DataListing: LoadRamTxt(path, 0); break;
        }
    });
    if (run_.Breaks.addresses.any()) {
        run_.Breaks.addresses.reset();
        host_.gridChanged(GridId::Ram);
    }
    RecordFile(RamFileName, RamModified, path);
    // Taken after the load, so a load that throws leaves the former bytes for a restart.
    RamFileBytes = machine_.Ram;
}

// A writer that throws skips RecordFile, so the modified flag stays set and the next load from the
// menu still asks.
void FileCommands::SaveMpsFile(const std::string& path) {
    switch (StoreFormatOf(path)) {
        case StoreFormat::Records: SaveMpsBin(path); break;
        case StoreFormat::Text: SaveMptFile(path); break;
        case StoreFormat::Listing: SaveMpsTxt(path); break;
    }
    RecordFile(MpsFileName, MpsModified, path);
}

void FileCommands::SaveRamFile(const std::string& path) {
    switch (RamFormatOf(path)) {
        case RamFormat::AsmListing: SaveRamTxt(path, 1); break;
        // Here the extension decides between the two images: true writes the short one, false the
        // full one.
        case RamFormat::ShortImage: SaveRamBin(path, true); break;
        case RamFormat::FullImage: SaveRamBin(path, false); break;
        case RamFormat::DataListing: SaveRamTxt(path, 0); break;
    }
    RecordFile(RamFileName, RamModified, path);
    RamFileBytes = machine_.Ram;
}

void FileCommands::RecordFile(std::string& fileName, bool& modified, const std::string& path) {
    // fileName is a reference to MpsFileName or RamFileName, and UpdateTitle reads both members,
    // so the name must be set first. A path "dir/prog.mpd" puts "prog.mpd" in the caption.
    fileName = FileNameText(FileNamePart(path));
    UpdateTitle();
    modified = false;
}

void FileCommands::UpdateTitle() {
    Caption = {text::CaptionWithFiles, {MpsFileName, RamFileName}};
    host_.captionChanged();
}

bool FileCommands::ConfirmOverwrite(const std::string& path) {
    std::error_code ec;
    // With ec the check does not throw: if it fails it returns false, which counts as no such
    // file, and no question is asked.
    if (!std::filesystem::exists(path, ec)) return true;
    return host_.ask({text::OverwriteQuestion, {FileNameText(path)}});
}

}  // namespace zk
