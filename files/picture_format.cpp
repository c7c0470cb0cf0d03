/*
 * Derives the picture's format from the path picked in the save dialog and hands both to the
 * caller's writer.
 */
#include "files/picture_format.h"

#include <array>

#include "files/file_commands.h"
#include "files/file_dialogs.h"
#include "files/file_extensions.h"

namespace zk {

PictureFormat PictureFormatFor(std::string_view path) {
    static constexpr std::array<std::string_view, 1> svg = {"SVG"};
    return ExtIndex(path, svg) == 0 ? PictureFormat::Svg : PictureFormat::Png;
}

void SavePictureCommand(FileCommands& files, FileDialogs& dialogs, const PictureWriter& write) {
    const auto path = dialogs.SavePicture();
    // The path is tested first, so a cancelled dialog ends here without the overwrite question.
    if (!path || !files.ConfirmOverwrite(*path)) return;
    write(*path, PictureFormatFor(*path));
}

}  // namespace zk
