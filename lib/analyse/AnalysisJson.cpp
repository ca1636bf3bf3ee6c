// The analysis as JSON: every figure of the table and the per-number and per-arc details.
#include "lib/analyse/AnalysisText.h"
#include "lib/analyse/DistanceOutput.h"
#include "lib/analyse/SequentialText.h"

namespace zandolor::analyse {

namespace {

using Json = nlohmann::ordered_json;

// A test's figures, or {"enough": false, "needed": N} when it lacks spins.
template <class Test, class Fill>
Json test(const Test& t, Fill fill) {
    // Only enough and needed are read here; the other members are left to fill, which never runs
    // on a test that lacks spins. A caller that wants a key in both cases sets it on the returned
    // object, as numbersJson does with the counts.
    Json j;
    j["enough"] = t.enough;
    if (!t.enough) {
        j["needed"] = t.needed;
        return j;
    }
    // ordered_json keeps the order of insertion, so "enough" stays the first key and the keys of
    // fill follow in the order it sets them.
    fill(j, t);
    return j;
}

// A negative p stands for no replicates and becomes null, so that a reader of the JSON cannot take
// it for a probability.
Json monteCarlo(double p) {
    return p < 0 ? Json(nullptr) : Json(p);
}

// Lists the arc's numbers in the order they lie on the wheel. start is a position in WheelOrder,
// not a number, and the modulo carries the arc over the end of that order: with 37 pockets, start
// 35 and length 4 read the positions 35, 36, 0 and 1.
Json arcJson(const Arc& a) {
    Json pockets = Json::array();
    for (int k = 0; k < a.length; ++k) pockets.push_back(WheelOrder[(a.start + k) % Pockets]);
    return {{"pockets", pockets}, {"count", a.count}, {"expected", a.expected}, {"z", a.z}};
}

Json numbersJson(const TableAnalysis& a) {
    Json j = test(a.numbers, [&](Json& o, const NumbersTest& n) {
        o["expected"] = n.expected;
        o["chiSquare"] = n.chiSquare;
        o["degrees"] = Pockets - 1;
        o["p"] = n.pValue;
        o["z"] = n.z;
        // z is indexed by the number itself, so the z given here and for the coldest number
        // repeats an element of the "z" array above.
        o["hottest"] = {{"number", n.hottest}, {"z", n.z[n.hottest]}, {"pHolm", n.hottestHolm}};
        o["coldest"] = {{"number", n.coldest}, {"z", n.z[n.coldest]}, {"pHolm", n.coldestHolm}};
        o["maxAbsZ"] = n.maxAbsZ;
        o["pMonteCarlo"] = monteCarlo(n.monteCarloP);
    });
    // Set outside the fill, so the raw counts are there even when the table has too few spins for
    // the test.
    j["counts"] = a.tally.counts;
    return j;
}

Json sectorsJson(const SectorTest& s) {
    return test(s, [](Json& o, const SectorTest& x) {
        o["best"] = arcJson(x.best);
        o["pMonteCarlo"] = monteCarlo(x.monteCarloP);
        Json lengths = Json::array();
        for (const Arc& a : x.bestPerLength) lengths.push_back(arcJson(a));
        o["bestPerLength"] = lengths;
    });
}

Json categoriesJson(const std::vector<CategoryTest>& cats) {
    // Starts as null and becomes an object at the first key, so an empty list of categories gives
    // null and not {}.
    Json j;
    for (const CategoryTest& c : cats) {
        Json counts;
        // labels and counts run in parallel: the count at k belongs to the label at k.
        for (std::size_t k = 0; k < c.labels.size(); ++k) counts[c.labels[k]] = c.counts[k];
        // This assigns the whole object under the key, so the counts can only be added afterwards;
        // set before, they would be overwritten.
        j[c.key] = test(c, [](Json& o, const CategoryTest& x) {
            o["chiSquare"] = x.chiSquare;
            o["degrees"] = x.degrees;
            o["p"] = x.pValue;
        });
        j[c.key]["counts"] = counts;
    }
    return j;
}

Json runsJson(const RunsTest& r) {
    return test(r, [](Json& o, const RunsTest& x) {
        o["runs"] = x.runs;
        o["expected"] = x.expected;
        o["sd"] = x.sd;
        o["z"] = x.z;
        o["p"] = x.pValue;
    });
}

// The three tests are judged apart: a table may have enough spins for the repeats and still report
// "enough": false for the pairs.
Json sequenceJson(const TableAnalysis& a) {
    Json j;
    j["repeats"] = test(a.repeats, [](Json& o, const RepeatsTest& x) {
        o["pairs"] = x.pairs;
        o["repeats"] = x.repeats;
        o["share"] = x.share;
        o["z"] = x.z;
        o["p"] = x.pValue;
    });
    j["pairs"] = test(a.pairs, [](Json& o, const PairsTest& x) {
        o["chiSquare"] = x.chiSquare;
        o["degrees"] = x.degrees;
        o["p"] = x.pValue;
        o["smallestExpected"] = x.smallestExpected;
    });
    j["longestAbsence"] = test(a.absence, [](Json& o, const AbsenceTest& x) {
        o["spins"] = x.longest;
        o["number"] = x.number;
        o["fairMedian"] = x.typical;
        o["p"] = x.pValue;
    });
    return j;
}

Json gamesJson(const std::vector<GameTest>& games) {
    Json j;
    for (const GameTest& g : games) {
        // Stake and net result are given for a game without enough play too. There is no "needed"
        // figure here, which is why test() is not used.
        j[g.key] = {{"enough", g.enough}, {"staked", g.staked}, {"net", g.net}};
        if (!g.enough) continue;
        // update() merges these keys into the object and keeps the three set above; an assignment
        // would drop them.
        j[g.key].update(Json{{"perPiece", g.perPiece},
                             {"low95", g.low},
                             {"high95", g.high},
                             {"z", g.z},
                             {"p", g.pValue},
                             {"pHolm", g.holm}});
    }
    return j;
}

Json holdoutJson(const Holdout& h) {
    // The number, the sector and the game have the same shape but their own "enough", so one of
    // them can lack figures while the others have them. The p-value belongs to the rest of the
    // spins, which had no part in the choice.
    auto part = [](const HoldoutTest& t) {
        return test(t, [](Json& o, const HoldoutTest& x) {
            o["chosen"] = x.chosen;
            o["zFirst"] = x.firstZ;
            o["zRest"] = x.restZ;
            o["pRest"] = x.pValue;
        });
    };
    return {{"split", h.split},         {"firstSpins", h.firstSpins}, {"restSpins", h.restSpins},
            {"number", part(h.number)}, {"sector", part(h.sector)},   {"game", part(h.game)}};
}

Json favourableJson(const FavourableTest& f) {
    Json j = test(f, [](Json& o, const FavourableTest& x) {
        o["number"] = x.number;
        o["count"] = x.largest;
        o["pBound"] = x.pBound;
        o["pMonteCarlo"] = monteCarlo(x.monteCarloP);
        o["p"] = x.p();
        o["alpha"] = FavourableAlpha;
        o["fairnessCutOff"] = x.fairnessCutOff;
        o["favourableCutOff"] = x.favourableCutOff;
        o["hottestCutOff"] = x.hottestCutOff;
        o["favourable"] = x.favourable();
    });
    // The verdict is worded for a table with too few spins as well, so it stands outside the fill.
    j["verdict"] = favourableVerdict(f);
    return j;
}

Json bayesJson(const BayesView& b) {
    Json j = test(b, [](Json& o, const BayesView& x) {
        // exp() overflows to infinity once the logarithm passes about 709, and the JSON library
        // writes infinity as null. The logarithm in the next key still carries the figure then.
        o["bayesFactor"] = std::exp(x.logBayesFactor);
        o["logBayesFactor"] = x.logBayesFactor;
        o["posteriorFair"] = x.posteriorFair;
        o["likeliest"] = x.likeliest;
        o["posteriorHot"] = x.posteriorHot;
        o["posteriorMean"] = x.posteriorMean;
        o["logFactorHot"] = x.logFactorHot;
        Json bounds = Json::array();
        for (const BoundPosterior& r : x.byBound)
            bounds.push_back({{"hotBound", r.upperBound},
                              {"logBayesFactor", r.logBayesFactor},
                              {"posteriorFair", r.posteriorFair}});
        o["byBound"] = bounds;
    });
    // The prior is an assumption and not a result, so it is given whatever the number of spins.
    // The hot number's probability ranges from 1/37, about 0.02703, up to the bound.
    j["prior"] = {
        {"fair", b.prior.priorFair}, {"hotFrom", 1.0 / Pockets}, {"hotTo", b.prior.upperBound}};
    return j;
}

// The Kelly figures rest on the posterior means and have no flag of their own, so the Bayesian
// view's decides. The number of spins needed is found under "bayes".
Json kellyJson(const TableAnalysis& a) {
    const KellyStake& k = a.kelly.best;
    Json j;
    j["enough"] = a.bayes.enough;
    if (a.bayes.enough) {
        j["number"] = k.number;
        j["probability"] = k.probability;
        j["fraction"] = k.fraction;
        j["half"] = k.half;
        j["growth"] = k.growth;
        j["halfGrowth"] = k.halfGrowth;
        // A negative value marks a figure that does not exist and becomes null, here and in the
        // next key.
        j["spinsToDouble"] = k.spinsToDouble < 0 ? Json(nullptr) : Json(k.spinsToDouble);
        j["belowStartAtDouble"] =
            k.belowStartAtDouble < 0 ? Json(nullptr) : Json(k.belowStartAtDouble);
        j["stakeCap"] = kellyCapOf(a.bayes.prior);
        Json shares = Json::array();
        // An empty allocation gives an empty array, since shares starts as an array and not as
        // null.
        for (const KellyShare& s : a.kelly.several.shares)
            shares.push_back({{"number", s.number}, {"fraction", s.fraction}});
        j["allocation"] = {{"shares", shares}, {"growth", a.kelly.several.growth}};
    }
    j["note"] = KellyOnFairWheel;
    return j;
}

}  // namespace

Json analysisJson(const std::vector<TableAnalysis>& tables, const AnalysisOptions& o) {
    Json j;
    j["options"] = {
        {"replicates", o.replicates}, {"seed", o.seed}, {"hotBound", o.prior.upperBound}};
    // "split" and the tables' "holdout" and "sequential" are left out when not asked for, not set
    // to null, so a reader has to test for the key.
    if (o.split) j["options"]["split"] = *o.split;
    // Made an array from the start, so that no tables give [] and not null.
    Json list = Json::array();
    for (const TableAnalysis& a : tables) {
        Json t;
        t["name"] = a.name;
        t["spins"] = a.tally.spins;
        t["numbers"] = numbersJson(a);
        t["sectors"] = sectorsJson(a.sectors);
        t["categories"] = categoriesJson(a.categories);
        t["runs"] = {{"redBlack", runsJson(a.redBlack)}, {"evenOdd", runsJson(a.evenOdd)}};
        t["sequence"] = sequenceJson(a);
        t["distance"] = distanceJson(a.distance);
        t["games"] = gamesJson(a.games);
        if (a.holdout) t["holdout"] = holdoutJson(*a.holdout);
        t["favourable"] = favourableJson(a.favourable);
        t["bayes"] = bayesJson(a.bayes);
        t["kelly"] = kellyJson(a);
        if (a.sequential) t["sequential"] = sequentialJson(*a.sequential);
        list.push_back(std::move(t));
    }
    j["tables"] = std::move(list);
    return j;
}

}  // namespace zandolor::analyse
