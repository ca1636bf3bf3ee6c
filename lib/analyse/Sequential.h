#pragma once

// Verdicts that hold however often they are read: one e-process per question, updated spin by
// spin. An e-process is a test martingale under the fair wheel (its expectation stays 1 whatever
// the spins so far), so by Ville's inequality a fair wheel drives it to 1/a or above, ever, with
// probability at most a. The four questions of a table share the 5 % by splitting it: each
// alarms when its e-value reaches Questions / SequentialAlpha = 80 (5 % / 4 each), so that a
// fair wheel sets off any of them, ever, with probability at most 5 %.
//
//   number    the Bayes factor of bayesView (one hot number, its rate uniform between 1/37 and
//             the prior's bound), its prior fixed in advance
//   counts    the 37 counts together: the Dirichlet(1/2) mixture of all wheels against the fair
//             one, by the sequential predictive rule (c + 1/2) / (n + 37/2)
//   sector    the mixture over the arcs of 1 to LongestArc pockets (as the sector scan) and over
//             SectorExcesses of the arc's rate above its fair share L/37
//   distance  the distance clockwise in pockets from each result to the next (0 to 36), with the
//             same Dirichlet mixture; never across two tables

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "lib/analyse/Bayes.h"
#include "lib/analyse/Tally.h"
#include "lib/analyse/Wheel.h"

namespace zandolor::analyse {

inline constexpr double SequentialAlpha = 0.05;
inline constexpr int Questions = 4;
inline constexpr double AlarmLevel = Questions / SequentialAlpha;  // 80
inline constexpr double DirichletWeight = 0.5;
// The sector's rate under the alternative: its fair share times 1 + each of these, alike.
inline constexpr std::array<double, 4> SectorExcesses = {0.05, 0.1, 0.2, 0.4};

enum class Question { Number, Counts, Sector, Distance };
inline constexpr std::array<Question, Questions> AllQuestions = {
    Question::Number, Question::Counts, Question::Sector, Question::Distance};
// The question's key in the JSON of zandolor-replay --analyse --sequential.
std::string_view questionKey(Question q);

struct SequentialVerdict {
    double logE = 0;              // ln of the e-value after the spins so far
    std::int64_t firstAlarm = 0;  // the spin (from 1) at which it first reached AlarmLevel; 0: none
};

struct SequentialView {
    std::int64_t spins = 0;
    std::array<SequentialVerdict, Questions> verdicts{};
    const SequentialVerdict& operator[](Question q) const {
        return verdicts[static_cast<std::size_t>(q)];
    }
};

// The e-processes of one table, or of several one after another (newTable() between them:
// the distance never reaches across).
class SequentialTests {
  public:
    explicit SequentialTests(const BayesPrior& prior = {});

    // One spin, 0 to 36 (anything else throws std::out_of_range).
    void add(std::int32_t number);
    void newTable();
    std::int64_t spins() const { return tally_.spins; }
    // The e-values now, each computed exactly, and the first alarms.
    SequentialView view() const;

  private:
    void checkNumber();
    void checkSector();
    double numberLogE() const;

    BayesPrior prior_;
    Tally tally_;  // spins and counts, as bayesView reads them
    std::array<std::int64_t, Pockets> distances_{};
    std::int64_t distanceSpins_ = 0;
    std::int32_t last_ = -1;  // the table's last spin, -1 before its first
    SequentialView view_;     // the counts' and the distance's e-values and every first alarm
    // Spins up to which the number's and the sector's e-values are known to stay below the level.
    std::int64_t numberQuietTo_ = 0, sectorQuietTo_ = 0;
};

// The e-processes of tables played one after another (one table: a span of its spins).
SequentialView sequentialView(const std::vector<std::span<const std::int32_t>>& tables,
                              const BayesPrior& prior = {});

// The sector question's parts, for the tests of its arithmetic: ln of the mixture at these
// counts, and for how many more spins it stays below ln(level) whatever comes (-1: it is not
// below now).
double sectorLogE(const std::array<std::int64_t, Pockets>& counts, std::int64_t spins);
std::int64_t sectorQuietSpins(const std::array<std::int64_t, Pockets>& counts, std::int64_t spins,
                              double logLevel);

}  // namespace zandolor::analyse
