#pragma once
// The file dialogs of a text window: one to open and one to save, built when
// first used and kept, so that each remembers its folder. The core asks
// before a file is replaced.
#include <QFileDialog>
#include <memory>
#include <optional>
#include <string>

#include "shell/text_window.h"

class TextFileDialogs {
public:
    // name ends the dialogs' object names ("Mpt": OpDlgMpt, SvDlgMpt); the
    // titles are window texts, or null for the platform's own.
    TextFileDialogs(QWidget* parent, const char* name, const char* openTitle, const char* saveTitle);
    ~TextFileDialogs();

    // The path chosen, or nothing when cancelled. directory: where a dialog
    // opens the first time; proposed: the file the save dialog names first.
    std::optional<std::string> Open(const zk::TextFileKind& kind, const std::string& directory);
    std::optional<std::string> Save(const zk::TextFileKind& kind, const std::string& directory,
                                    const std::string& proposed);
    // Titles and filters in the language now installed.
    void Retranslate();

private:
    QFileDialog& Dialog(std::unique_ptr<QFileDialog>& slot, QFileDialog::AcceptMode mode,
                        const zk::TextFileKind& kind, const std::string& directory);
    void ShowTexts(QFileDialog& dialog);

    QWidget* parent_;
    const char* name_;
    const char* openTitle_;
    const char* saveTitle_;
    std::string_view filter_;
    std::unique_ptr<QFileDialog> open_;
    std::unique_ptr<QFileDialog> save_;
};
