#pragma once
// The window "Mikroprogramm als Text" without its widgets: the whole store as
// .mpt text (files/mpt_format.h). The text follows every change of the store
// while the user has not changed it; the user's text is applied as one step
// of the history ("Übernehmen"), or its errors are shown and nothing is
// applied; .mpt files are opened and saved from here. The widget only draws
// this state and forwards its events.
#include <string>
#include <vector>

#include "editors/store_editor.h"
#include "files/file_commands.h"
#include "files/mpt_format.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "machine/history_points.h"
#include "machine/restored_state.h"
#include "shell/text_window.h"

namespace zk {

// Texts of the window that the core shows (Windows-1252).
namespace text {
inline constexpr const char* StoreTextCaption = "Mikroprogramm als Text";
inline constexpr const char* StoreTextAsStore = "Wie im MPS";
inline constexpr const char* StoreTextOwnEdits = "Ge\xE4" "ndert, nicht \xFC" "bernommen";
inline constexpr const char* StoreTextNotApplied = "Fehler: nichts \xFC" "bernommen";
}  // namespace text

class StoreText final : public TextWindow, public RestoreListener {
public:
    // Changes are announced to history as changes by hand; the questions go
    // to host.
    StoreText(Machine& machine, StoreEditor& store, FileCommands& files, HistoryPoints& history, Host& host);

    // ---- The text, UTF-8 with LF ----
    const std::string& Text() override;
    bool OwnEdits() const { return ownEdits_; }
    // Every change of the text by the user. A text equal to the store's own
    // follows the store again.
    void Edit(std::string utf8) override;
    // "Übernehmen": the text's rows into the store as one step of the history,
    // then the text follows the store. With errors nothing changes: they are
    // kept in Errors(), and every further edit checks the text again.
    bool Apply() override;
    // After a step back: restored rows make the text anew; the mark follows
    // the current row.
    void stateRestored(const RestoredState& state) override {
        if (state.parts.rows.any()) StoreChanged();
        CurrentRowMoved();
    }
    const std::vector<MptError>& Errors() const { return errors_; }
    // Whether the text is the store's, the user's, or has errors (one of
    // the texts above).
    const char* State() const;
    // The line (from 0) of the store grid's current row, or -1. It moves
    // with the current row.
    int MarkedLine();

    // ---- Files ----
    // A load of an .mpt file, as the store's load command: after the question
    // whether to save first. A file that is no microprogram is shown as the
    // user's text with its errors and changes nothing else. Other file errors
    // are thrown as FileError.
    void Open(TextDialogs& dialogs);
    void OpenFile(const std::string& path);
    // The user's text applied first (nothing is saved when it has errors),
    // then the store saved as .mpt whatever the name.
    void Save(TextDialogs& dialogs);

    // ---- Following the store (the core calls these) ----
    void StoreChanged();
    void CurrentRowMoved();

private:
    std::string StoreBytes() const { return MptBytes(machine_.Mps); }

    Machine& machine_;
    StoreEditor& store_;
    FileCommands& files_;
    Host& host_;

    std::string text_;
    bool stale_ = true;         // the store changed since text_ was made from it
    bool ownEdits_ = false;     // text_ is the user's
    bool errorsShown_ = false;  // an apply failed: edits are checked as they come
    std::vector<MptError> errors_;
};

}  // namespace zk
