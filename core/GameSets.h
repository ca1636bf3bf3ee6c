#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Game.h"

namespace zandolor {

// The name used on the command line and as JSON key: "zandolor", "restanten", "favoriten".
std::string_view gameKey(Game g);
// The caption of the game's column in the summary: "Zandolor", "Restanten", "Favoriten".
std::string_view gameTitle(Game g);

// A set of games, as bits.
class GameSet {
  public:
    constexpr GameSet() = default;
    static constexpr GameSet all() {
        return GameSet(static_cast<std::uint8_t>((1u << GameCount) - 1));
    }
    static constexpr GameSet only(Game g) { return GameSet(bit(g)); }

    constexpr bool contains(Game g) const { return (bits_ & bit(g)) != 0; }
    constexpr void add(Game g) { bits_ = static_cast<std::uint8_t>(bits_ | bit(g)); }
    constexpr bool empty() const { return bits_ == 0; }
    int size() const;
    std::vector<Game> games() const;  // in the order of AllGames
    friend constexpr bool operator==(GameSet, GameSet) = default;

  private:
    constexpr explicit GameSet(std::uint8_t bits) : bits_(bits) {}
    static constexpr std::uint8_t bit(Game g) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(g));
    }
    std::uint8_t bits_ = 0;
};

// The captions of the games joined by " + ", e.g. "Zandolor + Favoriten" (chart titles).
std::string gamesCaption(GameSet games);

// A column of the summary: one game alone, or the chosen games together.
struct Column {
    std::string key;    // JSON key: a game key or "together"
    std::string title;  // caption in the summary table
    GameSet games;
};

// One column per chosen game, then one for the chosen games together.
std::vector<Column> columnsFor(GameSet chosen);

// The distinct sets of games of the columns (one core plays each), and for each column the
// index of its set.
struct ColumnSets {
    std::vector<GameSet> sets;
    std::vector<std::size_t> setOf;
};
ColumnSets columnSets(const std::vector<Column>& columns);

}  // namespace zandolor
