#pragma once
// The window "Programm als Text" without its widgets: the program text being
// edited, applying it to the RAM ("Übernehmen") as one step that "Schritt
// zurück" undoes, the disassembly of the RAM ("Aus RAM"), opening and saving
// .asm files, and the line of the instruction at IP. The window shows what it
// holds and forwards the user's events.
#include <string>
#include <vector>

#include "files/file_commands.h"
#include "files/program_text.h"
#include "machine/machine.h"
#include "machine/machine_observer.h"

namespace zk {

class ProgramEditor {
public:
    ProgramEditor(Machine& machine, FileCommands& files, MachineObserver& observer);
    ProgramEditor(const ProgramEditor&) = delete;
    ProgramEditor& operator=(const ProgramEditor&) = delete;

    const std::string& Text() const { return text_; }  // UTF-8
    // The text as the user changed it: modified, and its lines no longer
    // those of the RAM.
    void SetText(std::string utf8);

    // "Übernehmen": the text assembled against the store as it stands. When
    // it assembles, its 256 bytes replace the RAM as one step of the history
    // and true is returned; otherwise the RAM and the history stay as they
    // were and Errors holds every error.
    bool Apply();
    const std::vector<AsmError>& Errors() const { return errors_; }

    // "Aus RAM": the text becomes the disassembly of the RAM with the store's
    // instructions; not modified, since it is no file's.
    void FromRam();

    // Opening replaces the text with the file's, saving writes it (both
    // throw FileError); SaveAs first asks before replacing an existing file
    // and answers whether it saved.
    void Open(const std::string& path);
    bool SaveAs(const std::string& path);
    const std::string& Path() const { return path_; }  // of the last file opened or saved; empty for none
    bool Modified() const { return modified_; }

    // The line (from 1) of the statement that holds the byte at IP, while
    // the text is the one last applied to the RAM or read from it; 0 when
    // there is none.
    int IpLine() const;

private:
    Machine& machine_;
    FileCommands& files_;
    MachineObserver& observer_;
    std::string text_;
    std::string path_;
    bool modified_ = false;
    std::vector<AsmError> errors_;
    std::vector<PlacedLine> lines_;  // where the text's lines stand in the RAM; empty when they do not
};

}  // namespace zk
