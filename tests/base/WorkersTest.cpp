#include "base/Workers.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <fstream>

namespace zandolor::base {
namespace {

#ifndef ZANDOLOR_SANITIZE
// The address space the process uses now, in bytes.
std::uint64_t addressSpace() {
    std::uint64_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

// In a child process whose address space leaves room for `roomMiB` more: runs 16 workers and
// exits 0 when each of them ran once.
int workersInLittleAddressSpace(std::uint64_t roomMiB) {
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit limit{addressSpace() + (roomMiB << 20), RLIM_INFINITY};
        ::setrlimit(RLIMIT_AS, &limit);
        std::atomic<int> ran[16] = {};
        std::atomic<std::int64_t> done{0};
        runWorkers(
            16, [&](unsigned w) { ran[w].fetch_add(1); }, done, 16, nullptr);
        for (const auto& r : ran)
            if (r.load() != 1) ::_exit(1);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
#endif

TEST(Workers, ThreadsTheSystemCannotGiveRunTheirWorkOnTheCallingThread) {
#ifdef ZANDOLOR_SANITIZE
    GTEST_SKIP() << "the sanitizers reserve more address space than the limit leaves";
#else
    // No room for a single thread's stack, room for a few, room for all.
    for (std::uint64_t room : {1, 20, 1024})
        EXPECT_EQ(workersInLittleAddressSpace(room), 0) << room;
#endif
}

}  // namespace
}  // namespace zandolor::base
