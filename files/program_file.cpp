// Program text files: reading, writing the disassembly, and loading one into
// the RAM as the RAM file commands load theirs.
#include "files/file_commands.h"
#include "files/input_file.h"
#include "files/program_text.h"
#include "files/safe_write.h"

namespace zk {

namespace {

// Builds the exception's text from the first error only, for example "a.asm:3:7: " and the
// message; without errors it is just the path.
std::string FirstError(const std::string& path, const std::vector<AsmError>& errors) {
    if (errors.empty()) return path;
    const AsmError& e = errors.front();
    return path + ":" + std::to_string(e.line) + ":" + std::to_string(e.column) + ": " + e.message.German();
}

}  // namespace

// The base class is initialised before the members, so FirstError reads both parameters before
// they are moved from.
ProgramTextError::ProgramTextError(std::string path, std::vector<AsmError> errors)
    : std::runtime_error(FirstError(path, errors)), path_(std::move(path)), errors_(std::move(errors)) {}

std::string ReadProgramText(const std::string& path) {
    InputFile file(path);
    std::string text;
    // An empty chunk ends the reading. The last chunk is cut to the room left, so a file over the
    // limit is shortened without an error.
    for (std::string_view chunk = file.Chunk(); !chunk.empty() && text.size() < ProgramTextLimit;
         chunk = file.Chunk())
        text.append(chunk.substr(0, ProgramTextLimit - text.size()));
    return text;
}

void SaveProgramText(const std::string& path, const std::array<std::uint8_t, 256>& ram,
                     const std::array<MpsRow, 256>& store) {
    WriteFileSafely(path, DisassembleProgram(ram, store));
}

Assembly FileCommands::LoadProgramTextFile(const std::string& path, std::string* text) {
    std::string read = ReadProgramText(path);
    Assembly assembly = AssembleProgram(read, machine_.Mps);
    // Handed over before the check, so the caller has the text even when the errors are thrown;
    // null means it is not wanted.
    if (text != nullptr) *text = std::move(read);
    if (!assembly.Ok()) throw ProgramTextError(path, assembly.errors);
    // Nothing can fail once the text assembled: the history starts anew.
    machine_.Ram = assembly.bytes;
    ram_.ShowRamView();
    events_.fileLoaded();
    // Address breakpoints go with the old program; the grid is told only when there were some.
    if (run_.Breaks.addresses.any()) {
        run_.Breaks.addresses.reset();
        host_.gridChanged(GridId::Ram);
    }
    RecordFile(RamFileName, RamModified, path);
    RamFileBytes = machine_.Ram;
    return assembly;
}

}  // namespace zk
