/*
 * Sorts values into bars of one round width and draws them as an SVG histogram. histogramSvg()
 * first gets its bars, then fixes the ranges of the PlotArea, because the later positions are
 * computed through a.x() and a.y(). Elements are appended in painting order, grid and axes, then
 * bars, then the marker lines, so the markers lie on top. Bar heights are shares of all sessions
 * in percent; the counts are kept in the titles and in data-sessions.
 */
#include "lib/figures/HistogramChart.h"

#include <algorithm>
#include <cmath>

#include "lib/figures/Svg.h"

namespace zandolor::figures {

namespace {

constexpr int Width = 1000, Height = 570;

// Rounds up to the next 1, 2 or 5 times a power of ten: 2.36 gives 5, 12 gives 20, 60 gives 100.
// The values are whole numbers, so no width is below 1.
std::int64_t roundWidth(double rough) {
    if (rough <= 1) return 1;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= rough) return static_cast<std::int64_t>(m * power);
    return static_cast<std::int64_t>(10 * power);
}

// The lowest multiple of `step` that is not above v.
std::int64_t floorTo(std::int64_t v, std::int64_t step) {
    // Integer division cuts towards zero, which is too high for negative values: -7 / 5 is -1, so
    // q is lowered to -2 and the result is -10. Balances below zero thus land in the right bar.
    const std::int64_t q = v / step;
    return (v % step != 0 && v < 0 ? q - 1 : q) * step;
}

std::string percent(double share) {
    return svg::germanNumber(share * 100.0, 2) + " %";
}

}  // namespace

// With values from 95 to 212 and a target of 50, the rough width is 118 / 50 = 2.36, rounded up to
// 5. The bars start at 95, and (212 - 95) / 5 + 1 = 24 of them are made, the last from 210 to 214.
// Rounding the width up keeps the number of bars from running far past the target, but it can fall
// well below it.
std::vector<HistogramBar> histogramBars(const std::vector<std::int64_t>& values, int target) {
    if (values.empty()) return {};
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    const std::int64_t width =
        roundWidth(static_cast<double>(*hi - *lo + 1) / static_cast<double>(std::max(target, 1)));
    const std::int64_t first = floorTo(*lo, width);
    const std::size_t bars = static_cast<std::size_t>((*hi - first) / width) + 1;
    std::vector<HistogramBar> out(bars);
    for (std::size_t b = 0; b < bars; ++b) {
        out[b].from = first + static_cast<std::int64_t>(b) * width;
        out[b].to = out[b].from + width - 1;
        out[b].count = 0;
    }
    // first is not above any value and the last bar holds the highest, so the index stays within
    // out.
    for (std::int64_t v : values) ++out[static_cast<std::size_t>((v - first) / width)].count;
    return out;
}

