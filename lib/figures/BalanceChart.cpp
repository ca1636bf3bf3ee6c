/*
 * Draws the balance of a play as an SVG text, from the thinned points of a trace and a few facts
 * about the play. The plot area is worked out first, from the points and the starting balance
 * together, and the axes and lines then map their values through it, which keeps them on one
 * scale. Elements are appended in painting order, so what comes later lies on top.
 */
#include "lib/figures/BalanceChart.h"

#include <algorithm>
#include <fstream>

#include "lib/figures/ChartColours.h"
#include "lib/figures/ColumnStats.h"
#include "lib/figures/Svg.h"

namespace zandolor::figures {

namespace {

constexpr int Width = 1000, Height = 570;

// The constant is added because it is itself negative: a start of 1,000 with 370 pieces staked
// gives 990.
double expectedBalance(const BalanceChartInfo& info, const TracePoint& p) {
    return static_cast<double>(info.startingBalance) +
           static_cast<double>(p.staked) * ExpectedPerPiece;
}

svg::PlotArea plotArea(const std::vector<TracePoint>& points, const BalanceChartInfo& info) {
    svg::PlotArea a;
    // Within the 1000 by 570 canvas this leaves 90 above for titles and legend, 70 below and 115
    // on the left for the axes.
    a.left = 115, a.top = 90, a.width = 850, a.height = 410;
    // At least 1, so that the axis keeps a width when no spin was played.
    a.xMax = static_cast<double>(std::max<std::int64_t>(info.spins, 1));
    // Starting from the opening balance keeps its guide line inside the plot, even without points.
    double lo = static_cast<double>(info.startingBalance), hi = lo;
    for (const TracePoint& p : points) {
        lo = std::min({lo, static_cast<double>(p.balance), expectedBalance(info, p)});
        hi = std::max({hi, static_cast<double>(p.balance), expectedBalance(info, p)});
    }
    // Five percent of the range, but no less than 10 pieces: a range of 400 gets 20 on each side,
    // and a flat line at 1,000 still gets an axis from 990 to 1,010.
    const double pad = std::max((hi - lo) * 0.05, 10.0);
    a.yMin = lo - pad;
    a.yMax = hi + pad;
    return a;
}

// Serves both curves, `expected` choosing the value, so they share the same x positions. The
// attributes go into the tag as they are and must already be valid SVG.
std::string polyline(const svg::PlotArea& a, const std::vector<TracePoint>& points,
                     const BalanceChartInfo& info, bool expected, std::string_view attributes) {
    std::string out = "<polyline " + std::string(attributes) + " fill=\"none\" points=\"";
    for (std::size_t i = 0; i < points.size(); ++i) {
        const TracePoint& p = points[i];
        const double v = expected ? expectedBalance(info, p) : static_cast<double>(p.balance);
        if (i > 0) out += ' ';
        out += svg::coord(a.x(static_cast<double>(p.spin))) + "," + svg::coord(a.y(v));
    }
    return out + "\"/>\n";
}

// A sample stroke 28 wide with the label 6 to its right; the 4 added to y lowers the text's
// baseline so that the stroke meets the letters at mid-height.
std::string legendEntry(double x, double y, std::string_view stroke, std::string_view label) {
    return "<line x1=\"" + svg::coord(x) + "\" y1=\"" + svg::coord(y) + "\" x2=\"" +
           svg::coord(x + 28) + "\" y2=\"" + svg::coord(y) + "\" " + std::string(stroke) + "/>\n" +
           svg::text(x + 34, y + 4, label);
}

std::string subtitle(const BalanceChartInfo& info) {
    return info.games + " \xC2\xB7 " + svg::germanNumber(static_cast<double>(info.spins)) +
           " Coups \xC2\xB7 Anfangssaldo " +
           svg::germanNumber(static_cast<double>(info.startingBalance)) + " Stücke";
}

// The permanence files by name, without their folders, cut to fit the width.
std::string sourcesLine(const BalanceChartInfo& info) {
    std::string files;
    for (const std::string& f : info.sources) {
        const std::size_t slash = f.find_last_of('/');
        if (!files.empty()) files += ", ";
        files += slash == std::string::npos ? f : f.substr(slash + 1);
    }
    // The limit counts bytes, not characters: 137 are kept and the three dots fill up to 140.
    if (files.size() > 140) {
        // Steps back while the first byte to be dropped is a UTF-8 continuation byte, so no
        // character is split. If an "ü" occupies bytes 136 and 137, the cut moves to 136 and the
        // whole letter goes.
        std::size_t cut = 137;
        while (cut > 0 && (static_cast<unsigned char>(files[cut]) & 0xC0) == 0x80) --cut;
        files = files.substr(0, cut) + "...";
    }
    return files;
}

}  // namespace

std::string balanceChartSvg(const std::vector<TracePoint>& points, const BalanceChartInfo& info) {
    const svg::PlotArea a = plotArea(points, info);
    std::string out = svg::documentStart(Width, Height, "Saldo nach jedem Coup");
    out += svg::text(Width / 2.0, 26, "Saldo nach jedem Coup",
                     "text-anchor=\"middle\" font-size=\"17\" font-weight=\"bold\"");
    out += svg::text(Width / 2.0, 44, subtitle(info), "text-anchor=\"middle\" fill=\"#555555\"");
    out += svg::text(Width / 2.0, 61, sourcesLine(info),
                     "text-anchor=\"middle\" fill=\"#777777\" font-size=\"11\"");
    out += svg::axes(a, svg::niceTicks(a.xMin, a.xMax, 8), svg::niceTicks(a.yMin, a.yMax, 8), 0, 0,
                     "Coup", "Saldo (Stücke)");
    // A horizontal guide at the opening balance, painted before the curves so that it does not
    // cover them.
    const double start = a.y(static_cast<double>(info.startingBalance));
    out += "<line x1=\"" + svg::coord(a.left) + "\" y1=\"" + svg::coord(start) + "\" x2=\"" +
           svg::coord(a.left + a.width) + "\" y2=\"" + svg::coord(start) +
           "\" stroke=\"#888888\" stroke-dasharray=\"2 3\"/>\n";
    // The expectation comes before the balance, which therefore stays visible where the two cross.
    out += polyline(a, points, info, true,
                    "id=\"erwartung\" stroke=\"" + std::string(colours::Reference) +
                        "\" stroke-width=\"1.5\" "
                        "stroke-dasharray=\"7 4\"");
    out += polyline(a, points, info, false,
                    "id=\"saldo\" stroke=\"" + std::string(colours::Figure) +
                        "\" stroke-width=\"1.2\" "
                        "stroke-linejoin=\"round\"");
    // Between the line of sources at 61 and the top of the plot at 90.
    const double ly = 77;
    out += legendEntry(a.left, ly,
                       "stroke=\"" + std::string(colours::Figure) + "\" stroke-width=\"2\"",
                       "Saldo (Spiele zusammen)");
    // The label's literal is split after the minus sign because a hex escape takes in every hex
    // digit that follows; joined up, the 1 of 1/37 would become part of it.
    out += legendEntry(a.left + 250, ly,
                       "stroke=\"" + std::string(colours::Reference) +
                           "\" stroke-width=\"2\" stroke-dasharray=\"7 4\"",
                       "Erwartung (\xE2\x88\x92"
                       "1/37 je gesetztes Stück)");
    out += legendEntry(a.left + 580, ly, "stroke=\"#888888\" stroke-dasharray=\"2 3\"",
                       "Anfangssaldo");
    out += svg::documentEnd();
    return out;
}

}  // namespace zandolor::figures
