/*
 * Keeps one text in step with the store through two flags. stale_ has the next Text() rebuild it
 * from the store, and ownEdits_ holds that rebuild back while the text is the user's. Edit sets
 * both by comparing with the store's bytes, Apply writes the parsed rows and hands the text back
 * to the store, and store changes only mark it stale, so a burst of them costs one rebuild.
 */
#include "shell/store_text.h"

#include "files/input_file.h"
#include "machine/hex.h"
#include "machine/texts.h"

namespace zk {

StoreText::StoreText(Machine& machine, StoreEditor& store, FileCommands& files, HistoryPoints& history,
                     Host& host)
    : TextWindow(history), machine_(machine), store_(store), files_(files), host_(host) {}

const std::string& StoreText::Text() {
    if (stale_ && !ownEdits_) {
        text_ = StoreBytes();
        stale_ = false;
    }
    ChangeRead();
    return text_;
}

void StoreText::Edit(std::string utf8) {
    text_ = std::move(utf8);
    stale_ = false;
    ownEdits_ = text_ != StoreBytes();
    if (!ownEdits_) errorsShown_ = false;
    errors_ = errorsShown_ ? MptErrors(text_) : std::vector<MptError>{};
}

bool StoreText::Apply() {
    const std::string& text = Text();
    errors_ = MptErrors(text);
    errorsShown_ = !errors_.empty();
    if (errorsShown_) {
        Changed();
        return false;
    }
    const MptRead read = ReadMpt(text);
    // Rows equal to the store's take no history point, so a text differing only in form adds no
    // empty step back.
    if (!(read.rows == machine_.Mps)) AsOneStep([&] { files_.ApplyStoreRows(read.rows); });
    ownEdits_ = false;
    // The next read replaces the user's spelling with the store's own form.
    stale_ = true;
    Changed();
    return true;
}

const char* StoreText::State() const {
    if (!errors_.empty()) return text::StoreTextNotApplied;
    return ownEdits_ ? text::StoreTextOwnEdits : text::StoreTextAsStore;
}

int StoreText::MarkedLine() {
    MarkRead();
    // Grid rows count from 1: grid row 11 is store row 10, found at the line starting "0A ".
    const int row = store_.GrMps.Current.row - 1;
    if (row < 0 || row > 255) return -1;
    const std::string& text = Text();
    int line = 0;
    for (std::size_t start = 0; start < text.size(); ++line) {
        const std::size_t end = text.find('\n', start);
        // On a last line without a newline end is npos, and substr cuts the length to what is
        // left.
        const std::string_view l = std::string_view(text).substr(start, end - start);
        // A row line: two hex digits and a blank.
        if (l.size() > 2 && l[2] == ' ' && IsHexNumber(l.substr(0, 2)) && HexToByte(l.substr(0, 2)) == row)
            return line;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return -1;
}

void StoreText::Open(TextDialogs& dialogs) {
    // Yes saves instead, as the store's load command does.
    if (files_.MpsModified && host_.ask(text::SaveMpsQuestion)) {
        Save(dialogs);
        return;
    }
    if (const auto path = dialogs.OpenText(MptFile)) OpenFile(*path);
}

void StoreText::OpenFile(const std::string& path) {
    std::string bytes;
    {
        InputFile file(path);
        for (std::string_view chunk = file.Chunk(); !chunk.empty(); chunk = file.Chunk()) bytes.append(chunk);
    }
    if (!MptErrors(bytes).empty()) {
        // Kept for mending: the store stays as it is.
        Edit(std::move(bytes));
        // Set after Edit, which may have cleared both flags.
        ownEdits_ = true;
        errorsShown_ = true;
        errors_ = MptErrors(text_);
        Changed();
        return;
    }
    files_.LoadMptFileAs(path);
    ownEdits_ = false;
    errorsShown_ = false;
    errors_.clear();
    stale_ = true;
    Changed();
}

void StoreText::Save(TextDialogs& dialogs) {
    const auto path = dialogs.SaveText(MptFile);
    if (!path || !files_.ConfirmOverwrite(*path)) return;
    // Applied only after both dialogs, so cancelling leaves store and text untouched.
    if (ownEdits_ && !Apply()) return;
    files_.SaveMptFileAs(*path);
}

void StoreText::StoreChanged() {
    if (ownEdits_) return;
    stale_ = true;
    Changed();
}

void StoreText::CurrentRowMoved() { MarkMoved(); }

}  // namespace zk