std::string histogramSvg(const std::vector<std::int64_t>& finals, const HistogramInfo& info) {
    const std::vector<HistogramBar> bars = histogramBars(finals);
    // At least 1, so that an empty list of finals does not divide by zero.
    const double n = std::max<double>(static_cast<double>(finals.size()), 1);
    svg::PlotArea a;
    a.left = 115, a.top = 70, a.width = 850, a.height = 430;
    const double start = static_cast<double>(info.startingBalance);
    // The range is widened to take in the starting balance even when no session ended near it, so
    // its marker stays inside the frame. Without bars, one piece on either side keeps the range
    // from being empty.
    a.xMin = bars.empty() ? start - 1 : std::min(static_cast<double>(bars.front().from), start);
    a.xMax = bars.empty() ? start + 1 : std::max(static_cast<double>(bars.back().to + 1), start);
    const double pad = std::max((a.xMax - a.xMin) * 0.03, 1.0);
    a.xMin -= pad;
    a.xMax += pad;
    // Starting at 1 keeps yMax above 0 without data, as a.y() divides by the height of the range.
    // The factor 1.08 leaves some room above the tallest bar.
    std::int64_t most = 1;
    for (const HistogramBar& b : bars) most = std::max(most, b.count);
    a.yMin = 0;
    a.yMax = static_cast<double>(most) / n * 100.0 * 1.08;

    std::string out = svg::documentStart(Width, Height, "Verteilung des Endsaldos");
    out += svg::text(Width / 2.0, 26, "Verteilung des Endsaldos",
                     "text-anchor=\"middle\" font-size=\"17\" font-weight=\"bold\"");
    const std::string subtitle =
        info.games + " \xC2\xB7 " + svg::germanNumber(static_cast<double>(info.sessions)) +
        " Sitzungen zu " + svg::germanNumber(static_cast<double>(info.spins)) +
        " Coups \xC2\xB7 Anfangssaldo " + svg::germanNumber(start) + " Stücke \xC2\xB7 Seed " +
        std::to_string(info.seed);
    out += svg::text(Width / 2.0, 46, subtitle, "text-anchor=\"middle\" fill=\"#555555\"");
    const std::vector<double> yTicks = svg::niceTicks(0, a.yMax, 6);
    // The labels get just enough decimals for the tick distance: none for steps of 2, one for 0.5,
    // two for 0.05.
    const double yStep = yTicks.size() > 1 ? yTicks[1] - yTicks[0] : 1;
    const int yDecimals = yStep >= 1 ? 0 : yStep >= 0.1 ? 1 : 2;
    out += svg::axes(a, svg::niceTicks(a.xMin, a.xMax, 8), yTicks, 0, yDecimals,
                     "Endsaldo (Stücke)", "Anteil der Sitzungen (%)");
    out += "<g fill=\"#4a7fc1\" stroke=\"#ffffff\" stroke-width=\"0.5\">\n";
    for (const HistogramBar& b : bars) {
        if (b.count == 0) continue;
        const double share = static_cast<double>(b.count) / n;
        // The right edge is to + 1, the start of the next bar, so neighbours touch and a bar of
        // width 1 still has an extent. The minimum of 0.5 below keeps very narrow bars visible.
        const double x0 = a.x(static_cast<double>(b.from)), x1 = a.x(static_cast<double>(b.to + 1));
        const double y0 = a.y(share * 100.0);
        out += "<rect class=\"bar\" data-sessions=\"" + std::to_string(b.count) + "\" x=\"" +
               svg::coord(x0) + "\" y=\"" + svg::coord(y0) + "\" width=\"" +
               svg::coord(std::max(x1 - x0, 0.5)) + "\" height=\"" +
               svg::coord(a.top + a.height - y0) + "\"><title>" +
               svg::escape(svg::germanNumber(static_cast<double>(b.from)) + " bis " +
                           svg::germanNumber(static_cast<double>(b.to)) +
                           " Stücke: " + svg::germanNumber(static_cast<double>(b.count)) +
                           " Sitzungen (" + percent(share) + ")") +
               "</title></rect>\n";
    }
    out += "</g>\n";
    const std::string sx = svg::coord(a.x(start));
    out += "<line id=\"anfangssaldo\" x1=\"" + sx + "\" y1=\"" + svg::coord(a.top) + "\" x2=\"" +
           sx + "\" y2=\"" + svg::coord(a.top + a.height) +
           "\" stroke=\"#d62728\" stroke-width=\"2\" stroke-dasharray=\"6 4\"/>\n";
    out += svg::text(a.x(start) + 6, a.top + 16, "Anfangssaldo " + svg::germanNumber(start),
                     "fill=\"#d62728\"");
    // The zero line is drawn only when 0 lies inside the shown range. Its label stands to the left
    // of the line, while that of the starting balance stands to the right of its own.
    if (a.xMin < 0 && a.xMax > 0) {
        const std::string zx = svg::coord(a.x(0));
        out += "<line x1=\"" + zx + "\" y1=\"" + svg::coord(a.top) + "\" x2=\"" + zx + "\" y2=\"" +
               svg::coord(a.top + a.height) +
               "\" stroke=\"#333333\" stroke-width=\"1\" stroke-dasharray=\"2 3\"/>\n";
        out +=
            svg::text(a.x(0) - 6, a.top + 16, "Ruin (0)", "fill=\"#333333\" text-anchor=\"end\"");
    }
    out += svg::documentEnd();
    return out;
}

}  // namespace zandolor::figures
