/*
 * Provides the file dialogs for microprograms, RAM contents and pictures, each built on first use
 * and then kept. A table gives every dialog its name, mode and filter, and Dialog() adds the
 * suffix and directory. The open and save calls end in Run(), which returns the chosen path in the
 * file system's encoding, or nothing. Directories and language can change at any time: dialogs
 * already built are updated, and later ones pick up the current values when they are built.
 */
#include "app/file_dialogs_qt.h"

#include <QFile>
#include <QLineEdit>

#include "display/text_codec.h"
#include "display/ui_text.h"
#include "files/picture_format.h"

// Turns a list of texts and patterns separated by bars into Qt's form. For example,
// "A|*.x;*.y|B|*.z" becomes "A (*.x *.y)" and "B (*.z)". Only the text is translated. A last text
// without a pattern is dropped, so an empty filter gives an empty list.
QStringList NameFilters(std::string_view filter) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t bar = filter.find('|', start);
        parts.push_back(filter.substr(start, bar == std::string_view::npos ? bar : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    QStringList filters;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = FromCp1252(std::string(parts[i + 1]));
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << CoreText(parts[i]) + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters;
}

// Finds the selected filter's place in the list, or -1. With the details hidden, "A" may be
// reported for "A (*.x)", so a match up to the opening bracket counts too; the first match wins.
qsizetype SelectedFilterIndex(const QFileDialog& dialog) {
    // Hiding the filters' details also hides them in the filter reported.
    const QString selected = dialog.selectedNameFilter();
    const QStringList filters = dialog.nameFilters();
    for (qsizetype i = 0; i < filters.size(); ++i)
        if (filters[i] == selected || filters[i].startsWith(selected + QStringLiteral(" ("))) return i;
    return -1;
}

// AnyFile lets the user type a name that does not exist yet. The dialog returns an existing name
// without asking about overwriting, so any such question is up to the caller.
void SetUpFileDialog(QFileDialog& dialog, const char* name, QFileDialog::AcceptMode mode, std::string_view filter) {
    dialog.setObjectName(QString::fromLatin1(name));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(NameFilters(filter));
}

// Linux names are case-sensitive and the filters' patterns are lower case, so
// the extension a bare name gets is written in lower case.
QString DefaultSuffix(std::string_view ext) { return QString::fromLatin1(ext.data(), ext.size()).toLower(); }

QtFileDialogs::QtFileDialogs(QWidget* parent) : parent_(parent) {}

QtFileDialogs::~QtFileDialogs() = default;

int QtFileDialogs::BuiltCount() const {
    int n = 0;
    for (const auto& dialog : dialogs_) n += dialog != nullptr;
    return n;
}

namespace {

// Selects the setup that a dialog gets in Dialog() beyond its table entry.
enum class Files { Mps, Ram, Picture };
struct Kind {
    const char* name;
    QFileDialog::AcceptMode mode;
    Files files;
    std::string_view filter;
};
// By QtFileDialogs::Which.
constexpr Kind Kinds[] = {{"OpDlgMps", QFileDialog::AcceptOpen, Files::Mps, zk::MpsFilter},
                          {"SvDlgMps", QFileDialog::AcceptSave, Files::Mps, zk::MpsFilter},
                          {"OpDlgRam", QFileDialog::AcceptOpen, Files::Ram, zk::RamFilter},
                          {"SvDlgRam", QFileDialog::AcceptSave, Files::Ram, zk::RamFilter},
                          {"SvDlgBild", QFileDialog::AcceptSave, Files::Picture, zk::PictureFilter}};

}  // namespace

// Returns the dialog, building it on the first call. The assertion keeps the table as long as the
// enumeration that indexes it; their order must agree as well.
QFileDialog& QtFileDialogs::Dialog(Which which) {
    static_assert(std::size(Kinds) == Count);
    auto& slot = dialogs_[which];
    if (slot) return *slot;
    const Kind& kind = Kinds[which];
    // The slot owns the dialog although parent_ is also its Qt parent. This object must therefore
    // be destroyed before parent_, or both would delete the dialog.
    slot = std::make_unique<QFileDialog>(parent_);
    QFileDialog& dialog = *slot;
    SetUpFileDialog(dialog, kind.name, kind.mode, kind.filter);
    switch (kind.files) {
        case Files::Mps:
            dialog.setDefaultSuffix(DefaultSuffix(zk::MpsDefaultExt));
            break;
        case Files::Ram:
            PresetRam(dialog, zk::RamDialogPresetFor(true));  // "RAS" at start
            break;
        case Files::Picture: {
            dialog.setDefaultSuffix(DefaultSuffix(zk::PictureDefaultExt));
            // A bare name gets the extension of the format chosen in the
            // filter, known by its place in the list: its text is translated.
            QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& f) {
                // The exact text is looked up first; the search by prefix covers a filter reported
                // without its details.
                const qsizetype chosen = dialog.nameFilters().indexOf(f);
                const qsizetype index = chosen >= 0 ? chosen : SelectedFilterIndex(dialog);
                const QStringList parts = QString::fromLatin1(zk::PictureFilter.data(), zk::PictureFilter.size()).split(QLatin1Char('|'));
                // Texts and patterns alternate in the untranslated filter, so filter 1 has its
                // pattern in part 3. An unknown filter gives an empty pattern, and whatever is not
                // recognised as SVG gets "png".
                const QString pattern = index >= 0 && 2 * index + 1 < parts.size() ? parts[2 * index + 1] : QString();
                const bool svg = zk::PictureFormatFor(pattern.toStdString()) == zk::PictureFormat::Svg;
                dialog.setDefaultSuffix(svg ? QStringLiteral("svg") : QStringLiteral("png"));
            });
            break;
        }
    }
    // Must come after the slot is filled, because ApplyDirectory() reaches the dialog through it.
    ApplyDirectory(which);
    return dialog;
}

