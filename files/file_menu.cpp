// The load and save commands of the "&Datei" menu: dialogs and questions, then
// the windowless file commands. File errors end a command and reach the
// window's error handler.
#include "files/file_commands.h"
#include "files/file_dialogs.h"
#include "files/file_extensions.h"
#include "machine/texts.h"

namespace zk {

RamDialogPreset RamDialogPresetFor(bool asmView) {
    // The default extension is the list entry at the view's index (RAD, RAS).
    return asmView ? RamDialogPreset{2, RamExts[1]} : RamDialogPreset{3, RamExts[0]};
}

void FileCommands::MeLoadMpsClick(FileDialogs& dialogs) {
    // Yes saves instead: the load does not follow, the user starts it again.
    if (MpsModified && host_.ask(text::SaveMpsQuestion)) {
        MeSaveMpsClick(dialogs);
        return;
    }
    if (const auto path = dialogs.OpenMps()) LoadMpsFile(*path);
}

void FileCommands::MeSaveMpsClick(FileDialogs& dialogs) {
    const auto path = dialogs.SaveMps();
    if (!path || !ConfirmOverwrite(*path)) return;
    SaveMpsFile(*path);
}

void FileCommands::MeLoadRamClick(FileDialogs& dialogs) {
    if (RamModified && host_.ask(text::SaveRamQuestion)) {
        MeSaveRamClick(dialogs);
        return;
    }
    if (const auto path = dialogs.OpenRam(RamDialogPresetFor(ram_.RamAsmView))) LoadRamFile(*path);
}

void FileCommands::MeSaveRamClick(FileDialogs& dialogs) {
    const auto path = dialogs.SaveRam(RamDialogPresetFor(ram_.RamAsmView));
    if (!path || !ConfirmOverwrite(*path)) return;
    SaveRamFile(*path);
}

}  // namespace zk
