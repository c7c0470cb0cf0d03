// The file commands' share of the microprogram as text (.mpt): the store's
// rows to the file and back, and the rows of a text into the store.
#include <string>

#include "files/file_commands.h"
#include "files/input_file.h"
#include "files/mpt_format.h"
#include "files/repaint_guard.h"
#include "files/safe_write.h"
#include "machine/cp1252.h"
#include "machine/hex.h"

namespace zk {

MptFileError::MptFileError(std::string path, MptError error)
    : FileError("Error in file", std::move(path),
                "line " + std::to_string(error.line) + ", column " + std::to_string(error.column) + ": " +
                    Cp1252ToUtf8(error.message)),
      error_(std::move(error)) {}

std::string FileCommands::MptTextBytes() const { return MptBytes(machine_.Mps); }

void FileCommands::SaveMptFile(const std::string& path) { WriteFileSafely(path, MptTextBytes()); }

void FileCommands::LoadMptFile(const std::string& path) {
    InputFile file(path);
    LoadMpt(file);
}

void FileCommands::LoadMpt(ByteSource& source) {
    // The whole text is read before the store changes, so a wrong one changes nothing.
    std::string bytes;
    for (std::string_view chunk = source.Chunk(); !chunk.empty(); chunk = source.Chunk()) bytes.append(chunk);
    const MptRead read = ReadMpt(bytes);
    if (read.error) throw MptFileError(source.Name(), *read.error);
    for (int r = 0; r < 256; ++r) store_.GrMps.Label[r] = ByteToHex(r);
    ApplyStoreRows(read.rows);
}

void FileCommands::SaveMptFileAs(const std::string& path) {
    SaveMptFile(path);
    RecordFile(MpsFileName, MpsModified, path);
}

void FileCommands::ApplyStoreRows(const std::array<MpsRow, 256>& rows) {
    RepaintOnExit repaint(host_, GridId::Mps);
    for (int r = 0; r < 256; ++r) {
        machine_.SetMpsComment(r, rows[r].Comment);
        for (int g = 0; g < GateCount; ++g) machine_.SetMpsGate(g, r, (rows[r].Gates & GateBit[g]) != 0);
        machine_.SetMpsFa(r, rows[r].Fa());
    }
}

}  // namespace zk
