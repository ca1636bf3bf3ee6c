#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/GameSets.h"

namespace zandolor::engine {
class CorePlay;
}  // namespace zandolor::engine

namespace zandolor::engine {

// What a set's games bet on every spin of a permanence, as its core played it: one byte a spin,
// the numbers bet (0 to 37) and, in the top bit, whether one of them came; and, when asked for,
// the numbers themselves (bit n for number n).
struct SetNotes {
    std::vector<std::uint8_t> spins;
    std::vector<std::uint64_t> bets;  // empty unless asked for
};

inline constexpr std::uint8_t HitBit = 0x80;

// Plays `numbers` through `core`, which goes on from where it stood, and replaces `notes` by
// what its games bet on them (with the bets when `withBets`).
void playBlock(engine::CorePlay& core, std::span<const std::int32_t> numbers, bool withBets,
               SetNotes& notes);

// The same into `notes` from index `at` on, for notes already sized to hold them.
void noteSpins(engine::CorePlay& core, std::span<const std::int32_t> numbers, bool withBets,
               SetNotes& notes, std::size_t at);

// Plays every number through a fresh core of `games`.
SetNotes playCore(const std::vector<std::int32_t>& numbers, GameSet games,
                  const std::string& startingBalance, bool withBets);

// The notes of two games played together, from the notes (with bets) of each alone. Exact for
// the sleepers and the favourites: each reads only its own history of results, which every
// spin moves the same way, and never the spin's win, the balance or the other's bets; the bet
// grid, hidden at the start of every spin, shows the union of what each game shows; and a spin
// hits the union exactly when it hits one of the two. The distinct-run game reads the win (a
// hit cuts its history back), so no set with it is made this way.
std::vector<std::uint8_t> unionNotes(const SetNotes& a, const SetNotes& b);

// Whether `set` can be made from the notes of its games alone: two games, the distinct-run game
// not among them.
bool madeFromSingles(GameSet set);

}  // namespace zandolor::engine
