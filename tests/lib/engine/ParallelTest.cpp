/*
 * Runs small dependency graphs through runJobs, where after[j] lists the jobs that job j waits
 * for, and checks the order they ran in and how a thrown exception comes back to the caller.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "lib/engine/Parallel.h"

namespace zandolor::engine {

TEST(RunJobs, EachJobRunsOnceAndAfterTheJobItWaitsFor) {
    // Jobs 0..3 stand alone; job 4 + k waits for job k, job 7 for job 0 too.
    const std::vector<std::vector<std::size_t>> after{{}, {}, {}, {}, {0}, {1}, {2}, {3, 0}};
    const std::vector<double> cost{4, 3, 2, 1, 0.1, 0.1, 0.1, 0.1};
    for (unsigned threads : {1u, 2u, 5u}) {
        std::mutex m;
        std::vector<std::size_t> ran;
        std::atomic<std::int64_t> done{0};
        runJobs(
            after, cost, threads,
            [&](std::size_t j) {
                // Jobs may run on several threads at once, so the shared vector is appended under
                // the lock; its order then shows which job ran first.
                std::lock_guard lock(m);
                ran.push_back(j);
            },
            nullptr, done, 0);
        ASSERT_EQ(ran.size(), after.size()) << threads;
        auto position = [&](std::size_t j) { return std::find(ran.begin(), ran.end(), j); };
        for (std::size_t k = 0; k < 4; ++k) EXPECT_LT(position(k), position(4 + k)) << threads;
        // The loop paired job 7 with job 3 (k = 3); this checks its second prerequisite.
        EXPECT_LT(position(0), position(7)) << threads;
    }
}

TEST(RunJobs, AFailureIsThrownAndWhatWaitsForItIsNotRun) {
    const std::vector<std::vector<std::size_t>> after{{}, {2, 0}, {}};
    std::atomic<int> ran{0};
    std::atomic<std::int64_t> done{0};
    EXPECT_THROW(runJobs(
                     after, {1, 1, 1}, 2,
                     [&](std::size_t j) {
                         // Thrown before the increment, so the failed job is not counted.
                         if (j == 0) throw std::runtime_error("core failed");
                         ++ran;
                     },
                     nullptr, done, 0),
                 std::runtime_error);
    EXPECT_EQ(ran, 1);  // job 2 only: job 1 waits for the failed job 0
}

}  // namespace zandolor::engine
