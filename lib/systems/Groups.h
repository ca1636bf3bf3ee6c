#pragma once

// Every betting group of the layout at a glance, for the tab "Gruppen" of the signals: the six
// even chances, the three dozens and three columns, the six double dozens and double columns,
// the 12 streets, the 11 lines, the four sectors of the wheel (the announced bets' numbers) and
// the 37 numbers; how long each has been absent, its longest absence of the session, and the
// chance that a fair wheel brings an absence that long somewhere in a session of that many coups.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace zandolor::systems {

enum class GroupKind : std::uint8_t {
    EvenChance,
    DozenOrColumn,
    DoubleDozenOrColumn,
    Street,
    Line,
    Sector,
    Number,
};
inline constexpr std::size_t GroupKindCount = 7;

struct BettingGroup {
    GroupKind kind;
    std::string name;  // German: "Rot", "1. Dutzend", "Transversale 4–6", "Voisins du Zéro"
    std::uint64_t numbers = 0;
    std::int32_t count = 0;
};

// The 82 groups, kind by kind in the order of GroupKind.
const std::vector<BettingGroup>& bettingGroups();
// "Einfache Chancen", "Dutzende und Kolonnen", …
std::string groupKindName(GroupKind kind);
// The key of a kind in the settings: "einfache-chancen", …
std::string groupKindKey(GroupKind kind);

// The chance that a fair single-zero wheel brings an absence of at least `length` coups of a
// group of `count` numbers somewhere in a session of `spins` coups (an absence still going on at
// the session's end included). Exact: the recurrence of the runs of misses of a Bernoulli chain,
// O(spins).
double absenceChance(std::int32_t count, std::int64_t length, std::int64_t spins);

// The same chances for a session that grows one coup at a time: each (count, length) asked for
// is carried on from the coups of the last question, so that one coup more costs one step.
class AbsenceChances {
  public:
    double chance(std::int32_t count, std::int64_t length, std::int64_t spins);
    // Forgets the pairs not asked for since the last call.
    void dropUnused();

  private:
    struct Chain {
        std::int64_t spins = 0;      // the B(spins) below is for this many coups
        std::vector<double> recent;  // B(spins - length) … B(spins), a ring
        std::size_t head = 0;        // where B(spins) is
        bool used = true;
    };
    std::map<std::pair<std::int32_t, std::int64_t>, Chain> chains_;
};

struct GroupAbsence {
    std::int64_t current = 0;  // coups since the group last came (all, while it never came)
    std::int64_t longest = 0;  // the longest of the session, the current one included
    double chance = 1.0;       // of an absence as long as `longest`, see absenceChance
};

// The absences of every group over the session's spins in effect; a spin appended costs one
// step per group, anything else is counted again.
class GroupAbsences {
  public:
    GroupAbsences();
    void follow(std::span<const std::int32_t> numbers);
    const std::vector<GroupAbsence>& rows() const { return rows_; }
    std::size_t spins() const { return played_.size(); }

  private:
    void take(std::int32_t number);
    void chancesNow();

    std::vector<std::int32_t> played_;
    std::vector<GroupAbsence> rows_;
    AbsenceChances chances_;
};

}  // namespace zandolor::systems
