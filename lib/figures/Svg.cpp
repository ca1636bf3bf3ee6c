/*
 * Builds the pieces of an SVG document as strings: opening, axes, text elements, coordinates and
 * number labels. Callers append the pieces between documentStart() and documentEnd(). Positions
 * are written through coord(), and written text passes through escape(), which relies on
 * utf8Length() to tell whole characters from stray bytes. axes() places its ticks with the
 * PlotArea it is given, so the ranges of that area must be set first and match the ticks.
 */
#include "lib/figures/Svg.h"

#include <charconv>
#include <cmath>

#include "base/Progress.h"

namespace zandolor::figures::svg {

namespace {

// Length of the valid UTF-8 sequence at the start of s, or 0.
std::size_t utf8Length(std::string_view s) {
    // Reads s[0] unchecked, so s must not be empty; the loop in escape() sees to that.
    const auto b0 = static_cast<unsigned char>(s[0]);
    std::size_t n = 0;
    if (b0 < 0x80) return 1;
    // The lead bytes 0xC0 and 0xC1 are left out because they could only begin overlong forms, and
    // those from 0xF5 up because they would lie beyond U+10FFFF.
    if (b0 >= 0xC2 && b0 <= 0xDF)
        n = 2;
    else if (b0 >= 0xE0 && b0 <= 0xEF)
        n = 3;
    else if (b0 >= 0xF0 && b0 <= 0xF4)
        n = 4;
    else
        return 0;
    // A sequence cut off at the end of the text counts as invalid. This check also has to come
    // before the reads of s[1] and s[2] below.
    if (s.size() < n) return 0;
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0;
    // The lead byte and the continuation pattern alone still admit some forbidden sequences; the
    // second byte tells them apart.
    const auto b1 = static_cast<unsigned char>(s[1]);
    if (b0 == 0xE0 && b1 < 0xA0) return 0;   // overlong
    if (b0 == 0xED && b1 >= 0xA0) return 0;  // surrogates
    if (b0 == 0xF0 && b1 < 0x90) return 0;   // overlong
    if (b0 == 0xF4 && b1 >= 0x90) return 0;  // beyond U+10FFFF
    // U+FFFE and U+FFFF are well-formed UTF-8, but XML does not allow them as characters.
    if (b0 == 0xEF && b1 == 0xBF && static_cast<unsigned char>(s[2]) >= 0xBE) return 0;  // FFFE/F
    return n;
}

constexpr std::string_view Replacement = "\xEF\xBF\xBD";

}  // namespace

std::string escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const char c = text[0];
        const std::size_t n = utf8Length(text);
        if (n == 0) {
            out += Replacement;
            // Only one byte is dropped, so a valid character right after a stray byte is still
            // recognised. A broken sequence of two bytes therefore gives two replacement
            // characters.
            text.remove_prefix(1);
            continue;
        }
        if (n == 1) {
            switch (c) {
                case '&':
                    out += "&amp;";
                    break;
                case '<':
                    out += "&lt;";
                    break;
                case '>':
                    out += "&gt;";
                    break;
                case '"':
                    out += "&quot;";
                    break;
                case '\'':
                    out += "&apos;";
                    break;
                default:
                    // Of the control characters below 0x20, XML 1.0 allows only tab, line feed and
                    // carriage return.
                    if ((static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' &&
                         c != '\r') ||
                        c == 0x7f)
                        out += Replacement;
                    else
                        out += c;
            }
        } else {
            out.append(text.substr(0, n));
        }
        text.remove_prefix(n);
    }
    return out;
}

std::string coord(double v) {
    // NaN or infinity would not be a valid SVG coordinate.
    if (!std::isfinite(v)) v = 0;
    char buf[64];
    const auto r =
        std::to_chars(buf, buf + sizeof buf, std::round(v * 10) / 10, std::chars_format::fixed, 1);
    std::string s(buf, r.ptr);
    // A trailing ".0" is dropped: 12.04 is rounded to 12.0 and written as "12". A value such as
    // -0.04 becomes "-0.0", then "-0", and finally "0".
    if (s.ends_with(".0")) s.resize(s.size() - 2);
    if (s == "-0") s = "0";
    return s;
}

