#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "base/Progress.h"

namespace zandolor::base {

// Runs work(w) for w = 0 .. threads - 1, each on a thread of its own. While they run, the
// progress bar (when there is one and it is enabled) shows `done` of `total`; once all have
// ended it is cleared and the first failure, in the order of the workers, is thrown again.
void runWorkers(unsigned threads, const std::function<void(unsigned)>& work,
                const std::atomic<std::int64_t>& done, std::int64_t total, Progress* progress);

}  // namespace zandolor::base
