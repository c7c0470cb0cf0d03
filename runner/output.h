#pragma once
// Standard output of zelkotra-run. A reader that goes away (a trace piped to
// head) closes it quietly; any other failure (a full disk) is remembered and
// reported at the end. Either way writing stops, but the run and its saves go
// on: the output is not the only result.
#include <cstdio>
#include <string>
#include <string_view>

namespace zk::runner {

class Output {
public:
    // Standard output must not end the process when its reader goes away:
    // call once before anything is written (ignores SIGPIPE).
    static void KeepRunningWhenClosed();

    explicit Output(std::FILE* to) : to_(to) {}

    // Writes unless the output has failed or closed before.
    void Write(std::string_view text);
    // Flushes what is buffered; call at the end.
    void Finish();

    bool Open() const { return error_ == 0; }
    // The reader went away: the output ends, but that is no failure of the run.
    bool Closed() const;
    // Any other failure, with the system's reason.
    bool Failed() const { return !Open() && !Closed(); }
    std::string Reason() const;

private:
    void Check(bool ok);

    std::FILE* to_;
    int error_ = 0;  // errno of the first failure
};

}  // namespace zk::runner
