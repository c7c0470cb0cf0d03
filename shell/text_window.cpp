/*
 * Tells the listener of changes and mark moves, setting each flag before the call so a read inside
 * it rearms.
 */
#include "shell/text_window.h"

namespace zk {

void TextWindow::Show() {
    visible_ = true;
    if (listener_) listener_->textShown();
}

void TextWindow::Changed() {
    if (!listener_ || changeTold_) return;
    changeTold_ = true;
    listener_->textChanged();
}

void TextWindow::MarkMoved() {
    if (!listener_ || markTold_) return;
    markTold_ = true;
    listener_->markMoved();
}

}  // namespace zk
