#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lib/figures/BalanceTrace.h"

namespace zandolor::figures {

// What the balance chart says about its data besides the points.
struct BalanceChartInfo {
    std::string games;                 // e.g. "Zandolor + Restanten + Favoriten"
    std::vector<std::string> sources;  // the permanence files
    std::int64_t spins = 0;
    std::int64_t startingBalance = 0;
};

// The balance after every spin as a line chart (SVG), beside the expected balance, the starting
// balance minus 1/37 of the pieces staked so far. The balance line is the polyline with
// id "saldo", the expectation the one with id "erwartung", one point per trace point each.
std::string balanceChartSvg(const std::vector<TracePoint>& points, const BalanceChartInfo& info);

}  // namespace zandolor::figures
