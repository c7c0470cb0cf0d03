#pragma once
// The window's standard open and save dialogs as the file menu uses them.
#include <optional>
#include <string>
#include <string_view>

namespace zk {

// Description and pattern pairs separated by "|"; filter indexes count the
// pairs from 1.
inline constexpr std::string_view MpsFilter =
    "MPS -Daten(.mpd) -Quorv(.mps)|*.mpd;*.mps|MPS als Daten zum Druck (*.mpd)|*.mpd|"
    "MPS im Quorv-Format (*.mps)|*.mps";
inline constexpr std::string_view RamFilter =
    "Assem(.ras) Daten(.rad); Quorv(.ram); Brelt(.erm)|*.ras;*.rad;*.ram;*.erm|"
    "RAM als AssemblerTxt (*.ras)|*.ras|RAM als DatenByteTxt (*.rad)|*.rad|"
    "RAM im Quorv-Format-32 (*-ram)|*.ram|RAM im Brelt-Format-256 (*-erm)|*.erm";
inline constexpr std::string_view MpsDefaultExt = "MPD";

// What a RAM dialog shows first: the entry and default extension of the view
// shown (2 and "RAS" for the assembler view, 3 and "RAD" for the data view).
struct RamDialogPreset {
    int filterIndex = 3;
    std::string_view defaultExt = "RAD";
    bool operator==(const RamDialogPreset&) const = default;
};
RamDialogPreset RamDialogPresetFor(bool asmView);

// Each call shows its dialog and returns the chosen path, or nothing when the
// user cancels. A bare name gets the default extension from the dialog. The
// dialogs neither warn about overwriting nor insist that the file exists; the
// microprogram dialogs start on filter 1 and keep the one last chosen.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual std::optional<std::string> OpenMps() = 0;  // OpDlgMps
    virtual std::optional<std::string> SaveMps() = 0;  // SvDlgMps
    virtual std::optional<std::string> OpenRam(const RamDialogPreset& preset) = 0;  // OpDlgRam
    virtual std::optional<std::string> SaveRam(const RamDialogPreset& preset) = 0;  // SvDlgRam
    virtual std::optional<std::string> SavePicture() = 0;  // SvDlgBild
};

}  // namespace zk
