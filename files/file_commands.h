#pragma once
// The file commands of the "&Datei" menu and what they keep: the names of the
// last microprogram and RAM file loaded or saved, the modified flags that
// make a load ask first, and the window caption that shows the names. The
// formats themselves are pure functions (files/store_image.h, ram_image.h,
// mpt_format.h); these commands hand them the parts' state and apply what
// they read (mps_files.cpp, ram_files.cpp). File errors are thrown as
// FileError, naming the file.
#include <array>
#include <string>
#include <vector>

#include "editors/ram_editor.h"
#include "editors/store_editor.h"
#include "files/byte_source.h"
#include "files/file_dialogs.h"
#include "files/program_text.h"
#include "files/ram_image.h"
#include "files/store_image.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "machine/restored_state.h"
#include "machine/run_control.h"
#include "machine/texts.h"

namespace zk {

// What the file commands tell the parts beside them.
class FileEvents {
public:
    virtual ~FileEvents() = default;
    // A load changed the machine: there is no stepping back before it.
    virtual void fileLoaded() {}
};

class FileCommands final : public RestoreListener {
public:
    // A load clears the breakpoints of run that belonged to what was there
    // and tells events that the history starts anew.
    FileCommands(Machine& machine, StoreEditor& store, RamEditor& ram, RunControl& run, FileEvents& events,
                 Host& host);
    FileCommands(const FileCommands&) = delete;
    FileCommands& operator=(const FileCommands&) = delete;

    std::string MpsFileName;
    std::string RamFileName;
    bool MpsModified = false;
    bool RamModified = false;
    ShownText Caption = text::WindowCaption;  // the window caption
    // The RAM as the last RAM file loaded or saved left it (a restart goes
    // back to it); cleared while there was none.
    std::array<std::uint8_t, 256> RamFileBytes{};

    // ---- The "&Datei" menu's load and save commands; the window's dialogs do the asking ----
    void MeLoadMpsClick(FileDialogs& dialogs);
    void MeSaveMpsClick(FileDialogs& dialogs);
    void MeLoadRamClick(FileDialogs& dialogs);
    void MeSaveRamClick(FileDialogs& dialogs);

    // ---- Loading and saving by name: format by extension, then name, caption, flag ----
    void LoadMpsFile(const std::string& path);
    void LoadRamFile(const std::string& path);
    void SaveMpsFile(const std::string& path);
    void SaveRamFile(const std::string& path);
    // A program text (.asm) assembled against the store as it stands, loaded
    // as a RAM file is; a ProgramTextError, and the RAM unchanged, when it
    // does not assemble (files/program_file.cpp). The text read goes to text.
    Assembly LoadProgramTextFile(const std::string& path, std::string* text = nullptr);
    void UpdateTitle();
    // After a step back: the modified flags as they were, and the caption.
    void stateRestored(const RestoredState& state) override;
    // True when no file of that name exists or the user agrees to replace it.
    bool ConfirmOverwrite(const std::string& path);

    // ---- The formats. Each reader also takes its bytes from a ByteSource (a
    // file or memory), and each writer gives the file's bytes before they are
    // written. ----
    // The store and its labels as the microprogram formats take them.
    StoreImage CurrentStoreImage() const;
    std::vector<std::string> GetMpsList() const;
    std::string MpsTxtBytes() const;
    void SaveMpsTxt(const std::string& path);
    void LoadMpsTxt(const std::string& path);
    void LoadMpsTxt(ByteSource& source);
    std::string MpsBinBytes() const;
    void SaveMpsBin(const std::string& path);
    void LoadMpsBin(const std::string& path);
    void LoadMpsBin(ByteSource& source);
    // The microprogram as text (.mpt). A text that is no microprogram throws
    // MptFileError and leaves the store as it was.
    std::string MptTextBytes() const;
    void SaveMptFile(const std::string& path);
    void LoadMptFile(const std::string& path);
    void LoadMpt(ByteSource& source);
    // Every row of the store replaced.
    void ApplyStoreRows(const StoreRows& rows);
    // Load and save the text whatever the file's name, as LoadMpsFile and
    // SaveMpsFile do (name, caption, modified flag, history, breakpoints).
    void LoadMptFileAs(const std::string& path);
    void SaveMptFileAs(const std::string& path);
    std::vector<std::string> GetRamList(int view);
    std::string RamTxtBytes(int view);  // switches to the view, as GetRamList does
    void SaveRamTxt(const std::string& path, int view);
    void LoadRamTxt(const std::string& path, int view);
    void LoadRamTxt(ByteSource& source, int view);
    std::string RamBinBytes(bool shortImage) const;
    void SaveRamBin(const std::string& path, bool shortImage);
    void LoadRamBin(const std::string& path);
    void LoadRamBin(ByteSource& source);

private:
    // After a successful load or save: the name without directory, the caption
    // and the modified flag.
    void RecordFile(std::string& fileName, bool& modified, const std::string& path);
    // After a microprogram was loaded: the breakpoints of rows go, then as RecordFile.
    void MpsFileLoaded(const std::string& path);
    // A load: the history starts anew once the load changed the machine.
    template <class Load>
    void LoadStartingHistory(Load load);
    // The store read in a format and applied.
    void LoadStore(const std::string& path, StoreFormat format);
    void LoadStore(ByteSource& source, StoreFormat format);
    // A read applied to the store: the labels, the rows the file gave, then
    // its error, if any. A record file's gates change no modified flag.
    void ApplyStoreRead(const StoreRead& read, bool records);
    void ApplyRows(const StoreRows& rows, int count, bool records);
    // A listing read into the cleared RAM of the view, then its error, if any.
    void ApplyRamListing(ByteSource& source, int view);

    Machine& machine_;
    StoreEditor& store_;
    RamEditor& ram_;
    RunControl& run_;
    FileEvents& events_;
    Host& host_;
};

}  // namespace zk
