#pragma once
// The window "Programm als Text" without its widgets: the program text being
// edited, applying it to the RAM ("Übernehmen") as one step that "Schritt
// zurück" undoes, the disassembly of the RAM ("Aus RAM"), opening and saving
// .asm files, the state the window shows, and the line of the instruction at
// IP. The widget only draws this state and forwards its events.
#include <string>
#include <vector>

#include "files/file_commands.h"
#include "files/program_text.h"
#include "machine/machine.h"
#include "machine/history_points.h"
#include "shell/text_window.h"

namespace zk {

// Texts of the window that the core shows (Windows-1252).
namespace text {
inline constexpr const char* ProgramTextCaption = "Programm als Text";
inline constexpr const char* ProgramApplied = "Ins RAM \xFC" "bernommen.";
inline constexpr const char* ProgramNotApplied = "Nichts \xFC" "bernommen: das Programm hat Fehler.";
inline constexpr const char* ProgramFromRam = "Aus dem RAM gelesen.";
}  // namespace text

class ProgramText : public TextWindow {
public:
    // Changes are announced to history as changes by hand; the question
    // before a file is replaced goes through files.
    ProgramText(Machine& machine, FileCommands& files, HistoryPoints& history);

    // ---- The text, UTF-8 ----
    const std::string& Text() override;
    // Every change of the text by the user: modified, and its lines no
    // longer those of the RAM.
    void Edit(std::string utf8) override;

    // "Übernehmen": the text assembled against the store as it stands. When
    // it assembles, its 256 bytes replace the RAM as one step of the history
    // and true is returned; otherwise the RAM and the history stay as they
    // were and Errors holds every error.
    bool Apply() override;
    const std::vector<AsmError>& Errors() const { return errors_; }
    // What the last command gave (one of the texts above, or "").
    const char* State() const { return state_; }

    // "Aus RAM": the text becomes the disassembly of the RAM with the store's
    // instructions; not modified, since it is no file's.
    void FromRam();

    // ---- Files (FileError when one cannot be read or written) ----
    // Opening replaces the text with the file's and applies nothing.
    void Open(TextDialogs& dialogs);
    void OpenFile(const std::string& path);
    // Saving writes the text; SaveAs first asks before replacing an existing
    // file and answers whether it saved.
    bool Save(TextDialogs& dialogs);
    bool SaveAs(const std::string& path);
    const std::string& Path() const { return path_; }  // of the last file opened or saved; empty for none
    bool Modified() const { return modified_; }

    // The line (from 1) of the statement that holds the byte at IP, while
    // the text is the one last applied to the RAM or read from it; 0 when
    // there is none.
    int IpLine();

    // ---- Following the machine (the core calls this) ----
    // IP was shown anew: the window hears of it when its line is another.
    void IpShown();

private:
    int LineAtIp() const { return LineAt(lines_, machine_.Regs[IP]); }
    // Text, errors and state as a command left them.
    void Done(const char* state);

    Machine& machine_;
    FileCommands& files_;
    std::string text_;
    std::string path_;
    bool modified_ = false;
    const char* state_ = "";
    std::vector<AsmError> errors_;
    std::vector<PlacedLine> lines_;  // where the text's lines stand in the RAM; empty when they do not
    int ipLineRead_ = 0;             // the line at IP the window read last
};

}  // namespace zk
