#pragma once
// The file dialogs of the "&Datei" menu on Qt's file dialog: the filters,
// default extensions, presets and initial folders of each.
#include <QFileDialog>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_dialogs.h"
#include "shell/start_settings.h"

// "description|pattern|description|pattern" as Qt name filters, the
// descriptions in the language shown; the dialogs show the descriptions only.
QStringList NameFilters(std::string_view filter);

// The number of the filter chosen in the dialog (from 0), or -1.
qsizetype SelectedFilterIndex(const QFileDialog& dialog);

// The standard dialog with the platform's defaults, except that it neither
// warns about overwriting (the command asks) nor insists that the file exists.
void SetUpFileDialog(QFileDialog& dialog, const char* name, QFileDialog::AcceptMode mode, std::string_view filter);

// The extension a bare name gets, as the dialog wants it.
QString DefaultSuffix(std::string_view ext);

// Each dialog is built the first time it is needed: building them all (and
// with them the file system model) would slow the window's start-up. Once
// built, a dialog keeps the filter and folder last chosen in it.
class QtFileDialogs : public zk::FileDialogs {
public:
    explicit QtFileDialogs(QWidget* parent);
    ~QtFileDialogs() override;

    // Where each pair of dialogs opens (start-up sets them once).
    void SetDirectories(const zk::DialogDirectories& dirs);
    // The filters of the dialogs built so far in the language now installed;
    // each keeps the filter chosen.
    void Retranslate();

    std::optional<std::string> OpenMps() override;
    std::optional<std::string> SaveMps() override;
    std::optional<std::string> OpenRam(const zk::RamDialogPreset& preset) override;
    std::optional<std::string> SaveRam(const zk::RamDialogPreset& preset) override;
    std::optional<std::string> SavePicture() override;

    QFileDialog& OpDlgMps() { return Dialog(OpMps); }
    QFileDialog& SvDlgMps() { return Dialog(SvMps); }
    QFileDialog& OpDlgRam() { return Dialog(OpRam); }
    QFileDialog& SvDlgRam() { return Dialog(SvRam); }
    QFileDialog& SvDlgBild() { return Dialog(SvBild); }
    // How many of them have been built so far.
    int BuiltCount() const;

private:
    enum Which { OpMps, SvMps, OpRam, SvRam, SvBild, Count };
    QFileDialog& Dialog(Which which);
    void ApplyDirectory(Which which);
    static std::optional<std::string> Run(QFileDialog& dialog);
    static void PresetRam(QFileDialog& dialog, const zk::RamDialogPreset& preset);

    QWidget* parent_;
    std::optional<zk::DialogDirectories> dirs_;
    std::array<std::unique_ptr<QFileDialog>, Count> dialogs_;
};
