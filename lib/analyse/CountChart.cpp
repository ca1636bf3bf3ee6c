/*
 * Draws the counts of one table as two SVG documents returned as strings: a bar chart by number
 * with the band of a fair wheel, and a ring of pockets coloured by z-score. Both append elements
 * to one string between documentStart and documentEnd, and later elements are painted over earlier
 * ones, so the order of the appends decides what stays visible. Coordinates are fixed for the
 * document sizes given there, so moving one block means checking its neighbours. The functions
 * keep no state between calls.
 */
#include "lib/analyse/CountChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "lib/figures/ChartColours.h"
#include "lib/figures/Svg.h"

namespace zandolor::analyse {

namespace svg = figures::svg;
namespace colours = figures::colours;

namespace {

std::string subtitle(const TableAnalysis& t) {
    return t.name + " \xC2\xB7 " + svg::germanNumber(static_cast<double>(t.tally.spins)) + " Coups";
}

// Colours the number printed outside the ring, as on the wheel itself; the pocket's fill shows the
// deviation instead.
std::string pocketColour(std::int32_t n) {
    return n == 0 ? "#2e8b57" : isRed(n) ? "#c0392b" : "#333333";
}

// White at z = 0, fully blue (fewer) at z <= -3, fully orange (more) at z >= 3.
std::string deviationColour(double z) {
    // The weight t runs from 0 (white) to 1 (the strong colour), and the clamp keeps larger z at
    // full strength. At z = -1.5, t is 0.5 and each channel lies halfway between 255 and that of
    // colours::Fewer.
    const double t = std::clamp(std::fabs(z) / 3.0, 0.0, 1.0);
    const int* strong = z < 0 ? colours::Fewer : colours::More;
    // Room for the hash, six hex digits and the terminating null, which holds while the mixed
    // channels stay within 0 to 255.
    char hex[8];
    auto mix = [&](int c) { return static_cast<int>(std::lround(255 + (c - 255) * t)); };
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", mix(strong[0]), mix(strong[1]), mix(strong[2]));
    return hex;
}

// A z-score for an attribute: three decimals, a point, no locale.
std::string zAttribute(double z) {
    char buf[32];
    // A z that would round to zero is set to 0.0 first, since -0.0003 would otherwise print as
    // -0.000.
    std::snprintf(buf, sizeof buf, "%.3f", std::fabs(z) < 5e-4 ? 0.0 : z);
    return buf;
}

// The text on a pocket: white where its colour is dark (a strong blue), else black.
std::string textOn(double z) {
    return z < -1.5 ? "#ffffff" : "#000000";
}

// The attributes go into the element as they are, so the caller must pass them already quoted and
// escaped.
std::string rect(double x, double y, double w, double h, const std::string& attributes) {
    return "<rect x=\"" + svg::coord(x) + "\" y=\"" + svg::coord(y) + "\" width=\"" +
           svg::coord(w) + "\" height=\"" + svg::coord(h) + "\" " + attributes + "/>\n";
}

}  // namespace

namespace {

// The key below the chart: the bars, the dashed line and the band.
std::string numbersKey(double x, double y) {
    // The three entries start at fixed offsets of 0, 150 and 400 from x; a longer label needs the
    // offsets after it moved too.
    std::string out = rect(x, y - 9, 12, 14, "fill=\"" + std::string(colours::Figure) + "\"");
    out += svg::text(x + 18, y + 3, "Anzahl der Zahl", "font-size=\"12\"");
    out += "<line x1=\"" + svg::coord(x + 150) + "\" y1=\"" + svg::coord(y - 2) + "\" x2=\"" +
           svg::coord(x + 180) + "\" y2=\"" + svg::coord(y - 2) + "\" stroke=\"" +
           colours::ReferenceText + "\" stroke-dasharray=\"6 4\"/>\n";
    out += svg::text(x + 186, y + 3, "Erwartung eines fairen Kessels", "font-size=\"12\"");
    out += rect(x + 400, y - 9, 30, 14,
                "fill=\"" + std::string(colours::ReferenceLight) + "\" stroke=\"" +
                    colours::Reference + "\"");
    out += svg::text(x + 436, y + 3, "Bereich eines fairen Kessels (in 95 von 100 Fällen)",
                     "font-size=\"12\"");
    return out;
}

}  // namespace

std::string numbersChartSvg(const TableAnalysis& t) {
    const double n = static_cast<double>(t.tally.spins), p = 1.0 / Pockets;
    // A count is binomial with variance n p (1 - p), and 1.96 standard deviations either side hold
    // about 95 % of it. With 3700 spins, expected is 100 and half about 19.3, so the band runs
    // from about 80.7 to 119.3.
    const double expected = n * p, half = 1.959963984540054 * std::sqrt(n * p * (1 - p));
    const auto [lo, hi] = std::minmax_element(t.tally.counts.begin(), t.tally.counts.end());
    svg::PlotArea a;
    a.left = 110, a.top = 70, a.width = 850, a.height = 420;
    // Half a unit beyond 0 and 36 leaves room for the full width of the first and last bars, which
    // are centred on their numbers.
    a.xMin = -0.5, a.xMax = Pockets - 0.5;
    a.yMin = std::min(static_cast<double>(*lo), expected - half);
    a.yMax = std::max(static_cast<double>(*hi), expected + half);
    // At least 1, so that the axis keeps a height when there are no spins and the counts and the
    // band all collapse to 0.
    const double pad = std::max((a.yMax - a.yMin) * 0.15, 1.0);
    a.yMin = std::max(0.0, a.yMin - pad);
    a.yMax += pad;
    std::string out = svg::documentStart(1000, 590, "Häufigkeit der Zahlen");
    out += svg::text(500, 26, "Häufigkeit der Zahlen gegen das faire 95-%-Band",
                     "text-anchor=\"middle\" font-size=\"17\" font-weight=\"bold\"");
    out += svg::text(500, 46, subtitle(t) + " \xC2\xB7 Achse beginnt nicht bei 0",
                     "text-anchor=\"middle\" fill=\"#555555\"");
    std::vector<double> xTicks;
    for (int k = 0; k < Pockets; k += 3) xTicks.push_back(k);
    out += svg::axes(a, xTicks, svg::niceTicks(a.yMin, a.yMax, 6), 0, 0, "Zahl", "Anzahl");
    // SVG's y grows downward, so the upper edge of the band has the smaller coordinate and the
    // height comes from lower minus upper.
    const double bandTop = a.y(expected + half), bandHeight = a.y(expected - half) - bandTop;
    // The filled band goes in before the bars, which then cover it; its outline is drawn again
    // after them so the edges stay visible across the bars. The id sits on this rect alone, as an
    // id must be unique in the document.
    out += rect(a.left, bandTop, a.width, bandHeight,
                "id=\"fair-band\" fill=\"" + std::string(colours::ReferenceLight) + "\"");
    const double bottom = a.top + a.height, barWidth = a.width / Pockets * 0.7;
    for (std::int32_t k = 0; k < Pockets; ++k) {
        // A bar reaches from its count down to the plot's lower edge, which can stand for more
        // than 0, so heights are not proportional to counts; data-count carries the exact figure.
        const double c = static_cast<double>(t.tally.counts[k]), y = a.y(c);
        out += "<rect class=\"bar\" data-count=\"" + std::to_string(t.tally.counts[k]) + "\" x=\"" +
               svg::coord(a.x(k) - barWidth / 2) + "\" y=\"" + svg::coord(y) + "\" width=\"" +
               svg::coord(barWidth) + "\" height=\"" + svg::coord(bottom - y) + "\" fill=\"" +
               colours::Figure + "\"><title>" +
               svg::escape(std::to_string(k) + ": " + svg::germanNumber(c)) + "</title></rect>\n";
    }
    out += rect(a.left, bandTop, a.width, bandHeight,
                "fill=\"none\" stroke=\"" + std::string(colours::Reference) + "\"");
    const std::string ey = svg::coord(a.y(expected));
    out += "<line x1=\"" + svg::coord(a.left) + "\" y1=\"" + ey + "\" x2=\"" +
           svg::coord(a.left + a.width) + "\" y2=\"" + ey + "\" stroke=\"" +
           colours::ReferenceText + "\" stroke-dasharray=\"6 4\"/>\n";
    out += svg::text(a.left + a.width - 4, a.y(expected + half) - 6,
                     "fair: " + svg::germanNumber(expected, 1) + " \xC2\xB1 " +
                         svg::germanNumber(half, 1) + " (95 %)",
                     "text-anchor=\"end\" fill=\"" + std::string(colours::ReferenceText) + "\"");
    out += numbersKey(a.left, a.top + a.height + 66);
    out += svg::documentEnd();
    return out;
}

namespace {

// The path of one pocket between radii r0 and r1: along the outer arc clockwise, in to the inner
// radius, back anticlockwise and closed. Angles are in radians from the top, clockwise, hence sine
// for x and minus cosine for y. The large-arc flag is 0, which is right for spans below half a
// circle; a pocket spans 2 pi / 37, about 0.17.
std::string ringSegment(double cx, double cy, double r0, double r1, double a0, double a1) {
    auto pt = [&](double r, double ang) {
        return svg::coord(cx + r * std::sin(ang)) + " " + svg::coord(cy - r * std::cos(ang));
    };
    return "M " + pt(r1, a0) + " A " + svg::coord(r1) + " " + svg::coord(r1) + " 0 0 1 " +
           pt(r1, a1) + " L " + pt(r0, a1) + " A " + svg::coord(r0) + " " + svg::coord(r0) +
           " 0 0 0 " + pt(r0, a0) + " Z";
}

// Thirteen swatches from z = -3 to 3 in steps of 0.5, filled by deviationColour so that the key
// follows any change to the ring's colours.
std::string legend(double x, double y) {
    std::string out;
    for (int k = 0; k <= 12; ++k) {
        const double z = -3.0 + 0.5 * k;
        out +=
            rect(x + k * 22, y, 22, 14, "fill=\"" + deviationColour(z) + "\" stroke=\"#999999\"");
        // Even k are the whole z values (k = 2 gives -2), so the labels need no decimals.
        if (k % 2 == 0)
            out += svg::text(x + k * 22 + 11, y + 30, svg::germanNumber(z, 0),
                             "text-anchor=\"middle\" font-size=\"11\"");
    }
    out += svg::text(x + 13 * 11, y - 6,
                     "Abweichung je Fach in Standardabweichungen: blau seltener, orange häufiger",
                     "text-anchor=\"middle\" font-size=\"12\"");
    return out;
}

}  // namespace

std::string wheelChartSvg(const TableAnalysis& t) {
    const double cx = 350, cy = 350, r0 = 170, r1 = 260;
    const double n = static_cast<double>(t.tally.spins), p = 1.0 / Pockets;
    const double sd = std::sqrt(n * p * (1 - p)), step = 2 * std::numbers::pi / Pockets;
    std::string out = svg::documentStart(700, 760, "Kessel");
    out += svg::text(cx, 30, "Abweichung je Fach im Kessel",
                     "text-anchor=\"middle\" font-size=\"17\" font-weight=\"bold\"");
    out += svg::text(cx, 50, subtitle(t), "text-anchor=\"middle\" fill=\"#555555\"");
    for (int i = 0; i < Pockets; ++i) {
        const std::int32_t k = WheelOrder[i];
        // Without spins sd is 0, and z is set to 0 instead of dividing by it, leaving the ring
        // white. With 3700 spins sd is about 9.86, so a count of 130 gives z of about 3.04,
        // already the full orange.
        const double z = sd > 0 ? (static_cast<double>(t.tally.counts[k]) - n * p) / sd : 0;
        // Place i is centred on i * step, so the first number of WheelOrder sits at the top. The
        // ring's centre is cy + 20 throughout, lowered to clear the titles.
        const double a0 = (i - 0.5) * step, a1 = (i + 0.5) * step, mid = i * step;
        out += "<path class=\"pocket\" data-number=\"" + std::to_string(k) + "\" data-z=\"" +
               zAttribute(z) + "\" d=\"" + ringSegment(cx, cy + 20, r0, r1, a0, a1) + "\" fill=\"" +
               deviationColour(z) + "\" stroke=\"#777777\"><title>" +
               svg::escape(std::to_string(k) + ": z " + svg::germanNumber(z, 2)) +
               "</title></path>\n";
        const double lr = r1 + 22;
        out += svg::text(
            cx + lr * std::sin(mid), cy + 20 - lr * std::cos(mid) + 5, std::to_string(k),
            "text-anchor=\"middle\" font-weight=\"bold\" fill=\"" + pocketColour(k) + "\"");
        const double zr = (r0 + r1) / 2;
        out += svg::text(cx + zr * std::sin(mid), cy + 20 - zr * std::cos(mid) + 4,
                         svg::germanNumber(z, 1),
                         "text-anchor=\"middle\" font-size=\"10\" fill=\"" + textOn(z) + "\"");
    }
    // The key is 13 * 22 = 286 wide, so starting 143 left of cx centres it under the ring.
    out += legend(cx - 143, 700);
    out += svg::documentEnd();
    return out;
}

}  // namespace zandolor::analyse
