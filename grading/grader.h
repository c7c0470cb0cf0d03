#pragma once
// Grades microprograms with a suite: each readable file is loaded once into a
// machine, and every test runs on a copy of it, on as many threads as asked.
#include <string>
#include <vector>

#include "grading/grade_results.h"
#include "files/mpt_format.h"
#include "grading/suite.h"
#include "machine/machine.h"

namespace zk {

struct Submission {
    std::string path;   // as given on the command line
    Machine machine;    // as start-up leaves it with the file loaded, when it could be read
    std::string error;  // why not
};

// Reads a FILE to grade: a microprogram (.mpd, .mps or .mpt), else the reason why not.
Submission ReadSubmission(const std::string& path);

// The machine as start-up leaves it with a microprogram file loaded, as the
// window loads it; throws the FileError of a file that cannot be read.
Machine LoadedMachine(const std::string& path);
// The same with the rows of a store (the window's, to check an exercise on).
Machine LoadedMachine(const StoreRows& rows);

// jobs: the most tests that run at the same time (at least 1).
GradeResults Grade(const std::string& suitePath, const Suite& suite,
                   const std::vector<Submission>& submissions, unsigned jobs);

}  // namespace zk
