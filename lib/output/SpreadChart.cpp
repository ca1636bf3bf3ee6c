/*
 * Draws the spread of final balances as an SVG box plot, one row per entry, on an axis that is
 * logarithmic on both sides of zero. spreadSvg first fixes the plot area and its range from all
 * rows, then appends axis, starting-balance line, rows and key. Balances pass through symlog
 * before the plot area turns them into coordinates, whereas grid ticks are already in axis units.
 * The order of appending matters, since later SVG elements are painted over earlier ones.
 */
#include "lib/output/SpreadChart.h"

#include <algorithm>
#include <cmath>

#include "lib/figures/ChartColours.h"
#include "lib/figures/Svg.h"

namespace zandolor::output {

namespace svg = figures::svg;
namespace colours = figures::colours;

namespace {

// The height of one row in SVG units; the marks in row reach at most 16 to either side of the
// centre, so neighbours do not touch.
constexpr double RowHeight = 48;

// The axis is signed-logarithmic: a progression's balances reach from a few pieces to billions
// on either side of zero. symlog(v) = sign(v) * log10(1 + |v|).
double symlog(double v) {
    // Adding 1 keeps the logarithm defined at zero and makes both halves meet there: 0 gives 0,
    // 999 gives 3 and -999 gives -3. In the negative branch 1 - v is 1 + |v|.
    return v < 0 ? -std::log10(1 - v) : std::log10(1 + v);
}

// 10 with the exponent in superscript digits, e.g. "10⁶", after a real minus when negative.
std::string powerLabel(int exponent, bool negative) {
    static const char* const digits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string e;
    // Maps each decimal digit to its superscript, so 12 becomes "¹²". The exponent must not be
    // negative, because a minus sign would index outside the table; logAxis passes values from 1
    // upwards and gives the sign separately.
    for (char c : std::to_string(exponent)) e += digits[c - '0'];
    return (negative ? "\xE2\x88\x92" : "") + std::string("10") + e;
}

// Grid lines and labels at 0 and the powers of ten in range, every other one when crowded.
std::string logAxis(const svg::PlotArea& a) {
    std::vector<std::pair<double, std::string>> ticks{{0.0, "0"}};
    // The largest whole exponent on the longer side of zero. For a range from -4.2 to 5.2 this is
    // 5, and the two tests in the loop drop the tick for -5.
    const int top = static_cast<int>(std::floor(std::max(a.xMax, -a.xMin)));
    // With more than six powers just the even ones are kept: a top of 9 gives 2, 4, 6 and 8, on
    // both sides of zero.
    const int step = top > 6 ? 2 : 1;
    for (int e = step; e <= top; e += step) {
        // Ticks are positions on the transformed axis, so they go to a.x without symlog.
        if (e <= a.xMax) ticks.emplace_back(e, powerLabel(e, false));
        if (-e >= a.xMin) ticks.emplace_back(-e, powerLabel(e, true));
    }
    const double bottom = a.top + a.height;
    std::string out = "<g stroke=\"#dddddd\" stroke-width=\"1\">\n";
    for (const auto& [t, label] : ticks)
        out += "<line x1=\"" + svg::coord(a.x(t)) + "\" y1=\"" + svg::coord(a.top) + "\" x2=\"" +
               svg::coord(a.x(t)) + "\" y2=\"" + svg::coord(bottom) + "\"/>\n";
    out += "</g>\n<rect x=\"" + svg::coord(a.left) + "\" y=\"" + svg::coord(a.top) + "\" width=\"" +
           svg::coord(a.width) + "\" height=\"" + svg::coord(a.height) +
           "\" fill=\"none\" stroke=\"#333333\"/>\n";
    for (const auto& [t, label] : ticks)
        out += svg::text(a.x(t), bottom + 18, label, "text-anchor=\"middle\" fill=\"#333333\"");
    out += svg::text(a.left + a.width / 2, bottom + 44,
                     "Endsaldo (Stücke; logarithmisch zu beiden Seiten der Null)",
                     "text-anchor=\"middle\" font-size=\"14\"");
    return out;
}

std::string rect(double x, double y, double w, double h, std::string_view attributes) {
    // A width below 1 is raised to 1, so a box whose quartiles coincide remains visible as a thin
    // bar.
    return "<rect x=\"" + svg::coord(x) + "\" y=\"" + svg::coord(y) + "\" width=\"" +
           svg::coord(std::max(w, 1.0)) + "\" height=\"" + svg::coord(h) + "\" " +
           std::string(attributes) + "/>\n";
}

std::string line(double x1, double y1, double x2, double y2, std::string_view attributes) {
    return "<line x1=\"" + svg::coord(x1) + "\" y1=\"" + svg::coord(y1) + "\" x2=\"" +
           svg::coord(x2) + "\" y2=\"" + svg::coord(y2) + "\" " + std::string(attributes) + "/>\n";
}

// The key below the rows: what the box, the line, the stroke and the dashed line stand for.
std::string key(double x, double y) {
    // The entries stand at fixed offsets from x, sized for the present captions, so a longer text
    // means moving the entries after it. Colours and strokes repeat those of row and of the
    // starting-balance line and have to change together with them.
    const std::string stroke =
        "stroke=\"" + std::string(colours::Figure) + "\" stroke-width=\"1.5\"";
    std::string out = rect(x, y - 8, 26, 14,
                           "fill=\"" + std::string(colours::FigureLight) + "\" stroke=\"" +
                               std::string(colours::Figure) + "\"");
    out += svg::text(x + 32, y + 4, "Hälfte der Sitzungen (25–75 %)", "font-size=\"12\"");
    out += line(x + 240, y, x + 266, y, stroke);
    out += svg::text(x + 272, y + 4, "9 von 10 Sitzungen (5–95 %)", "font-size=\"12\"");
    out += line(x + 470, y - 8, x + 470, y + 8,
                "stroke=\"" + std::string(colours::FigureDark) + "\" stroke-width=\"3\"");
    out += svg::text(x + 478, y + 4, "Median", "font-size=\"12\"");
    out += line(x + 540, y, x + 566, y,
                "stroke=\"" + std::string(colours::Reference) +
                    "\" stroke-width=\"1.5\" stroke-dasharray=\"6 4\"");
    out += svg::text(x + 572, y + 4, "Anfangssaldo", "font-size=\"12\"");
    return out;
}

// Draws one row around the height centre: label on the left, ruin share on the right, marks
// between. The 5 to 95 % line comes first, the box is painted over its middle part, and the median
// last so that the box does not hide it.
std::string row(const svg::PlotArea& a, const SpreadRow& r, double centre) {
    const auto X = [&a](double v) { return a.x(symlog(v)); };
    std::string out = svg::text(a.left - 10, centre + 5, r.label, "text-anchor=\"end\"");
    const std::string stroke =
        "stroke=\"" + std::string(colours::Figure) + "\" stroke-width=\"1.5\"";
    out += line(X(r.p5), centre, X(r.p95), centre, stroke);
    for (double v : {r.p5, r.p95}) out += line(X(v), centre - 9, X(v), centre + 9, stroke);
    out += rect(X(r.p25), centre - 14, X(r.p75) - X(r.p25), 28,
                "fill=\"" + std::string(colours::FigureLight) + "\" stroke=\"" +
                    std::string(colours::Figure) + "\"");
    // The position is transformed, but data-median carries the balance itself, so the value can be
    // read from the SVG without undoing the logarithm.
    out += line(X(r.median), centre - 16, X(r.median), centre + 16,
                "class=\"median\" data-median=\"" + svg::coord(r.median) + "\" stroke=\"" +
                    std::string(colours::FigureDark) + "\" stroke-width=\"3\"");
    out += svg::text(a.left + a.width + 10, centre + 5,
                     "Ruin " + svg::germanNumber(r.ruinShare * 100.0, 1) + " %",
                     "font-size=\"12\" fill=\"#333333\"");
    return out;
}

}  // namespace

std::string spreadSvg(const std::vector<SpreadRow>& rows, const SpreadInfo& info) {
    svg::PlotArea a;
    a.left = 150, a.top = 78, a.width = 720;
    // Room for at least one row, so an empty list still gives a plot area with a height.
    a.height = RowHeight * static_cast<double>(std::max<std::size_t>(rows.size(), 1));
    const double start = static_cast<double>(info.startingBalance);
    // The range begins with zero and the starting balance, so both are in view even when all rows
    // lie far to one side.
    a.xMin = std::min(symlog(start), 0.0);
    a.xMax = std::max(symlog(start), 0.0);
    // The 5 and 95 % percentiles are enough, since quartiles and median lie between them.
    for (const SpreadRow& r : rows) {
        a.xMin = std::min(a.xMin, symlog(r.p5));
        a.xMax = std::max(a.xMax, symlog(r.p95));
    }
    // Rounds outwards to a whole power and adds a margin of 0.2. A lowest balance of -5000 lies at
    // about -3.7 and gives -4.2; a highest of 20000 lies at about 4.3 and gives 5.2. logAxis reads
    // these limits, so they must be final before it runs.
    a.xMin = a.xMin < 0 ? std::floor(a.xMin) - 0.2 : -0.2;
    a.xMax = std::ceil(a.xMax) + 0.2;
    // The 96 below the plot hold the tick labels, the axis title and the key, which sits 78 under
    // the plot. Three rows give 78 + 144 + 96 = 318.
    const int height = static_cast<int>(a.top + a.height + 96);
    const std::string title = "Endsaldo je Progression: " + info.games;
    std::string out = svg::documentStart(980, height, title);
    out += svg::text(a.left, 30, title, "font-size=\"17\" font-weight=\"bold\"");
    out += svg::text(a.left, 52, info.subtitle + "; Kasten 25–75 %, Linie 5–95 %, Strich: Median",
                     "font-size=\"13\" fill=\"#555555\"");
    out += logAxis(a);
    out += svg::text(a.x(symlog(start)) + 4, a.top - 6, "Anfangssaldo",
                     "font-size=\"12\" fill=\"" + std::string(colours::ReferenceText) + "\"");
    out += line(a.x(symlog(start)), a.top, a.x(symlog(start)), a.top + a.height,
                "id=\"anfangssaldo\" stroke=\"" + std::string(colours::Reference) +
                    "\" stroke-width=\"1.5\" stroke-dasharray=\"6 4\"");
    // The half step puts each row in the middle of its band: the first centre is at 78 + 24 = 102,
    // the second at 150. Drawn after the dashed line, the boxes cover it where they cross.
    for (std::size_t i = 0; i < rows.size(); ++i)
        out += row(a, rows[i], a.top + RowHeight * (static_cast<double>(i) + 0.5));
    out += key(a.left, a.top + a.height + 78);
    out += svg::documentEnd();
    return out;
}

}  // namespace zandolor::output
