/*
 * Thins the samples while they arrive. Each one updates the low and high of the open bucket, and a
 * full bucket appends them to the kept points. points() closes an open bucket into a copy, so
 * adding can go on afterwards.
 */
#include "tools/report/BalanceTrace.h"

#include <algorithm>

namespace zandolor::report {

BalanceTrace::BalanceTrace(std::int64_t totalSamples, std::int64_t maxBuckets) {
    const std::int64_t buckets = std::max<std::int64_t>(maxBuckets, 1);
    // Rounded up: for 2000 buckets, 4000 samples still get size 1, while 10001 get size 6 and fill
    // 1667 buckets.
    bucketSize_ = totalSamples <= 2 * buckets ? 1 : (totalSamples + buckets - 1) / buckets;
}

void BalanceTrace::add(std::int64_t spin, std::int64_t balance, std::int64_t staked) {
    const TracePoint p{spin, balance, staked};
    if (inBucket_ == 0) {
        low_ = high_ = p;
    } else {
        // On equal balances < keeps the first and >= takes the last, so a flat bucket keeps both
        // its ends.
        if (balance < low_.balance) low_ = p;
        if (balance >= high_.balance) high_ = p;
    }
    if (++inBucket_ == bucketSize_) {
        closeBucket(points_);
        inBucket_ = 0;
    }
}

void BalanceTrace::closeBucket(std::vector<TracePoint>& out) const {
    if (low_.spin == high_.spin) {
        out.push_back(low_);
    } else if (low_.spin < high_.spin) {
        out.push_back(low_);
        out.push_back(high_);
    } else {
        out.push_back(high_);
        out.push_back(low_);
    }
}

std::vector<TracePoint> BalanceTrace::points() const {
    std::vector<TracePoint> out = points_;
    if (inBucket_ > 0) closeBucket(out);
    return out;
}

}  // namespace zandolor::report
