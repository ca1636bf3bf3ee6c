// The charts of the fairness analysis and of the comparison: their marks in the one scheme of
// lib/figures/ChartColours.h (never the table's red and black), and a key for every mark.
#include <gtest/gtest.h>

#include <regex>

#include "lib/analyse/Analysis.h"
#include "lib/analyse/CountChart.h"
#include "lib/figures/ChartColours.h"
#include "lib/output/SpreadChart.h"

namespace zandolor::analyse {
namespace {

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// 37,000 spins: the 17 far too often, the 5 far too seldom, the others as expected.
TableAnalysis skewed() {
    Tally t;
    t.counts.fill(1000);
    t.counts[17] = 1200;
    t.counts[5] = 800;
    t.spins = 37000;
    return analyseTally("Zusammen", t);
}

std::string attributeOf(const std::string& svg, const std::string& element,
                        const std::string& attribute) {
    const std::regex re(element + "[^>]*\\b" + attribute + "=\"([^\"]*)\"");
    std::smatch m;
    return std::regex_search(svg, m, re) ? lower(m[1].str()) : "<none>";
}

TEST(CountChart, TheBarsAreOneColourApartFromTheTablesAndEveryMarkHasAKey) {
    const std::string svg = numbersChartSvg(skewed());
    const std::regex bar("<rect class=\"bar\"[^>]*fill=\"([^\"]*)\"");
    int bars = 0;
    for (std::sregex_iterator it(svg.begin(), svg.end(), bar), end; it != end; ++it, ++bars)
        EXPECT_EQ(lower((*it)[1].str()), lower(figures::colours::Figure));
    EXPECT_EQ(bars, 37);
    for (const char* key :
         {"Anzahl der Zahl", "Erwartung eines fairen Kessels", "Bereich eines fairen Kessels"})
        EXPECT_NE(svg.find(key), std::string::npos) << key;
}

TEST(CountChart, TheRingRunsFromBlueForFewerToOrangeForMoreWithItsFiguresReadable) {
    const std::string svg = wheelChartSvg(skewed());
    EXPECT_EQ(attributeOf(svg, "data-number=\"17\"", "fill"), lower(figures::colours::Reference));
    EXPECT_EQ(attributeOf(svg, "data-number=\"5\"", "fill"), lower(figures::colours::Figure));
    EXPECT_EQ(attributeOf(svg, "data-number=\"0\"", "fill"), "#ffffff");
    // The 5's z of about -6.4 is written white on its dark blue, the 17's black on orange.
    EXPECT_NE(svg.find("fill=\"#ffffff\">\xE2\x88\x92"
                       "6,4<"),
              std::string::npos);
    EXPECT_NE(svg.find("fill=\"#000000\">6,4<"), std::string::npos);
    EXPECT_NE(svg.find("blau seltener, orange häufiger"), std::string::npos);
    // The numbers around the ring keep their table colours; no pocket is filled red.
    const std::regex pocket("<path class=\"pocket\"[^>]*fill=\"#([0-9a-fA-F]{6})\"");
    int pockets = 0;
    for (std::sregex_iterator it(svg.begin(), svg.end(), pocket), end; it != end; ++it, ++pockets) {
        const std::string fill = (*it)[1].str();
        const auto part = [&](int i) { return std::stoi(fill.substr(i, 2), nullptr, 16); };
        EXPECT_FALSE(part(0) > 150 && part(2) < 100 && part(4) < 100) << fill;
    }
    EXPECT_EQ(pockets, 37);
}

TEST(CountChart, TheSpreadHasAKeyForItsBoxLineStrokeAndStart) {
    const std::string svg = output::spreadSvg({{"Martingale", -600, -200, -20, 40, 90, 0.12}},
                                              {"Zandolor", "3 Sitzungen zu 1.000 Coups", 1000});
    for (const char* key : {"Hälfte der Sitzungen (25–75 %)", "9 von 10 Sitzungen (5–95 %)",
                            "Median", "Anfangssaldo"})
        EXPECT_NE(svg.find(key), std::string::npos) << key;
    EXPECT_EQ(lower(svg).find("#c0392b"), std::string::npos);
}

}  // namespace
}  // namespace zandolor::analyse
