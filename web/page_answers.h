#pragma once
// The page's questions and file dialogs. A page cannot wait inside a call
// for the user's answer, so a command that asks runs again once the answer
// is there: each run is given the answers so far, in order; the first
// question or dialog without an answer is kept as the one to show, and it
// and every later one answer No or Cancel, which change nothing. The page
// shows the kept one, adds the user's answer and runs the command anew.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "files/file_dialogs.h"
#include "machine/shown_text.h"
#include "shell/text_window.h"

namespace web {

// What the page is to show: a question ("ask", text) or a dialog ("openMps",
// "saveMps", "openRam", "saveRam", "savePicture", and the text windows'
// "openText", "saveText") with the filter's entry and default extension.
struct PendingAsk {
    std::string kind;
    zk::ShownText text;        // the question
    int filterIndex = 1;       // dialogs: the filter entry shown first (from 1)
    std::string defaultExt;    // dialogs: given to a bare name
};

class PageAnswers : public zk::FileDialogs, public zk::TextDialogs {
public:
    // A new run of a command with the answers given so far: "yes" or "no"
    // for a question, a path or "" (cancelled) for a dialog.
    void Start(std::vector<std::string> answers);
    const std::optional<PendingAsk>& Pending() const { return pending_; }

    bool Ask(const zk::ShownText& text);
    std::optional<std::string> OpenMps() override { return Dialog({"openMps", {}, 1, "MPD"}); }
    std::optional<std::string> SaveMps() override { return Dialog({"saveMps", {}, 1, "MPD"}); }
    std::optional<std::string> OpenRam(const zk::RamDialogPreset& preset) override;
    std::optional<std::string> SaveRam(const zk::RamDialogPreset& preset) override;
    std::optional<std::string> SavePicture() override { return Dialog({"savePicture", {}, 1, "PNG"}); }
    std::optional<std::string> OpenText(const zk::TextFileKind& kind) override {
        return Dialog({"openText", {}, 1, std::string(kind.defaultExt)});
    }
    std::optional<std::string> SaveText(const zk::TextFileKind& kind) override {
        return Dialog({"saveText", {}, 1, std::string(kind.defaultExt)});
    }

private:
    // The next answer, or nothing when this one is to be shown first.
    std::optional<std::string> Next(const PendingAsk& ask);
    std::optional<std::string> Dialog(const PendingAsk& ask);

    std::vector<std::string> answers_;
    std::size_t next_ = 0;
    std::optional<PendingAsk> pending_;
};

}  // namespace web
