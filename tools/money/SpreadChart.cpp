/*
 * Builds an SVG chart as one string: a box-and-whisker row per SpreadRow over a shared axis of
 * closing balances. spreadSvg settles the value range and margins in a PlotArea first, because the
 * axes, start line and rows all get their pixel positions from it. The helpers return text
 * fragments, appended in paint order: later SVG elements cover earlier ones.
 */
#include "SpreadChart.h"

#include <algorithm>

#include "Svg.h"

namespace zandolor::money {

namespace svg = backtest::svg;

namespace {

constexpr double RowHeight = 48;

// A width below 1 is raised to 1, so a box whose p25 and p75 coincide still shows as a thin bar.
std::string rect(double x, double y, double w, double h, std::string_view attributes) {
    return "<rect x=\"" + svg::coord(x) + "\" y=\"" + svg::coord(y) + "\" width=\"" +
           svg::coord(std::max(w, 1.0)) + "\" height=\"" + svg::coord(h) + "\" " +
           std::string(attributes) + "/>\n";
}

std::string line(double x1, double y1, double x2, double y2, std::string_view attributes) {
    return "<line x1=\"" + svg::coord(x1) + "\" y1=\"" + svg::coord(y1) + "\" x2=\"" +
           svg::coord(x2) + "\" y2=\"" + svg::coord(y2) + "\" " + std::string(attributes) + "/>\n";
}

std::string row(const svg::PlotArea& a, const SpreadRow& r, double centre) {
    std::string out = svg::text(a.left - 10, centre + 5, r.label, "text-anchor=\"end\"");
    // The whisker comes before the box, whose fill then hides its middle part.
    out += line(a.x(r.p5), centre, a.x(r.p95), centre, "stroke=\"#1f5fa8\" stroke-width=\"1.5\"");
    for (double v : {r.p5, r.p95})
        out +=
            line(a.x(v), centre - 9, a.x(v), centre + 9, "stroke=\"#1f5fa8\" stroke-width=\"1.5\"");
    out += rect(a.x(r.p25), centre - 14, a.x(r.p75) - a.x(r.p25), 28,
                "fill=\"#9ec3ea\" stroke=\"#1f5fa8\"");
    out += line(a.x(r.median), centre - 16, a.x(r.median), centre + 16,
                "class=\"median\" data-median=\"" + svg::coord(r.median) +
                    "\" stroke=\"#0b2e59\" stroke-width=\"3\"");
    out += svg::text(a.left + a.width + 10, centre + 5,
                     "Ruin " + svg::germanNumber(r.ruinShare * 100.0, 1) + " %",
                     "font-size=\"12\" fill=\"#8a1c1c\"");
    return out;
}

}  // namespace

std::string spreadSvg(const std::vector<SpreadRow>& rows, const SpreadInfo& info) {
    svg::PlotArea a;
    a.left = 150, a.top = 78, a.width = 720;
    a.height = RowHeight * static_cast<double>(std::max<std::size_t>(rows.size(), 1));
    const double start = static_cast<double>(info.startingBalance);
    // Starting from the opening balance keeps its dashed line inside the plot even when all rows
    // lie to one side.
    a.xMin = a.xMax = start;
    for (const SpreadRow& r : rows) {
        a.xMin = std::min(a.xMin, r.p5);
        a.xMax = std::max(a.xMax, r.p95);
    }
    // A range of 200 to 3000 gets a margin of 112 and becomes 88 to 3112. The floor of 1 keeps the
    // range from being zero wide when all values equal the start.
    const double pad = std::max((a.xMax - a.xMin) * 0.04, 1.0);
    a.xMin -= pad;
    a.xMax += pad;
    const int height = static_cast<int>(a.top + a.height + 70);
    const std::string title = "Endsaldo je Progression: " + info.games;
    std::string out = svg::documentStart(980, height, title);
    out += svg::text(a.left, 30, title, "font-size=\"17\" font-weight=\"bold\"");
    out += svg::text(a.left, 52, info.subtitle + "; Balken 25–75 %, Linie 5–95 %, Strich: Median",
                     "font-size=\"13\" fill=\"#555555\"");
    out += svg::axes(a, svg::niceTicks(a.xMin, a.xMax, 8), {}, 0, 0, "Endsaldo (Stücke)", "");
    out += line(a.x(start), a.top, a.x(start), a.top + a.height,
                "id=\"anfangssaldo\" stroke=\"#c0392b\" stroke-width=\"1.5\" "
                "stroke-dasharray=\"6 4\"");
    // Centres lie half a row down from the top: 102, 150, 198.
    for (std::size_t i = 0; i < rows.size(); ++i)
        out += row(a, rows[i], a.top + RowHeight * (static_cast<double>(i) + 0.5));
    out += svg::documentEnd();
    return out;
}

}  // namespace zandolor::money
