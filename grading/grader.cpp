#include "grading/grader.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

#include "files/file_error.h"
#include "files/file_extensions.h"
#include "files/input_file.h"
#include "files/store_image.h"
#include "grading/file_messages.h"
#include "grading/test_bench.h"
#include "grading/printable.h"
#include "grading/test_run.h"

namespace zk {

Submission ReadSubmission(const std::string& path) {
    Submission s{path, {}, {}};
    if (ExtIndex(path, MpsExts) < 0 && ExtIndex(path, MptExts) < 0) {
        s.error = "not a microprogram file (.mpd, .mps or .mpt)";
        return s;
    }
    try {
        s.machine = LoadedMachine(path);
    } catch (const FileError& e) {
        s.error = FileMessage(e);
    } catch (const std::exception& e) {
        s.error = std::string("error: ") + e.what();
    }
    return s;
}

Machine LoadedMachine(const std::string& path) {
    const StoreFormat format = StoreFormatOf(path);
    InputFile file(path);
    // The rows a listing does not hold stay as start-up cleared them.
    const StoreRead read = ReadStore(file, format, StoreImage{});
    if (read.error) std::rethrow_exception(read.error);
    return LoadedMachine(read.image.rows);
}

Machine LoadedMachine(const StoreRows& rows) {
    Machine machine = StartedMachine();
    machine.Mps = rows;
    return machine;
}

GradeResults Grade(const std::string& suitePath, const Suite& suite,
                   const std::vector<Submission>& submissions, unsigned jobs) {
    GradeResults results;
    results.suitePath = Printable(suitePath);
    for (const SuiteTest& t : suite.tests) results.testNames.push_back(t.name);

    // One slot per test of every readable file; the workers take the next
    // free index, so each slot is written by one thread only.
    struct Task {
        const Submission* submission;
        const SuiteTest* test;
        TestResult* result;
    };
    std::vector<Task> tasks;
    results.files.reserve(submissions.size());
    for (const Submission& s : submissions) {
        FileResult& f = results.files.emplace_back(FileResult{Printable(s.path), s.error, {}});
        if (!f.Readable()) continue;
        f.tests.resize(suite.tests.size());
        for (std::size_t t = 0; t < suite.tests.size(); ++t)
            tasks.push_back({&s, &suite.tests[t], &f.tests[t]});
    }

    std::atomic<std::size_t> next{0};
    // A failure inside a test (no memory) ends the grading, in this thread.
    std::mutex failedLock;
    std::exception_ptr failed;
    const auto work = [&] {
        try {
            for (std::size_t i = next++; i < tasks.size(); i = next++)
                *tasks[i].result = RunTest(tasks[i].submission->machine, *tasks[i].test);
        } catch (...) {
            next = tasks.size();
            const std::lock_guard<std::mutex> lock(failedLock);
            if (!failed) failed = std::current_exception();
        }
    };
    const std::size_t threads =
        std::clamp<std::size_t>(jobs, 1, std::max<std::size_t>(tasks.size(), 1));
    {
        // std::thread with a joining guard: the web build's library has no
        // std::jthread.
        std::vector<std::thread> pool;
        struct JoinAll {
            std::vector<std::thread>& pool;
            ~JoinAll() {
                for (std::thread& t : pool) t.join();
            }
        } joinAll{pool};
        for (std::size_t i = 1; i < threads; ++i) pool.emplace_back(work);
        work();
    }  // the pool joins here
    if (failed) std::rethrow_exception(failed);
    return results;
}

}  // namespace zk
