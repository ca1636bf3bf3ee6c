#include "base/Workers.h"

#include <chrono>
#include <exception>
#include <thread>
#include <vector>

namespace zandolor::base {

void runWorkers(unsigned threads, const std::function<void(unsigned)>& work,
                const std::atomic<std::int64_t>& done, std::int64_t total, Progress* progress) {
    std::atomic<unsigned> running{threads};
    std::vector<std::exception_ptr> failures(threads);
    const auto worker = [&](unsigned w) {
        try {
            work(w);
        } catch (...) {
            failures[w] = std::current_exception();
        }
        running.fetch_sub(1, std::memory_order_release);
    };
    std::vector<std::thread> pool;
    unsigned started = 0;
    try {
        pool.reserve(threads);
        for (; started < threads; ++started) pool.emplace_back(worker, started);
    } catch (...) {
        // The system gives no more threads (their stacks do not fit the address space, say):
        // the workers not started run here, one after the other, beside the ones that run.
    }
    for (unsigned w = started; w < threads; ++w) worker(w);
    while (progress && progress->enabled() && running.load(std::memory_order_acquire) > 0) {
        progress->update(done.load(std::memory_order_relaxed), total);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    for (std::thread& t : pool) t.join();
    if (progress) progress->finish();
    for (const std::exception_ptr& f : failures)
        if (f) std::rethrow_exception(f);
}

}  // namespace zandolor::base
