// The file commands' share of the microprogram formats: the store and its
// grid to the pure writers (files/store_image.h) and their reads applied back.
#include "files/file_commands.h"
#include "files/input_file.h"
#include "files/repaint_guard.h"
#include "files/safe_write.h"

namespace zk {

// The rows come from the machine but the labels from the grid, so an image needs both; it is
// returned by value.
StoreImage FileCommands::CurrentStoreImage() const { return {machine_.Mps, store_.GrMps.Label}; }

std::vector<std::string> FileCommands::GetMpsList() const {
    return MpdLines(CurrentStoreImage(), store_.GrMps.Mark, MpsFileName);
}

std::string FileCommands::MpsTxtBytes() const { return MpdBytes(CurrentStoreImage(), store_.GrMps.Mark, MpsFileName); }

void FileCommands::SaveMpsTxt(const std::string& path) { WriteFileSafely(path, MpsTxtBytes()); }

void FileCommands::LoadStore(const std::string& path, StoreFormat format) {
    InputFile file(path);
    LoadStore(file, format);
}

// The path overloads and the named loads for listing, records and text end here. The machine and
// the grid change only after ReadStore has returned, so an exception thrown out of it leaves them
// as they were.
void FileCommands::LoadStore(ByteSource& source, StoreFormat format) {
    ApplyStoreRead(ReadStore(source, format, CurrentStoreImage()), format == StoreFormat::Records);
}

void FileCommands::LoadMpsTxt(const std::string& path) { LoadStore(path, StoreFormat::Listing); }

void FileCommands::LoadMpsTxt(ByteSource& source) { LoadStore(source, StoreFormat::Listing); }

std::string FileCommands::MpsBinBytes() const { return MpsBytes(machine_.Mps); }

void FileCommands::SaveMpsBin(const std::string& path) { WriteFileSafely(path, MpsBinBytes()); }

void FileCommands::LoadMpsBin(const std::string& path) { LoadStore(path, StoreFormat::Records); }

void FileCommands::LoadMpsBin(ByteSource& source) { LoadStore(source, StoreFormat::Records); }

std::string FileCommands::MptTextBytes() const { return MptBytes(machine_.Mps); }

void FileCommands::SaveMptFile(const std::string& path) { WriteFileSafely(path, MptTextBytes()); }

void FileCommands::LoadMptFile(const std::string& path) { LoadStore(path, StoreFormat::Text); }

void FileCommands::LoadMpt(ByteSource& source) { LoadStore(source, StoreFormat::Text); }

void FileCommands::SaveMptFileAs(const std::string& path) {
    // An exception from the save skips RecordFile, so the path is recorded only after a save that
    // returned.
    SaveMptFile(path);
    RecordFile(MpsFileName, MpsModified, path);
}

// Sets all 256 rows gate by gate and leaves the grid's labels alone, unlike ApplyStoreRead.
void FileCommands::ApplyStoreRows(const StoreRows& rows) {
    RepaintOnExit repaint(host_, GridId::Mps);
    ApplyRows(rows, 256, false);
}

// Takes over the labels whole but only the first read.rows rows; rows from there on keep what the
// store held.
void FileCommands::ApplyStoreRead(const StoreRead& read, bool records) {
    RepaintOnExit repaint(host_, GridId::Mps);
    store_.GrMps.Label = read.image.labels;
    ApplyRows(read.image.rows, read.rows, records);
    // Rethrown last, so that the rows read before the error stay in the store and the caller still
    // learns of it.
    if (read.error) std::rethrow_exception(read.error);
}

// The count must not exceed 256, the size of the store.
void FileCommands::ApplyRows(const StoreRows& rows, int count, bool records) {
    for (int r = 0; r < count; ++r) {
        const MpsRow& row = rows[r];
        if (records) {
            // The record file's gates are taken whole and only their marks
            // shown: a store read from records is not marked modified by them.
            machine_.Mps[r].Gates = row.Gates;
            machine_.SetMpsComment(r, row.Comment);
            // The marks are asked from the machine, so the row's gates must already be stored
            // above.
            for (int g = 0; g < GateCount; ++g) store_.ShowGateMark(g, r, machine_.MpsGate(g, r));
        } else {
            machine_.SetMpsComment(r, row.Comment);
            // Gates missing from the row are set to false as well, else those of the old row would
            // remain.
            for (int g = 0; g < GateCount; ++g) machine_.SetMpsGate(g, r, (row.Gates & GateBit[g]) != 0);
        }
        machine_.SetMpsFa(r, row.Fa());
    }
}

}  // namespace zk
