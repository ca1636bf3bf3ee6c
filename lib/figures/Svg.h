#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zandolor::figures::svg {

// Text made safe for XML character data and attribute values: the five special characters as
// entities, control characters that XML forbids and bytes that are not UTF-8 as U+FFFD.
std::string escape(std::string_view text);

// A coordinate with one decimal, independent of the locale ("12.5").
std::string coord(double v);

// A number as a German reader writes it: thousands separated by ".", decimals after ",", and
// a real minus sign ("−1.250", "2,5").
std::string germanNumber(double v, int decimals = 0);

// About `count` round tick values (1, 2 or 5 times a power of ten apart) covering lo..hi.
std::vector<double> niceTicks(double lo, double hi, int count);

// The plotting rectangle of a chart and the value ranges it shows.
struct PlotArea {
    double left = 90, top = 60, width = 860, height = 440;
    double xMin = 0, xMax = 1, yMin = 0, yMax = 1;

    double x(double v) const { return left + (v - xMin) / (xMax - xMin) * width; }
    double y(double v) const { return top + height - (v - yMin) / (yMax - yMin) * height; }
};

// The opening of an SVG document of the given size with a white background and a title.
std::string documentStart(int width, int height, std::string_view title);
std::string documentEnd();

// Grid, frame, tick marks with German numbers, and the two axis titles.
std::string axes(const PlotArea& area, const std::vector<double>& xTicks,
                 const std::vector<double>& yTicks, int xDecimals, int yDecimals,
                 std::string_view xTitle, std::string_view yTitle);

// A text element; the text is escaped.
std::string text(double x, double y, std::string_view content, std::string_view attributes = "");

}  // namespace zandolor::figures::svg
