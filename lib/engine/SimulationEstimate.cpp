/*
 * Times a small sample run of a simulation, scales the time up to the full one, and puts a number
 * of seconds into a short German phrase.
 */
#include "lib/engine/SimulationEstimate.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace zandolor::engine {

double estimatedSeconds(const SimulationOptions& options) {
    SimulationOptions sample = options;
    sample.sessions = 1;
    sample.spins = std::min<std::int64_t>(options.spins, 20'000);
    sample.threads = 1;
    const auto start = std::chrono::steady_clock::now();
    runSimulation(sample);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // hardware_concurrency() may return 0 when the number of cores is unknown; it then counts as
    // one.
    const double cores = std::max(1u, std::thread::hardware_concurrency());
    // With 8 threads, 3 sessions and 16 cores the divisor is 3; the outer max keeps it at 1 or
    // more.
    const double parallel = std::max(1.0, std::min({static_cast<double>(options.threads),
                                                    static_cast<double>(options.sessions), cores}));
    return seconds / static_cast<double>(sample.spins) * static_cast<double>(options.spins) *
           static_cast<double>(options.sessions) / parallel;
}

std::string durationText(double seconds) {
    // Rounded up to whole minutes: 7,500 s are 125 min, shown as 2 h 5 min, and 61 s are 2 min.
    const auto minutes = static_cast<std::int64_t>(std::ceil(seconds / 60.0));
    const std::int64_t hours = minutes / 60, days = hours / 24;
    if (days > 0)
        return "etwa " + std::to_string(days) + (days == 1 ? " Tag " : " Tage ") +
               std::to_string(hours % 24) + " h";
    if (hours > 0)
        return "etwa " + std::to_string(hours) + " h " + std::to_string(minutes % 60) + " min";
    return "etwa " + std::to_string(minutes) + " min";
}

}  // namespace zandolor::engine
