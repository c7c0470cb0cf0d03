#pragma once
// The three forms of a grading's results: a table for people, and CSV and
// JSON with every expected and actual value for scripts and spreadsheets.
#include <string>

#include "grading/grade_results.h"

namespace zk::runner {

// One row per FILE and one column per test, "pass" or the first failed check
// in short form; the tests passed per FILE; a summary line.
std::string GradeTable(const GradeResults& results);

// One line per check: file,test,check,expected,actual,result.
std::string GradeCsv(const GradeResults& results);

// One object with the suite, the test names, every file with its tests and
// checks, and the summary.
std::string GradeJson(const GradeResults& results);

}  // namespace zk::runner
