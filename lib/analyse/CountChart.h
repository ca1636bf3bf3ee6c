#pragma once

#include <string>

#include "lib/analyse/Analysis.h"

namespace zandolor::analyse {

// The counts of the 37 numbers as bars (class "bar", attribute data-count) beside the band a
// fair wheel keeps a number in 95 % of the time (the rect with id "fair-band").
std::string numbersChartSvg(const TableAnalysis& table);

// The wheel as a ring of its 37 pockets in their order, each (class "pocket", attributes
// data-number and data-z) coloured by its z: blue below, red above expectation.
std::string wheelChartSvg(const TableAnalysis& table);

}  // namespace zandolor::analyse
