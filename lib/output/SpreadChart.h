#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zandolor::output {

// One row of the chart: a progression and the spread of its sessions' final balance.
struct SpreadRow {
    std::string label;  // e.g. "Martingale"
    double p5 = 0, p25 = 0, median = 0, p75 = 0, p95 = 0;
    double ruinShare = 0;
};

struct SpreadInfo {
    std::string games;     // e.g. "Zandolor + Restanten + Favoriten"
    std::string subtitle;  // what was played, e.g. "10.000 Sitzungen zu 1.000 Coups"
    std::int64_t startingBalance = 0;
};

// The final balance's spread per progression as an SVG chart on a signed-logarithmic axis:
// one row each, a whisker from the
// 5th to the 95th percentile, a box from the 25th to the 75th, the median as a bar across
// (class "median", attribute data-median), and the starting balance as a line (id
// "anfangssaldo").
std::string spreadSvg(const std::vector<SpreadRow>& rows, const SpreadInfo& info);

}  // namespace zandolor::output
