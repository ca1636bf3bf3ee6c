/*
 * Thins a stream of balances to a bounded number of points while keeping its peaks and troughs.
 * Samples gather in one open bucket, which moves to the full ones when it reaches the current
 * width; when those run out, pairs are merged and the width doubles. Reading the points does not
 * change the trace, so adding can go on afterwards.
 */
#include "lib/figures/BalanceTrace.h"

#include <limits>

#include <algorithm>

namespace zandolor::figures {

// At least 2 and rounded up to even: 1 becomes 2, 5 becomes 6.
BalanceTrace::BalanceTrace(std::int64_t maxBuckets)
    : maxBuckets_(static_cast<std::size_t>((std::max<std::int64_t>(maxBuckets, 2) + 1) / 2 * 2)) {
}  // an even number, so that merging pairs leaves no bucket alone

BalanceTrace BalanceTrace::forKnownTotal(std::int64_t totalSamples, std::int64_t maxBuckets) {
    const std::int64_t buckets = std::max<std::int64_t>(maxBuckets, 1);
    BalanceTrace trace(maxBuckets);
    // Up to two samples per bucket, all can be kept, since a bucket yields two points anyway.
    // Beyond that the division rounds up: with 2,000 buckets, 4,000 samples give width 1, 4,001
    // give width 3.
    trace.bucketSize_ = totalSamples <= 2 * buckets ? 1 : (totalSamples + buckets - 1) / buckets;
    // A count that is not reached, so add never merges.
    trace.maxBuckets_ = std::numeric_limits<std::size_t>::max();
    return trace;
}

void BalanceTrace::add(std::int64_t spin, std::int64_t balance, std::int64_t staked) {
    const TracePoint p{spin, balance, staked};
    if (inBucket_ == 0) {
        low_ = high_ = p;
    } else {
        if (balance < low_.balance) low_ = p;
        if (balance >= high_.balance) high_ = p;
    }
    if (++inBucket_ == bucketSize_) {
        buckets_.push_back({low_, high_});
        inBucket_ = 0;
        // Merging happens only here, with the open bucket empty, so all samples so far lie in
        // buckets of equal width.
        if (buckets_.size() == maxBuckets_) mergePairs();
    }
}

// Two neighbouring buckets become one: the first lowest and the last highest of both.
void BalanceTrace::mergePairs() {
    std::vector<Bucket> merged;
    merged.reserve(buckets_.size() / 2);
    for (std::size_t i = 0; i + 1 < buckets_.size(); i += 2) {
        const Bucket& a = buckets_[i];
        const Bucket& b = buckets_[i + 1];
        merged.push_back({b.low.balance < a.low.balance ? b.low : a.low,
                          b.high.balance >= a.high.balance ? b.high : a.high});
    }
    buckets_ = std::move(merged);
    bucketSize_ *= 2;
}

void BalanceTrace::emit(const Bucket& b, std::vector<TracePoint>& out) {
    // One sample can be both lowest and highest, as with width 1; it must appear only once.
    if (b.low.spin == b.high.spin) {
        out.push_back(b.low);
    } else if (b.low.spin < b.high.spin) {
        out.push_back(b.low);
        out.push_back(b.high);
    } else {
        out.push_back(b.high);
        out.push_back(b.low);
    }
}

std::vector<TracePoint> BalanceTrace::points() const {
    std::vector<TracePoint> out;
    for (const Bucket& b : buckets_) emit(b, out);
    if (inBucket_ > 0) emit({low_, high_}, out);
    return out;
}

}  // namespace zandolor::figures
