/*
 * Packs what a core bets and hits into one byte a spin, and joins the notes of two separately
 * played sets without playing again. playBlock sizes the notes and noteSpins fills them spin by
 * spin; unionNotes then works from the bet masks, so both its inputs must have been made with
 * bets.
 */
#include "lib/engine/SetNotes.h"

#include <algorithm>
#include <bit>

#include "lib/engine/CorePlay.h"

namespace zandolor::engine {

namespace {

// The numbers on the bet list of the coming spin.
std::uint64_t betMask(const PlayState& st) {
    return st.Satzliste.numbersBet();
}

}  // namespace

void playBlock(engine::CorePlay& core, std::span<const std::int32_t> numbers, bool withBets,
               SetNotes& notes) {
    notes.spins.resize(numbers.size());
    notes.bets.resize(withBets ? numbers.size() : 0);
    noteSpins(core, numbers, withBets, notes, 0);
}

void noteSpins(engine::CorePlay& core, std::span<const std::int32_t> numbers, bool withBets,
               SetNotes& notes, std::size_t at) {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Taken before core.spin, while the state still shows the bets this number is played
        // against.
        if (withBets) notes.bets[at + i] = betMask(core.state());
        const engine::SpinOutcome o = core.spin(numbers[i]);
        // The bet grid has 37 cells: a count outside 0..37 cannot come from the core.
        const auto bets = static_cast<std::uint8_t>(std::clamp(o.stake, 0, 37));
        // The count needs the low seven bits at most, leaving the top one free: 5 numbers bet and
        // a win give 0x85.
        notes.spins[at + i] = static_cast<std::uint8_t>(bets | (o.win > 0 ? HitBit : 0));
    }
}

SetNotes playCore(const std::vector<std::int32_t>& numbers, GameSet games,
                  const std::string& startingBalance, bool withBets) {
    engine::CorePlay core(games, startingBalance);
    SetNotes notes;
    playBlock(core, numbers, withBets, notes);
    return notes;
}

std::vector<std::uint8_t> unionNotes(const SetNotes& a, const SetNotes& b) {
    // Both notes must cover the same spins, because b is read at every index of a.
    std::vector<std::uint8_t> out(a.spins.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        // A number bet by both counts once: 3 and 7 joined with 7 and 9 make 3 bets, not 4.
        const auto bets = static_cast<std::uint8_t>(std::popcount(a.bets[i] | b.bets[i]));
        out[i] = static_cast<std::uint8_t>(bets | ((a.spins[i] | b.spins[i]) & HitBit));
    }
    return out;
}

bool madeFromSingles(GameSet set) {
    return set.size() == 2 && !set.contains(Game::DistinctRun);
}

}  // namespace zandolor::engine
