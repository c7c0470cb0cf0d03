/*
 * Keeps a program text in step with the RAM: applying assembles it and writes the bytes, reading
 * back disassembles the RAM into it. Both fill the line placement from which the line at IP is
 * looked up; an edit or an opened file empties it. A failed apply replaces only the error list.
 */
#include "files/program_editor.h"

#include "files/safe_write.h"

namespace zk {

ProgramEditor::ProgramEditor(Machine& machine, FileCommands& files, MachineObserver& observer)
    : machine_(machine), files_(files), observer_(observer) {}

void ProgramEditor::SetText(std::string utf8) {
    if (utf8 == text_) return;
    text_ = std::move(utf8);
    modified_ = true;
    lines_.clear();
}

bool ProgramEditor::Apply() {
    Assembly assembly = AssembleProgram(text_, machine_.Mps);
    errors_ = std::move(assembly.errors);
    if (!errors_.empty()) return false;
    // One point for all 256 bytes: one step back undoes the whole program.
    observer_.changeComing({});
    for (int a = 0; a < 256; ++a) machine_.WriteRam(a, assembly.bytes[a]);
    observer_.editEnded();
    lines_ = std::move(assembly.placed);
    return true;
}

void ProgramEditor::FromRam() {
    text_ = DisassembleProgram(machine_.Ram, machine_.Mps);
    modified_ = false;
    errors_.clear();
    // The disassembly always assembles, to the RAM's own bytes.
    lines_ = AssembleProgram(text_, machine_.Mps).placed;
}

void ProgramEditor::Open(const std::string& path) {
    // Read first, so a throwing read leaves the old text and path in place.
    text_ = ReadProgramText(path);
    path_ = path;
    modified_ = false;
    errors_.clear();
    lines_.clear();
}

bool ProgramEditor::SaveAs(const std::string& path) {
    if (!files_.ConfirmOverwrite(path)) return false;
    // A throw here leaves the old path and the modified flag.
    WriteFileSafely(path, text_);
    path_ = path;
    modified_ = false;
    return true;
}

int ProgramEditor::IpLine() const { return LineAt(lines_, machine_.Regs[IP]); }

}  // namespace zk
