#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace zandolor::base {
class Progress;
}  // namespace zandolor::base

namespace zandolor::engine {

// Runs work(i) for every item on `threads` threads (at most one per item). Items go to the
// threads in a fixed way, the dearest first, each to the thread with the least work so far
// (`cost` per item), so the same items always land on the same threads; each item writes only
// its own results, so the outcome does not depend on the number of threads. While the work
// lasts, the calling thread draws `progress` from `done` against `total`. The first failure in
// item order is thrown again once every thread has ended.
void runParallel(std::size_t items, const std::vector<double>& cost, unsigned threads,
                 const std::function<void(std::size_t)>& work, base::Progress* progress,
                 const std::atomic<std::int64_t>& done, std::int64_t total);

// Runs work(j) for every job on `threads` threads, where job j waits for the jobs after[j]. A
// free thread takes the dearest job (`cost`) whose jobs before have ended, ties in job order.
// Which thread runs a job changes nothing: each job writes only its own results and reads only
// those of the jobs before it, so the outcome does not depend on the number of threads.
// Progress and failures as runParallel; a job waiting for a failed job is not run.
void runJobs(const std::vector<std::vector<std::size_t>>& after, const std::vector<double>& cost,
             unsigned threads, const std::function<void(std::size_t)>& work,
             base::Progress* progress, const std::atomic<std::int64_t>& done, std::int64_t total);

// The number of worker threads when --threads is not given: every core.
unsigned defaultThreads();

}  // namespace zandolor::engine
