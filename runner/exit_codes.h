#pragma once
// The exit codes of zelkotra-run.
namespace zk::runner {

constexpr int ExitDone = 0;
constexpr int ExitFile = 1;    // a file could not be read or written, or stdout failed
constexpr int ExitUsage = 2;   // a bad command line, or a bad suite when grading
constexpr int ExitLimit = 3;   // the cycle bound of --max-cycles was reached
constexpr int ExitFailed = 4;  // grading: a test failed
constexpr int ExitBreak = 5;   // the last press stopped at a breakpoint

}  // namespace zk::runner
