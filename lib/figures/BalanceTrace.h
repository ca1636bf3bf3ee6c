#pragma once

#include <cstdint>
#include <vector>

namespace zandolor::figures {

// One point of the balance line: the balance and the pieces staked so far after spin `spin`
// (spin 0 is the start).
struct TracePoint {
    std::int64_t spin;
    std::int64_t balance;
    std::int64_t staked;
};

// Keeps the balance after every spin thinned to at most 2 * maxBuckets points, without knowing
// beforehand how many samples will come: the samples are cut into buckets of equal size, and of
// each bucket the first lowest and the last highest sample are kept, in the order they came.
// The buckets start one sample wide; whenever maxBuckets of them are full, neighbouring buckets
// are merged pairwise and the width doubles. When the samples fit, every one is kept.
class BalanceTrace {
  public:
    explicit BalanceTrace(std::int64_t maxBuckets = 2000);
    // When the number of samples is known beforehand the buckets have one width from the start,
    // the smallest that keeps at most 2 * maxBuckets points, and are never merged.
    static BalanceTrace forKnownTotal(std::int64_t totalSamples, std::int64_t maxBuckets = 2000);

    // Samples must come in order, spin 0 first.
    void add(std::int64_t spin, std::int64_t balance, std::int64_t staked);
    // The kept points; a partly filled last bucket is included.
    std::vector<TracePoint> points() const;

    std::int64_t bucketSize() const { return bucketSize_; }

  private:
    struct Bucket {
        TracePoint low, high;
    };
    static void emit(const Bucket& b, std::vector<TracePoint>& out);
    void mergePairs();

    std::size_t maxBuckets_;
    std::int64_t bucketSize_ = 1;
    std::vector<Bucket> buckets_;  // the full ones
    std::int64_t inBucket_ = 0;
    TracePoint low_{}, high_{};
};

}  // namespace zandolor::figures
