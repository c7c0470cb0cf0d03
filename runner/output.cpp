/*
 * Remembers the errno of the first failed write or flush; from then on Write and Finish do
 * nothing.
 */
#include "runner/output.h"

#include <cerrno>
#include <csignal>

#include "files/file_error.h"

namespace zk::runner {

void Output::KeepRunningWhenClosed() {
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

void Output::Check(bool ok) {
    if (ok || error_ != 0) return;
    // Never stores 0, which would mean that the output is still open.
    error_ = errno != 0 ? errno : EIO;
}

void Output::Write(std::string_view text) {
    if (!Open()) return;
    // Cleared so that Check cannot pick up an older error.
    errno = 0;
    Check(std::fwrite(text.data(), 1, text.size(), to_) == text.size());
}

void Output::Finish() {
    if (!Open()) return;
    errno = 0;
    Check(std::fflush(to_) == 0 && !std::ferror(to_));
}

bool Output::Closed() const { return error_ == EPIPE; }

std::string Output::Reason() const { return error_ == 0 ? std::string() : SystemReason(error_); }

}  // namespace zk::runner
