/*
 * Measures how far picking the best of several variants flatters its result. After the input is
 * checked, the blocks are summed into groups, every half of the groups serves once as the
 * in-sample half, and the variant chosen there is ranked on the other half. The ranks are
 * condensed into the overfitting probability, quantiles and a regression line. The hold-out is
 * computed separately from the blocks themselves. The checks must come first, because the later
 * steps index by the first variant's block count and divide by group counts without testing them
 * again.
 */
#include "lib/analyse/Overfitting.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "base/Failure.h"

namespace zandolor::analyse {

namespace {

// The work grows with C(S, S/2): 6 combinations for 4 groups, 184756 for 20. A group set also has
// to fit a 32-bit mask.
constexpr int MinGroups = 4, MaxGroups = 20;

// What the ranking needs of a variant over some groups.
struct Sums {
    double staked = 0, net = 0, expectedNet = 0;
};

// Whole pieces and halves stay exact through these sums (sign +1 or -1).
void add(Sums& to, const Sums& x, double sign) {
    to.staked += sign * x.staked;
    to.net += sign * x.net;
    to.expectedNet += sign * x.expectedNet;
}

// n*'s figures in one combination; `decided` false when it decides nothing.
struct Choice {
    bool decided = false;
    double lambda = 0, in = 0, out = 0, expectedOut = 0;
};

// Always throws, so the checks after a call can rely on the condition it guarded.
void refuse(const std::string& message) {
    throw base::Failure(message);
}

// The order matters: front() is only valid once there are at least two variants, and the later
// checks use the common block count t. A firstBlocks of 0 passes, since it asks for the default
// half.
void check(const std::vector<VariantBlocks>& variants, const OverfittingOptions& o) {
    if (variants.size() < 2)
        refuse(
            "Für die Prüfung auf Überanpassung braucht es mindestens zwei Varianten; gespielt "
            "wurde " +
            std::string(variants.empty() ? "keine." : "nur eine."));
    const std::size_t t = variants.front().blocks.size();
    for (const VariantBlocks& v : variants)
        if (v.blocks.size() != t)
            refuse("Die Varianten wurden nicht auf denselben Abschnitten der Coups gespielt: „" +
                   v.name + "“ hat " + std::to_string(v.blocks.size()) + " Abschnitte, „" +
                   variants.front().name + "“ " + std::to_string(t) + ".");
    if (t < static_cast<std::size_t>(MinGroups))
        refuse(
            "Für die Prüfung auf Überanpassung braucht es mindestens 4 Abschnitte der Coups; "
            "hier sind es " +
            std::to_string(t) + ".");
    if (o.groups % 2 != 0 || o.groups < MinGroups || o.groups > MaxGroups)
        refuse("Die Zahl der Gruppen muss gerade sein und zwischen 4 und 20 liegen, nicht " +
               std::to_string(o.groups) + ".");
    if (o.firstBlocks >= t)
        refuse("Der erste Teil des Holdouts muss weniger als alle " + std::to_string(t) +
               " Abschnitte umfassen, nicht " + std::to_string(o.firstBlocks) + ".");
}

// sums[g * V + v]: variant v over the blocks of group g.
std::vector<Sums> groupSums(const std::vector<VariantBlocks>& variants, int groups) {
    const std::size_t v = variants.size(), t = variants.front().blocks.size();
    const auto s = static_cast<std::size_t>(groups);
    std::vector<Sums> sums(s * v);
    for (std::size_t g = 0; g < s; ++g)
        for (std::size_t b = g * t / s; b < (g + 1) * t / s; ++b)
            for (std::size_t i = 0; i < v; ++i) {
                const PieceSums& p = variants[i].blocks[b];
                add(sums[g * v + i], {p.staked, p.net, p.expectedNet}, 1);
            }
    return sums;
}

// Takes in-sample sums and totals per variant; the out-of-sample half is always the difference of
// the two. Returns a default Choice, with decided false, when the combination decides nothing.
Choice decide(const std::vector<Sums>& in, const std::vector<Sums>& total) {
    int best = -1;
    double bestFigure = 0;
    for (std::size_t v = 0; v < in.size(); ++v) {
        if (!(in[v].staked > 0)) continue;
        const double f = in[v].net / in[v].staked;
        // The test for best < 0 is needed because figures are often negative: a first variant at
        // -0.02 would otherwise lose to the initial 0. The strict comparison leaves a tie with the
        // earlier variant.
        if (best < 0 || f > bestFigure) {
            best = static_cast<int>(v);
            bestFigure = f;
        }
    }
    if (best < 0) return {};
    const auto b = static_cast<std::size_t>(best);
    const double chosenStaked = total[b].staked - in[b].staked;
    if (!(chosenStaked > 0)) return {};
    const double chosen = (total[b].net - in[b].net) / chosenStaked;
    std::int64_t ranked = 0, worse = 0, tied = 0;
    for (std::size_t v = 0; v < in.size(); ++v) {
        const double staked = total[v].staked - in[v].staked;
        if (!(staked > 0)) continue;
        ++ranked;
        const double f = (total[v].net - in[v].net) / staked;
        // The chosen variant counts towards ranked but is not compared with itself; its own place
        // is the 1 in the rank below.
        if (v != b) {
            worse += f < chosen ? 1 : 0;
            tied += f == chosen ? 1 : 0;
        }
    }
    if (ranked < 2) return {};
    // With 4 ranked variants, 2 of them worse and none tied, w = 3/5 and lambda = ln 1.5, about
    // 0.41. If all 4 are equal, w = (1 + 1.5)/5 = 0.5 and lambda is exactly 0. Dividing by ranked
    // + 1 keeps w off 0 and 1, so the logarithm stays finite.
    const double w = (1 + static_cast<double>(worse) + static_cast<double>(tied) / 2) /
                     static_cast<double>(ranked + 1);
    return {.decided = true,
            .lambda = std::log(w / (1 - w)),
            .in = bestFigure,
            .out = chosen,
            .expectedOut = (total[b].expectedNet - in[b].expectedNet) / chosenStaked};
}

// Appends the k-subsets of the lowest n bits, each joined with the bits already fixed in `with`.
// Subsets without the top bit come first, then those with it in reverse order, which makes the two
// runs meet at sets one swap apart. For n = 4 and k = 2 the masks are 3, 6, 5, 12, 10, 9. The
// reversed branch produces the same list backwards.
void revolve(int n, int k, bool reversed, std::uint32_t with, std::vector<std::uint32_t>& out) {
    if (k == 0 || k == n) {
        out.push_back(k == 0 ? with : with | ((std::uint32_t{1} << n) - 1));
        return;
    }
    const std::uint32_t top = std::uint32_t{1} << (n - 1);
    if (!reversed) {
        revolve(n - 1, k, false, with, out);
        revolve(n - 1, k - 1, true, with | top, out);
    } else {
        revolve(n - 1, k - 1, false, with | top, out);
        revolve(n - 1, k, true, with, out);
    }
}

// Every combination's choice, the sums moved from group to group as the door revolves.
std::vector<Choice> crossValidate(const std::vector<Sums>& groups, std::size_t v, int s) {
    const std::vector<std::uint32_t> masks = revolvingDoor(s, s / 2);
    // `total` stays fixed after this loop, while `in` starts as the first mask's half and is then
    // updated in place.
    std::vector<Sums> in(v), total(v);
    for (std::size_t g = 0; g < static_cast<std::size_t>(s); ++g)
        for (std::size_t i = 0; i < v; ++i) {
            const Sums& x = groups[g * v + i];
            add(total[i], x, 1);
            if ((masks[0] >> g & 1) != 0) add(in[i], x, 1);
        }
    std::vector<Choice> choices;
    choices.reserve(masks.size());
    for (std::size_t c = 0; c < masks.size(); ++c) {
        if (c > 0) {
            // Neighbouring masks differ by one group in and one out, so each difference has a
            // single set bit and countr_zero gives its group. Any other order of masks would leave
            // `in` wrong from that point on.
            const auto enter = static_cast<std::size_t>(std::countr_zero(masks[c] & ~masks[c - 1]));
            const auto leave = static_cast<std::size_t>(std::countr_zero(masks[c - 1] & ~masks[c]));
            for (std::size_t i = 0; i < v; ++i) {
                add(in[i], groups[enter * v + i], 1);
                add(in[i], groups[leave * v + i], -1);
            }
        }
        // Undecided combinations are kept too, so the length of the list is the number of
        // combinations tried.
        choices.push_back(decide(in, total));
    }
    return choices;
}

// Needs at least one value, sorted ascending. With 6 values and q = 0.25 the position is 1.25, a
// quarter of the way from sorted[1] to sorted[2]. The cap on `high` keeps the index valid when the
// position is the last value.
double quantile(const std::vector<double>& sorted, double q) {
    const double at = q * static_cast<double>(sorted.size() - 1);
    const auto low = static_cast<std::size_t>(std::floor(at));
    const std::size_t high = std::min(low + 1, sorted.size() - 1);
    return sorted[low] + (at - static_cast<double>(low)) * (sorted[high] - sorted[low]);
}

Degradation degradation(const std::vector<Choice>& decided) {
    Degradation d;
    const auto n = static_cast<double>(decided.size());
    double below = 0;
    for (const Choice& c : decided) {
        d.meanIn += c.in / n;
        d.meanOut += c.out / n;
        d.meanExpectedOut += c.expectedOut / n;
        below += c.out < c.expectedOut ? 1 : 0;
    }
    d.shareBelowExpected = below / n;
    const auto [least, most] =
        std::minmax_element(decided.begin(), decided.end(),
                            [](const Choice& a, const Choice& b) { return a.in < b.in; });
    // Equal in-sample figures allow no line, so slope and intercept stay empty. The extremes are
    // compared instead of testing sxx for 0, because a rounded mean can leave sxx slightly above
    // 0.
    if (least->in == most->in) return d;
    double sxx = 0, sxy = 0;
    for (const Choice& c : decided) {
        sxx += (c.in - d.meanIn) * (c.in - d.meanIn);
        sxy += (c.in - d.meanIn) * (c.out - d.meanOut);
    }
    d.slope = sxy / sxx;
    d.intercept = d.meanOut - *d.slope * d.meanIn;
    return d;
}

void summarise(Overfitting& r, const std::vector<Choice>& choices) {
    std::vector<Choice> decided;
    for (const Choice& c : choices)
        if (c.decided) decided.push_back(c);
    r.decided = static_cast<std::int64_t>(decided.size());
    r.enough = !decided.empty();
    // Without a deciding combination pbo keeps its default 0, which is no finding; readers have to
    // check enough first.
    if (!r.enough) return;
    double overfit = 0;
    for (const Choice& c : decided) {
        r.logits.push_back(c.lambda);
        // A lambda of exactly 0 counts as overfit, so identical variants give a pbo of 1.
        overfit += c.lambda <= 0 ? 1 : 0;
        r.logit.mean += c.lambda / static_cast<double>(decided.size());
    }
    r.pbo = overfit / static_cast<double>(decided.size());
    std::sort(r.logits.begin(), r.logits.end());
    r.logit.q05 = quantile(r.logits, 0.05);
    r.logit.q25 = quantile(r.logits, 0.25);
    r.logit.median = quantile(r.logits, 0.5);
    r.logit.q75 = quantile(r.logits, 0.75);
    r.logit.q95 = quantile(r.logits, 0.95);
    r.degradation = degradation(decided);
}

VariantHoldout holdoutOf(const std::vector<VariantBlocks>& variants, std::size_t firstBlocks) {
    std::vector<std::string> names;
    std::vector<PieceSums> first(variants.size()), rest(variants.size());
    for (std::size_t v = 0; v < variants.size(); ++v) {
        names.push_back(variants[v].name);
        // Each block goes to exactly one side, and names, first and rest share the variant's
        // index.
        for (std::size_t b = 0; b < variants[v].blocks.size(); ++b)
            (b < firstBlocks ? first : rest)[v].add(variants[v].blocks[b]);
    }
    return variantHoldout(names, first, rest);
}

}  // namespace

std::vector<std::uint32_t> revolvingDoor(int n, int k) {
    std::vector<std::uint32_t> out;
    // Arguments out of range give an empty list; the shift in revolve needs n below 32.
    if (n >= 0 && n <= 31 && k >= 0 && k <= n) revolve(n, k, false, 0, out);
    return out;
}

Overfitting overfitting(const std::vector<VariantBlocks>& variants,
                        const OverfittingOptions& options) {
    check(variants, options);
    Overfitting r;
    r.variants = variants.size();
    r.blocks = variants.front().blocks.size();
    // Rounded down to an even number so that the groups can be halved: 11 blocks with 16 groups
    // asked for give 10. check() has ensured at least 4 blocks, so this never falls below 4.
    r.groups = std::min(options.groups, static_cast<int>(r.blocks / 2 * 2));
    const std::vector<Choice> choices =
        crossValidate(groupSums(variants, r.groups), r.variants, r.groups);
    r.combinations = static_cast<std::int64_t>(choices.size());
    summarise(r, choices);
    r.holdout = holdoutOf(variants, options.firstBlocks > 0 ? options.firstBlocks : r.blocks / 2);
    return r;
}

}  // namespace zandolor::analyse
