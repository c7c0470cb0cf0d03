/*
 * Replays a list of given answers to a command's questions in order and records the first question
 * the list does not cover; Ask and the dialogs all go through Next, and Start begins each run.
 */
#include "web/page_answers.h"

namespace web {

void PageAnswers::Start(std::vector<std::string> answers) {
    answers_ = std::move(answers);
    next_ = 0;
    pending_.reset();
}

std::optional<std::string> PageAnswers::Next(const PendingAsk& ask) {
    // Once a question is pending, later ones get no answer either, and the kept one is not
    // overwritten.
    if (pending_) return std::nullopt;
    if (next_ < answers_.size()) return answers_[next_++];
    pending_ = ask;
    return std::nullopt;
}

bool PageAnswers::Ask(const zk::ShownText& text) {
    const auto answer = Next({"ask", text, 1, {}});
    return answer && *answer == "yes";
}

std::optional<std::string> PageAnswers::Dialog(const PendingAsk& ask) {
    auto answer = Next(ask);
    if (!answer || answer->empty()) return std::nullopt;
    return answer;
}

std::optional<std::string> PageAnswers::OpenRam(const zk::RamDialogPreset& preset) {
    return Dialog({"openRam", {}, preset.filterIndex, std::string(preset.defaultExt)});
}

std::optional<std::string> PageAnswers::SaveRam(const zk::RamDialogPreset& preset) {
    return Dialog({"saveRam", {}, preset.filterIndex, std::string(preset.defaultExt)});
}

}  // namespace web
