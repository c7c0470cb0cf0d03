#pragma once
// The four file dialogs of the "&Datei" menu on Qt's file dialog: the
// filters, default extensions, presets and initial folders of each.
#include <QFileDialog>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_dialogs.h"
#include "machine/start_settings.h"

// "description|pattern|description|pattern" as Qt name filters; the dialogs
// show the descriptions only.
QStringList NameFilters(std::string_view filter);

class QtFileDialogs : public zk::FileDialogs {
public:
    explicit QtFileDialogs(QWidget* parent);

    // Where each pair of dialogs opens (start-up sets them once).
    void SetDirectories(const zk::DialogDirectories& dirs);

    std::optional<std::string> OpenMps() override;
    std::optional<std::string> SaveMps() override;
    std::optional<std::string> OpenRam(const zk::RamDialogPreset& preset) override;
    std::optional<std::string> SaveRam(const zk::RamDialogPreset& preset) override;

    QFileDialog OpDlgMps;
    QFileDialog SvDlgMps;
    QFileDialog OpDlgRam;
    QFileDialog SvDlgRam;

private:
    static std::optional<std::string> Run(QFileDialog& dialog);
    static void PresetRam(QFileDialog& dialog, const zk::RamDialogPreset& preset);
};
