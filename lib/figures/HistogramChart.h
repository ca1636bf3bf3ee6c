#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zandolor::figures {

// What the histogram says about its data besides the values.
struct HistogramInfo {
    std::string games;  // e.g. "Zandolor + Restanten + Favoriten"
    std::int64_t sessions = 0;
    std::int64_t spins = 0;  // per session
    std::int64_t startingBalance = 0;
    std::uint64_t seed = 0;
};

// One bar: the values from `from` up to `to` (inclusive) and how many fell there.
struct HistogramBar {
    std::int64_t from, to, count;
};

// The values in bars of one round width (1, 2 or 5 times a power of ten), about `target` of
// them, from the bar holding the lowest value to the bar holding the highest.
std::vector<HistogramBar> histogramBars(const std::vector<std::int64_t>& values, int target = 50);

// The distribution of the final balance as a histogram (SVG), with the starting balance marked
// (the line with id "anfangssaldo"); each bar is a rect of class "bar" whose attribute
// data-sessions holds its count.
std::string histogramSvg(const std::vector<std::int64_t>& finalBalances, const HistogramInfo& info);

}  // namespace zandolor::figures
