#pragma once
// Pictures of the data path for worksheets: the formats, the save dialog's
// filter and the "&Bild speichern..." command. The window renders the
// picture; the core chooses the file and the format and asks before
// overwriting, as every save does.
#include <functional>
#include <string>
#include <string_view>

namespace zk {

class FileDialogs;
class FileCommands;

enum class PictureFormat { Png, Svg };

inline constexpr std::string_view PictureFilter = "PNG-Bild (*.png)|*.png|SVG-Grafik (*.svg)|*.svg";
inline constexpr std::string_view PictureDefaultExt = "PNG";

// SVG for a name ending in ".svg" in any letter case, PNG for every other.
PictureFormat PictureFormatFor(std::string_view path);

// Writes the picture in the format to the path; a failure throws FileError
// and leaves no partial file.
using PictureWriter = std::function<void(const std::string& path, PictureFormat format)>;

// The command: the dialog, the overwrite question, then the writer.
void SavePictureCommand(FileCommands& files, FileDialogs& dialogs, const PictureWriter& write);

}  // namespace zk
