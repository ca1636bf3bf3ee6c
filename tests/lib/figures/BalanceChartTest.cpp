#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <sstream>

#include "lib/figures/BalanceTrace.h"
#include "lib/figures/Svg.h"
#include "tests/support/TestFiles.h"
#include "tools/replay/commands/BacktestCommand.h"

namespace zandolor::report {

using commands::runBacktestCommand;
using test::permanenceText;
using test::readFile;
using test::TempDir;

namespace svg = figures::svg;

using figures::BalanceTrace;
using figures::TracePoint;

namespace {

// The parsed document, or null when the text is not well-formed XML.
struct Document {
    explicit Document(const std::string& text)
        : doc(xmlReadMemory(text.data(), static_cast<int>(text.size()), "chart.svg", nullptr,
                            XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING)) {}
    ~Document() { xmlFreeDoc(doc); }
    xmlDocPtr doc;
};

std::string attribute(xmlNodePtr node, const char* name) {
    xmlChar* v = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    std::string s = v ? reinterpret_cast<const char*>(v) : "";
    xmlFree(v);
    return s;
}

xmlNodePtr findById(xmlNodePtr node, const std::string& id) {
    for (xmlNodePtr n = node; n; n = n->next) {
        if (n->type == XML_ELEMENT_NODE && attribute(n, "id") == id) return n;
        if (xmlNodePtr inner = findById(n->children, id)) return inner;
    }
    return nullptr;
}

// The points of a polyline: "x,y x,y ...".
std::vector<std::pair<double, double>> points(xmlNodePtr polyline) {
    std::vector<std::pair<double, double>> out;
    std::istringstream in(attribute(polyline, "points"));
    std::string pair;
    while (in >> pair) {
        const std::size_t comma = pair.find(',');
        out.emplace_back(std::stod(pair.substr(0, comma)), std::stod(pair.substr(comma + 1)));
    }
    return out;
}

struct Chart {
    std::string svg;
    std::vector<std::pair<double, double>> saldo, erwartung;
};

// Back-tests `numbers` with the chart written to a file named `name`, and reads it back.
Chart chartOf(const std::vector<std::int32_t>& numbers, const std::string& name) {
    TempDir dir;
    const std::string file = dir.write(name + ".txt", permanenceText(numbers));
    const std::string svgFile = dir.file("chart.svg");
    std::ostringstream out, err;
    EXPECT_EQ(runBacktestCommand({"--permanence", file, "--chart", svgFile}, out, err), 0)
        << err.str();
    Chart c;
    c.svg = readFile(svgFile);
    Document d(c.svg);
    if (!d.doc) {
        ADD_FAILURE() << "not well-formed XML";
        return c;
    }
    xmlNodePtr root = xmlDocGetRootElement(d.doc);
    EXPECT_STREQ(reinterpret_cast<const char*>(root->name), "svg");
    EXPECT_TRUE(root->ns && std::string(reinterpret_cast<const char*>(root->ns->href)) ==
                                "http://www.w3.org/2000/svg");
    if (xmlNodePtr n = findById(root, "saldo")) c.saldo = points(n);
    if (xmlNodePtr n = findById(root, "erwartung")) c.erwartung = points(n);
    return c;
}

std::vector<std::int32_t> cycle(int count) {
    std::vector<std::int32_t> v;
    for (int i = 0; i < count; ++i) v.push_back((i * 7) % 37);
    return v;
}

}  // namespace

TEST(BalanceChart, ShortPermanenceKeepsEveryBalance) {
    const Chart c = chartOf(cycle(100), "short");
    EXPECT_EQ(c.saldo.size(), 101u);  // the start and every spin
    EXPECT_EQ(c.erwartung.size(), 101u);
    for (const char* label : {">Coup<", ">Saldo (Stücke)<", "Erwartung", "Anfangssaldo"})
        EXPECT_NE(c.svg.find(label), std::string::npos) << label;
    // Left to right in spin order.
    for (std::size_t i = 1; i < c.saldo.size(); ++i)
        EXPECT_GT(c.saldo[i].first, c.saldo[i - 1].first);
}

TEST(BalanceChart, LongPermanenceIsThinnedToTheBucketsLowsAndHighs) {
    // 10,000 balances (start included) of a file, whose spins are counted before the play: 2,000
    // buckets of five, two points each.
    const Chart c = chartOf(cycle(9999), "long");
    EXPECT_EQ(c.saldo.size(), 4000u);
    EXPECT_EQ(c.erwartung.size(), 4000u);
}

TEST(BalanceChart, FileNamesAreEscaped) {
    const Chart c = chartOf(cycle(50), "a&b<c>\"d'");
    EXPECT_NE(c.svg.find("a&amp;b&lt;c&gt;&quot;d&apos;.txt"), std::string::npos);
    EXPECT_EQ(c.saldo.size(), 51u);
}

TEST(BalanceTrace, KeepsFirstLowestAndLastHighestOfEachBucketInOrder) {
    // Nine samples with at most four buckets: four buckets of one are merged into two of two,
    // four of those into two of four, and the ninth sample is a bucket of its own.
    BalanceTrace t(4);
    const std::int64_t balances[] = {5, 3, 9, 3, 9, 1, 1, 1, 1};
    for (std::int64_t i = 0; i < 9; ++i) t.add(i, balances[i], i);
    EXPECT_EQ(t.bucketSize(), 4);
    std::vector<std::int64_t> spins;
    for (const TracePoint& p : t.points()) spins.push_back(p.spin);
    // 0-3: lowest 3 (first of two), highest 9; 4-7: highest 9 before the first lowest 1.
    EXPECT_EQ(spins, (std::vector<std::int64_t>{1, 2, 4, 5, 8}));
    EXPECT_EQ(t.points().back().staked, 8);
}

TEST(BalanceTrace, AKnownTotalGivesBucketsOfOneWidthFromTheStart) {
    // Nine samples with at most two buckets: buckets of five, the second one partly filled.
    BalanceTrace t = BalanceTrace::forKnownTotal(9, 2);
    const std::int64_t balances[] = {5, 3, 9, 3, 9, 1, 1, 1, 1};
    for (std::int64_t i = 0; i < 9; ++i) t.add(i, balances[i], i);
    std::vector<std::int64_t> spins;
    for (const TracePoint& p : t.points()) spins.push_back(p.spin);
    // 0-4: lowest 3 (first of two), highest 9 (last of two); 5-8: a flat bucket keeps its ends.
    EXPECT_EQ(spins, (std::vector<std::int64_t>{1, 4, 5, 8}));
}

TEST(BalanceTrace, MergedBucketsKeepWhatOneBucketOfTheirWidthWouldKeep) {
    // A balance walk of 100,000 samples thinned to 100 buckets: every kept point is the first
    // lowest or the last highest sample of its stretch, computed directly.
    BalanceTrace t(100);
    std::vector<std::int64_t> walk;
    std::int64_t b = 0;
    for (std::int64_t i = 0; i < 100'000; ++i) {
        b += (i * 7919 % 13) - 6;
        walk.push_back(b);
        t.add(i, b, 0);
    }
    const std::int64_t w = t.bucketSize();
    const auto points = t.points();
    ASSERT_LE(points.size(), 200u);
    for (const TracePoint& p : points) {
        const auto first = walk.begin() + (p.spin / w) * w;
        const auto last = std::min(first + w, walk.end());
        const bool lowest = p.balance == *std::min_element(first, last) &&
                            std::find(first, last, p.balance) - walk.begin() == p.spin;
        const auto rfound = std::find(std::make_reverse_iterator(last),
                                      std::make_reverse_iterator(first), p.balance);
        const bool highest =
            p.balance == *std::max_element(first, last) && walk.rend() - rfound - 1 == p.spin;
        EXPECT_TRUE(lowest || highest) << p.spin;
    }
}

TEST(Svg, EscapesMarkupControlCharactersAndBrokenUtf8) {
    EXPECT_EQ(svg::escape("<a & 'b'> \"c\""), "&lt;a &amp; &apos;b&apos;&gt; &quot;c&quot;");
    EXPECT_EQ(svg::escape("Stücke\x01\xff"), "Stücke\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(svg::escape("\xC3"), "\xEF\xBF\xBD");  // cut-off sequence
    EXPECT_EQ(svg::germanNumber(-1234567),
              "\xE2\x88\x92"
              "1.234.567");
    EXPECT_EQ(svg::germanNumber(2.5, 1), "2,5");
    EXPECT_EQ(svg::coord(12.34), "12.3");
}

}  // namespace zandolor::report
