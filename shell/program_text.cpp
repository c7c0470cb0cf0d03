/*
 * Keeps an assembler text and the RAM in touch. Typing, a file or the disassembly supplies the
 * text, and Apply assembles it and writes the bytes. lines_ maps the text to RAM addresses: a
 * successful Apply and FromRam fill it, while Edit and OpenFile empty it.
 */
#include "shell/program_text.h"

#include "files/safe_write.h"

namespace zk {

ProgramText::ProgramText(Machine& machine, FileCommands& files, HistoryPoints& history)
    : TextWindow(history), machine_(machine), files_(files) {}

const std::string& ProgramText::Text() {
    ChangeRead();
    return text_;
}

void ProgramText::Edit(std::string utf8) {
    // Handing back the text already held is no edit: modified_ and the line map survive.
    if (utf8 == text_) return;
    text_ = std::move(utf8);
    modified_ = true;
    lines_.clear();
}

void ProgramText::Done(const char* state) {
    state_ = state;
    Changed();
}

bool ProgramText::Apply() {
    Assembly assembly = AssembleProgram(text_, machine_.Mps);
    errors_ = std::move(assembly.errors);
    if (!errors_.empty()) {
        Done(text::ProgramNotApplied);
        return false;
    }
    AsOneStep([&] {
        for (int a = 0; a < 256; ++a) machine_.WriteRam(a, assembly.bytes[a]);
    });
    lines_ = std::move(assembly.placed);
    Done(text::ProgramApplied);
    return true;
}

void ProgramText::FromRam() {
    text_ = DisassembleProgram(machine_.Ram, machine_.Mps);
    modified_ = false;
    errors_.clear();
    // The disassembly always assembles, to the RAM's own bytes.
    lines_ = AssembleProgram(text_, machine_.Mps).placed;
    Done(text::ProgramFromRam);
}

void ProgramText::Open(TextDialogs& dialogs) {
    if (const auto path = dialogs.OpenText(AsmFile)) OpenFile(*path);
}

void ProgramText::OpenFile(const std::string& path) {
    // Read first: when this throws, the old text, path and errors are still whole.
    text_ = ReadProgramText(path);
    path_ = path;
    modified_ = false;
    errors_.clear();
    lines_.clear();
    Done("");
}

bool ProgramText::Save(TextDialogs& dialogs) {
    const auto path = dialogs.SaveText(AsmFile);
    return path && SaveAs(*path);
}

bool ProgramText::SaveAs(const std::string& path) {
    if (!files_.ConfirmOverwrite(path)) return false;
    // A write that throws leaves path_ and modified_ as they were.
    WriteFileSafely(path, text_);
    path_ = path;
    modified_ = false;
    Changed();  // the caption
    return true;
}

int ProgramText::IpLine() {
    MarkRead();
    ipLineRead_ = LineAtIp();
    return ipLineRead_;
}

void ProgramText::IpShown() {
    // Stepping from the first to the second byte of one statement gives the same line and no
    // notice.
    if (LineAtIp() != ipLineRead_) MarkMoved();
}

}  // namespace zk
