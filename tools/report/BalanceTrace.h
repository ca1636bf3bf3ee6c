#pragma once

#include <cstdint>
#include <vector>

namespace zandolor::report {

// One point of the balance line: the balance and the pieces staked so far after spin `spin`
// (spin 0 is the start).
struct TracePoint {
    std::int64_t spin;
    std::int64_t balance;
    std::int64_t staked;
};

// Keeps the balance after every spin thinned to at most 2 * maxBuckets points: the samples are
// cut into buckets of equal size, and of each bucket the first lowest and the last highest
// sample are kept, in the order they came. When the samples fit, every one is kept.
class BalanceTrace {
  public:
    BalanceTrace(std::int64_t totalSamples, std::int64_t maxBuckets = 2000);

    // Samples must come in order, spin 0 first.
    void add(std::int64_t spin, std::int64_t balance, std::int64_t staked);
    // The kept points; a partly filled last bucket is included.
    std::vector<TracePoint> points() const;

    std::int64_t bucketSize() const { return bucketSize_; }

  private:
    void closeBucket(std::vector<TracePoint>& out) const;

    std::int64_t bucketSize_;
    std::vector<TracePoint> points_;
    std::int64_t inBucket_ = 0;
    TracePoint low_{}, high_{};
};

}  // namespace zandolor::report
