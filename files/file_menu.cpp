// The load and save commands of the "&Datei" menu: dialogs and questions, then
// the windowless file commands. File errors end a command and reach the
// window's error handler.
#include "files/file_dialogs.h"
#include "files/file_extensions.h"
#include "machine/simulator.h"
#include "machine/texts.h"

namespace zk {

RamDialogPreset RamDialogPresetFor(bool asmView) {
    // The default extension is the list entry at the view's index (RAD, RAS).
    return asmView ? RamDialogPreset{2, RamExts[1]} : RamDialogPreset{3, RamExts[0]};
}

void Simulator::MeLoadMpsClick(FileDialogs& dialogs) {
    // Yes saves instead: the load does not follow, the user starts it again.
    if (MpsModified && host_.ask(text::SaveMpsQuestion)) {
        MeSaveMpsClick(dialogs);
        return;
    }
    if (const auto path = dialogs.OpenMps()) LoadMpsFile(*path);
}

void Simulator::MeSaveMpsClick(FileDialogs& dialogs) {
    const auto path = dialogs.SaveMps();
    if (!path || !ConfirmOverwrite(*path)) return;
    SaveMpsFile(*path);
}

void Simulator::MeLoadRamClick(FileDialogs& dialogs) {
    if (RamModified && host_.ask(text::SaveRamQuestion)) {
        MeSaveRamClick(dialogs);
        return;
    }
    if (const auto path = dialogs.OpenRam(RamDialogPresetFor(RamAsmView))) LoadRamFile(*path);
}

void Simulator::MeSaveRamClick(FileDialogs& dialogs) {
    const auto path = dialogs.SaveRam(RamDialogPresetFor(RamAsmView));
    if (!path || !ConfirmOverwrite(*path)) return;
    SaveRamFile(*path);
}

}  // namespace zk
