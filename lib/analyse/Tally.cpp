#include "lib/analyse/Tally.h"

#include <stdexcept>

namespace zandolor::analyse {

namespace {

// Counts the runs of a two-kind sequence in stretches broken by spins of neither kind.
class RunsCounter {
  public:
    explicit RunsCounter(RunsTally& t) : t_(t) {}
    // kind: 0 or 1, or -1 for a spin that breaks the stretch.
    void add(int kind) {
        if (kind < 0) {
            close();
            return;
        }
        if (kind != last_) ++t_.runs;
        last_ = kind;
        ++length_;
        ++t_.spins;
    }
    // A stretch of n spins has 1 + (n - 1 changes of kind) runs; on a fair wheel each of the
    // n - 1 neighbours changes kind with probability 1/2, independently of the others.
    void close() {
        const auto n = static_cast<double>(length_);
        if (n > 0) t_.expected += 1 + (n - 1) / 2;
        if (n > 1) t_.variance += (n - 1) / 4;
        length_ = 0;
        last_ = -1;
    }

  private:
    RunsTally& t_;
    std::int64_t length_ = 0;
    int last_ = -1;
};

}  // namespace

Tally tally(std::span<const std::int32_t> spins) {
    Tally t;
    t.spins = static_cast<std::int64_t>(spins.size());
    t.tableSpins.push_back(t.spins);
    RunsCounter redBlack(t.redBlack), evenOdd(t.evenOdd);
    std::array<std::int64_t, Pockets> lastSeen;
    lastSeen.fill(-1);
    auto absence = [&](std::int32_t n, std::int64_t length) {
        if (length > t.longestAbsence || (length == t.longestAbsence && n < t.absentNumber)) {
            t.longestAbsence = length;
            t.absentNumber = n;
        }
    };
    for (std::size_t i = 0; i < spins.size(); ++i) {
        const std::int32_t n = spins[i];
        if (n < 0 || n >= Pockets) throw std::out_of_range("a spin outside 0 to 36");
        const auto at = static_cast<std::int64_t>(i);
        ++t.counts[n];
        if (i > 0) ++t.pairs[pairIndex(spins[i - 1], n)];
        redBlack.add(n == 0 ? -1 : isRed(n) ? 1 : 0);
        evenOdd.add(n == 0 ? -1 : n % 2);
        absence(n, at - lastSeen[n] - 1);
        lastSeen[n] = at;
    }
    redBlack.close();
    evenOdd.close();
    for (std::int32_t n = 0; n < Pockets; ++n) absence(n, t.spins - lastSeen[n] - 1);
    t.pairCount = t.spins > 0 ? t.spins - 1 : 0;
    for (int n = 0; n < Pockets; ++n) t.repeats += t.pairs[pairIndex(n, n)];
    return t;
}

void Tally::add(const Tally& o) {
    spins += o.spins;
    for (int n = 0; n < Pockets; ++n) counts[n] += o.counts[n];
    for (std::size_t k = 0; k < pairs.size(); ++k) pairs[k] += o.pairs[k];
    pairCount += o.pairCount;
    repeats += o.repeats;
    for (auto [mine, theirs] : {std::pair{&redBlack, &o.redBlack}, {&evenOdd, &o.evenOdd}}) {
        mine->runs += theirs->runs;
        mine->spins += theirs->spins;
        mine->expected += theirs->expected;
        mine->variance += theirs->variance;
    }
    if (o.longestAbsence > longestAbsence ||
        (o.longestAbsence == longestAbsence && o.absentNumber < absentNumber)) {
        longestAbsence = o.longestAbsence;
        absentNumber = o.absentNumber;
    }
    tableSpins.insert(tableSpins.end(), o.tableSpins.begin(), o.tableSpins.end());
}

}  // namespace zandolor::analyse
