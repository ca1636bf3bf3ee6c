/*
 * Prints a table in aligned columns and formats numbers for its cells. print() goes over all rows
 * twice, first to measure and then to write, because the width of a column is known only after its
 * last row.
 */
#include "lib/figures/TextTable.h"

#include <algorithm>

#include "lib/figures/Svg.h"

namespace zandolor::figures {

namespace {

// Counts the bytes that do not continue a UTF-8 character: "Stücke" has 7 bytes but a width of 6.
std::size_t displayWidth(const std::string& s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

void pad(std::ostream& out, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) out << ' ';
}

}  // namespace

void TextTable::print(std::ostream& out) const {
    // The header fixes the number of columns; further cells of a longer row are not printed.
    std::vector<std::size_t> width(header_.size(), 0);
    auto measure = [&](const std::vector<std::string>& row) {
        for (std::size_t c = 0; c < row.size() && c < width.size(); ++c)
            width[c] = std::max(width[c], displayWidth(row[c]));
    };
    measure(header_);
    for (const auto& row : rows_) measure(row);
    auto line = [&](const std::vector<std::string>& row) {
        for (std::size_t c = 0; c < row.size() && c < width.size(); ++c) {
            // Never negative, since the same rows were measured before.
            const std::size_t gap = width[c] - displayWidth(row[c]);
            if (c == 0) {
                out << row[c];
                pad(out, gap);
            } else {
                pad(out, 3 + gap);
                out << row[c];
            }
        }
        out << '\n';
    };
    line(header_);
    for (const auto& row : rows_) line(row);
}

std::string tableNumber(double v, int decimals) {
    std::string s = svg::germanNumber(v, decimals);
    // The minus sign U+2212 takes three bytes in UTF-8, and all three are replaced.
    if (s.starts_with("\xE2\x88\x92")) s.replace(0, 3, "-");
    return s;
}

std::vector<std::string> columnHeader(const std::vector<Column>& columns) {
    std::vector<std::string> header{""};
    for (const Column& c : columns) header.push_back(c.title);
    return header;
}

}  // namespace zandolor::figures
