/*
 * Runs numbered pieces of work on worker threads in two ways. runParallel fixes beforehand which
 * thread gets which item, and its threads write to separate failure slots, so it needs no lock of
 * its own. runJobs lets free threads take jobs from a JobBoard, whose mutex guards what is taken,
 * ended or failed. Both keep exceptions by index and throw the lowest one after base::runWorkers
 * returns, so the order in which they happen does not decide which is thrown.
 */
#include "lib/engine/Parallel.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <numeric>
#include <thread>

#include "base/Progress.h"
#include "base/Workers.h"

namespace zandolor::engine {

namespace {

// item -> thread: longest processing time first, ties by item order.
std::vector<std::vector<std::size_t>> assign(std::size_t items, const std::vector<double>& cost,
                                             unsigned threads) {
    std::vector<std::size_t> order(items);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return cost[a] > cost[b]; });
    std::vector<std::vector<std::size_t>> plan(threads);
    std::vector<double> load(threads, 0.0);
    for (std::size_t i : order) {
        // min_element gives the first of equal loads, so ties go to the lower thread. Costs 5, 3,
        // 3, 2 on two threads: 5 to thread 0, both 3s to thread 1, 2 to thread 0, loads 7 and 6.
        const auto t =
            static_cast<std::size_t>(std::min_element(load.begin(), load.end()) - load.begin());
        plan[t].push_back(i);
        load[t] += cost[i];
    }
    return plan;
}

}  // namespace

void runParallel(std::size_t items, const std::vector<double>& cost, unsigned threads,
                 const std::function<void(std::size_t)>& work, base::Progress* progress,
                 const std::atomic<std::int64_t>& done, std::int64_t total) {
    // The inner max keeps the upper bound at 1 when there are no items, as clamp needs it not
    // below the lower one. 8 threads for 3 items become 3.
    threads =
        static_cast<unsigned>(std::clamp<std::size_t>(threads, 1, std::max<std::size_t>(items, 1)));
    const auto plan = assign(items, cost, threads);
    std::vector<std::exception_ptr> failures(items);  // per item: the first in item order wins
    base::runWorkers(
        threads,
        [&](unsigned t) {
            for (std::size_t i : plan[t]) {
                try {
                    work(i);
                } catch (...) {
                    // Kept instead of passed on, so the thread still runs the rest of its items.
                    failures[i] = std::current_exception();
                }
            }
        },
        done, total, progress);
    for (const std::exception_ptr& f : failures)
        if (f) std::rethrow_exception(f);
}

namespace {

// The shared state of runJobs: which jobs are taken, ended or failed.
class JobBoard {
  public:
    JobBoard(const std::vector<std::vector<std::size_t>>& after, const std::vector<double>& cost)
        : after_(after),
          order_(after.size()),
          taken_(after.size()),
          ended_(after.size()),
          failures_(after.size()) {
        std::iota(order_.begin(), order_.end(), std::size_t{0});
        std::stable_sort(order_.begin(), order_.end(),
                         [&](std::size_t a, std::size_t b) { return cost[a] > cost[b]; });
    }

    // Runs jobs until none is left for this thread.
    void serve(const std::function<void(std::size_t)>& work) {
        std::unique_lock lock(mutex_);
        while (true) {
            const std::size_t j = nextReady();
            if (j == None) {
                // left_ counts the jobs not yet taken, so a thread may leave while others still
                // run their last ones.
                if (left_ == 0) return;
                // The wait gives up the mutex while asleep; after a wake-up the loop looks for a
                // ready job afresh.
                changed_.wait(lock);
                continue;
            }
            taken_[j] = true;
            --left_;
            bool skip = false;
            for (std::size_t before : after_[j]) skip = skip || failures_[before] != nullptr;
            lock.unlock();
            std::exception_ptr failure;
            if (!skip) {
                try {
                    work(j);
                } catch (...) {
                    failure = std::current_exception();
                }
            }
            lock.lock();
            failures_[j] = failure;
            ended_[j] = true;
            changed_.notify_all();
        }
    }

    void rethrowFirst() const {
        for (const std::exception_ptr& f : failures_)
            if (f) std::rethrow_exception(f);
    }

  private:
    static constexpr std::size_t None = static_cast<std::size_t>(-1);

    std::size_t nextReady() const {
        for (std::size_t j : order_) {
            if (taken_[j]) continue;
            const auto& before = after_[j];
            // True for a job that waits for nothing, which is ready at once. The lists must hold
            // no cycle: its jobs would never be ready and serve() would wait for good.
            if (std::all_of(before.begin(), before.end(), [&](std::size_t b) { return ended_[b]; }))
                return j;
        }
        return None;
    }

    const std::vector<std::vector<std::size_t>>& after_;
    std::vector<std::size_t> order_;
    // vector<bool> packs neighbouring flags together, so even the flags of different jobs must be
    // touched under the mutex.
    std::vector<bool> taken_, ended_;
    std::vector<std::exception_ptr> failures_;
    std::size_t left_ = after_.size();
    std::mutex mutex_;
    std::condition_variable changed_;
};

}  // namespace

void runJobs(const std::vector<std::vector<std::size_t>>& after, const std::vector<double>& cost,
             unsigned threads, const std::function<void(std::size_t)>& work,
             base::Progress* progress, const std::atomic<std::int64_t>& done, std::int64_t total) {
    threads = static_cast<unsigned>(
        std::clamp<std::size_t>(threads, 1, std::max<std::size_t>(after.size(), 1)));
    JobBoard board(after, cost);
    base::runWorkers(
        threads, [&](unsigned) { board.serve(work); }, done, total, progress);
    board.rethrowFirst();
}

unsigned defaultThreads() {
    // hardware_concurrency gives 0 when the number is not known.
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace zandolor::engine