// The directories are stored as well as applied, so that a dialog built later starts in the right
// one.
void QtFileDialogs::SetDirectories(const zk::DialogDirectories& dirs) {
    dirs_ = dirs;
    for (int which = 0; which < Count; ++which)
        if (dialogs_[which]) ApplyDirectory(static_cast<Which>(which));
}

// The dialog must already be built. Until directories have been set, it keeps the toolkit's
// starting directory.
void QtFileDialogs::ApplyDirectory(Which which) {
    if (!dirs_) return;
    // Pictures go beside the microprogram they show.
    const std::string& dir = (which == OpRam || which == SvRam) ? dirs_->ram : dirs_->mps;
    dialogs_[which]->setDirectory(QFile::decodeName(dir.c_str()));
}

// The chosen filter is remembered by its place, read before the list is replaced, because its old
// text cannot be found among the new translations. Dialogs not yet built need nothing here: they
// get their filters in the current language when built.
void QtFileDialogs::Retranslate() {
    for (int which = 0; which < Count; ++which) {
        QFileDialog* dialog = dialogs_[which].get();
        if (!dialog) continue;
        const qsizetype chosen = SelectedFilterIndex(*dialog);
        const QStringList filters = NameFilters(Kinds[which].filter);
        dialog->setNameFilters(filters);
        if (chosen >= 0 && chosen < filters.size()) dialog->selectNameFilter(filters[chosen]);
    }
}

std::optional<std::string> QtFileDialogs::OpenMps() { return Run(OpDlgMps()); }
std::optional<std::string> QtFileDialogs::SaveMps() { return Run(SvDlgMps()); }
std::optional<std::string> QtFileDialogs::SavePicture() { return Run(SvDlgBild()); }

// The preset is applied before every run, so a filter selected the last time does not carry over
// when the preset names a valid one.
std::optional<std::string> QtFileDialogs::OpenRam(const zk::RamDialogPreset& preset) {
    PresetRam(OpDlgRam(), preset);
    return Run(OpDlgRam());
}

std::optional<std::string> QtFileDialogs::SaveRam(const zk::RamDialogPreset& preset) {
    PresetRam(SvDlgRam(), preset);
    return Run(SvDlgRam());
}

// The preset counts filters from 1, so index 1 selects filters[0]. An index outside the list
// leaves the selection as it is, but the suffix is still set.
void QtFileDialogs::PresetRam(QFileDialog& dialog, const zk::RamDialogPreset& preset) {
    const QStringList filters = dialog.nameFilters();
    if (preset.filterIndex >= 1 && preset.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[preset.filterIndex - 1]);
    dialog.setDefaultSuffix(DefaultSuffix(preset.defaultExt));
}

// Blocks until the dialog is closed. Cancelling and an empty selection both give nullopt, so
// callers have one case for "no file".
std::optional<std::string> QtFileDialogs::Run(QFileDialog& dialog) {
    // A fresh name each time: the dialog does not offer the last one again.
    // selectFile() passes over an empty name, so the name field of the
    // toolkit's own dialog, known only by its object name, is cleared.
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->clear();
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
    // The counterpart of decodeName() in ApplyDirectory(): paths enter and leave as bytes in the
    // file system's encoding.
    return QFile::encodeName(files.front()).toStdString();
}