// Rounds the scaled absolute value once and splits it afterwards, so a carry reaches the whole
// part: 2.996 with two decimals becomes 300, giving 3 and 0, written "3,00".
std::string germanNumber(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(std::abs(v) * scale);
    // The sign depends on the rounded value, so -0.004 with two decimals is "0,00" without a
    // minus.
    const bool negative = v < 0 && rounded > 0;
    const auto whole = static_cast<long long>(std::floor(rounded / scale));
    const auto fraction = static_cast<long long>(rounded - static_cast<double>(whole) * scale);
    std::string out = base::groupedNumber(whole);
    if (decimals > 0) {
        std::string f = std::to_string(fraction);
        // Leading zeros lost in the conversion are put back: 2.05 with two decimals has the
        // fraction 5, written "05".
        out += ',' + std::string(static_cast<std::size_t>(decimals) - f.size(), '0') + f;
    }
    return negative ? "\xE2\x88\x92" + out : out;  // U+2212 minus sign
}

// For 0 to 8.64 and a count of 6 the rough step is 1.44, the step becomes 2, and the ticks are 0,
// 2, 4, 6 and 8.
std::vector<double> niceTicks(double lo, double hi, int count) {
    // An empty or reversed range gives a single tick, which also keeps log10() away from zero and
    // negative steps.
    if (!(hi > lo)) return {lo};
    const double rough = (hi - lo) / std::max(count, 1);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        step = m * power;
        if (step >= rough) break;
    }
    std::vector<double> ticks;
    // Starts at the first multiple of step not below lo. Repeated adding gathers rounding errors,
    // so the end has a small tolerance to keep a tick at hi, and a tick that is almost 0 is set to
    // exactly 0.
    for (double t = std::ceil(lo / step) * step; t <= hi + step * 1e-9; t += step)
        ticks.push_back(std::abs(t) < step * 1e-9 ? 0.0 : t);
    return ticks;
}

std::string documentStart(int width, int height, std::string_view title) {
    const std::string w = std::to_string(width), h = std::to_string(height);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
           w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h +
           "\" font-family=\"DejaVu Sans, Liberation Sans, Arial, sans-serif\" "
           "font-size=\"13\">\n<title>" +
           escape(title) + "</title>\n<rect width=\"" + w + "\" height=\"" + h +
           "\" fill=\"#ffffff\"/>\n";
}

std::string documentEnd() {
    return "</svg>\n";
}

// Only the content is escaped; attributes are inserted as they are and must already be well-formed
// markup.
std::string text(double x, double y, std::string_view content, std::string_view attributes) {
    std::string out = "<text x=\"";
    out += coord(x);
    out += "\" y=\"";
    out += coord(y);
    out += '"';
    if (!attributes.empty()) {
        out += ' ';
        out += attributes;
    }
    out += '>';
    out += escape(content);
    out += "</text>\n";
    return out;
}

std::string axes(const PlotArea& a, const std::vector<double>& xTicks,
                 const std::vector<double>& yTicks, int xDecimals, int yDecimals,
                 std::string_view xTitle, std::string_view yTitle) {
    const double bottom = a.top + a.height, right = a.left + a.width;
    // The grid comes first, so that the frame is painted over the ends of its lines.
    std::string out = "<g stroke=\"#dddddd\" stroke-width=\"1\">\n";
    for (double t : xTicks)
        out += "<line x1=\"" + coord(a.x(t)) + "\" y1=\"" + coord(a.top) + "\" x2=\"" +
               coord(a.x(t)) + "\" y2=\"" + coord(bottom) + "\"/>\n";
    for (double t : yTicks)
        out += "<line x1=\"" + coord(a.left) + "\" y1=\"" + coord(a.y(t)) + "\" x2=\"" +
               coord(right) + "\" y2=\"" + coord(a.y(t)) + "\"/>\n";
    out += "</g>\n<rect x=\"" + coord(a.left) + "\" y=\"" + coord(a.top) + "\" width=\"" +
           coord(a.width) + "\" height=\"" + coord(a.height) +
           "\" fill=\"none\" stroke=\"#333333\"/>\n<g fill=\"#333333\">\n";
    for (double t : xTicks)
        out += text(a.x(t), bottom + 18, germanNumber(t, xDecimals), "text-anchor=\"middle\"");
    for (double t : yTicks)
        out += text(a.left - 8, a.y(t) + 4, germanNumber(t, yDecimals), "text-anchor=\"end\"");
    out += "</g>\n";
    out +=
        text(a.left + a.width / 2, bottom + 44, xTitle, "text-anchor=\"middle\" font-size=\"14\"");
    // The y title stands at the left edge, clear of the longest tick labels.
    const double titleX = 22;
    // The rotation turns about the title's own anchor point, so the title stays centred on the
    // height of the plot.
    const std::string yx = coord(titleX), yy = coord(a.top + a.height / 2);
    out += text(
        titleX, a.top + a.height / 2, yTitle,
        "text-anchor=\"middle\" font-size=\"14\" transform=\"rotate(-90 " + yx + " " + yy + ")\"");
    return out;
}

}  // namespace zandolor::figures::svg
