#pragma once
// Grades microprograms with a suite: every test of every readable file runs
// on its own core, on as many threads as asked.
#include <string>
#include <vector>

#include "runner/grade_results.h"
#include "runner/suite.h"

namespace zk::runner {

struct Submission {
    std::string path;   // as given on the command line
    std::string image;  // MicroprogramImage of the file; empty when it could not be read
    std::string error;  // why not
};

// Reads a FILE to grade: a microprogram (.mpd, .mps or .mpt), else the reason why not.
Submission ReadSubmission(const std::string& path);

// jobs: the most tests that run at the same time (at least 1).
GradeResults Grade(const std::string& suitePath, const Suite& suite,
                   const std::vector<Submission>& submissions, unsigned jobs);

}  // namespace zk::runner
