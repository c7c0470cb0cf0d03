/*
 * Builds an open and a save dialog on demand and runs them modally, turning the choice into a path
 * in the file system's encoding. Dialog fills a slot once and hands out the same object
 * afterwards; ShowTexts sets the texts that depend on the language, both then and from
 * Retranslate.
 */
#include "app/text_file_dialogs.h"

#include "app/file_dialogs_qt.h"
#include "display/ui_text.h"

namespace {

std::optional<std::string> Chosen(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
}

}  // namespace

TextFileDialogs::TextFileDialogs(QWidget* parent, const char* name, const char* openTitle, const char* saveTitle)
    : parent_(parent), name_(name), openTitle_(openTitle), saveTitle_(saveTitle) {}

TextFileDialogs::~TextFileDialogs() = default;

QFileDialog& TextFileDialogs::Dialog(std::unique_ptr<QFileDialog>& slot, QFileDialog::AcceptMode mode,
                                     const zk::TextFileKind& kind, const std::string& directory) {
    // Once a dialog exists, kind and directory have no effect on it, so its folder stays as the
    // user left it.
    if (slot) return *slot;
    // Kept for Retranslate and shared by both dialogs. It is only a view, so the characters must
    // outlive this object.
    filter_ = kind.filter;
    // A Qt parent deletes its children too, so this object has to go before the parent does, as a
    // member of the parent's class does.
    slot = std::make_unique<QFileDialog>(parent_);
    const std::string name = (mode == QFileDialog::AcceptOpen ? "OpDlg" : "SvDlg") + std::string(name_);
    SetUpFileDialog(*slot, name.c_str(), mode, kind.filter);
    slot->setDefaultSuffix(DefaultSuffix(kind.defaultExt));
    if (!directory.empty()) slot->setDirectory(QFile::decodeName(directory.c_str()));
    ShowTexts(*slot);
    return *slot;
}

std::optional<std::string> TextFileDialogs::Open(const zk::TextFileKind& kind, const std::string& directory) {
    return Chosen(Dialog(open_, QFileDialog::AcceptOpen, kind, directory));
}

std::optional<std::string> TextFileDialogs::Save(const zk::TextFileKind& kind, const std::string& directory,
                                                 const std::string& proposed) {
    QFileDialog& dialog = Dialog(save_, QFileDialog::AcceptSave, kind, directory);
    // Unlike the directory, the proposed name is applied at each call.
    if (!proposed.empty()) dialog.selectFile(QFile::decodeName(proposed.c_str()));
    return Chosen(dialog);
}

void TextFileDialogs::ShowTexts(QFileDialog& dialog) {
    const char* title = dialog.acceptMode() == QFileDialog::AcceptOpen ? openTitle_ : saveTitle_;
    if (title) dialog.setWindowTitle(WindowText(title));
    dialog.setNameFilters(NameFilters(filter_));
}

void TextFileDialogs::Retranslate() {
    // A dialog not yet built is skipped; it gets its texts when it is built.
    for (QFileDialog* dialog : {open_.get(), save_.get()})
        if (dialog) ShowTexts(*dialog);
}
