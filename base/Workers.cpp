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
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < threads; ++w)
        pool.emplace_back([&, w] {
            try {
                work(w);
            } catch (...) {
                failures[w] = std::current_exception();
            }
            running.fetch_sub(1, std::memory_order_release);
        });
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
