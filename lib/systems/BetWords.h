#pragma once

// The bets of a system in a player's German words, for the signals at the table: where a chip
// lies on the layout ("Rot", "das 2. Dutzend", "Cheval 17/20"), the progression's step, a count of
// pieces ("1 Stück", "2,5 Stücke"), and the sentence of one rule's bet on the coming spin
// ("2 Stücke auf Rot, Stufe 2 der Martingale").

#include <cstdint>
#include <string>
#include <string_view>

#include "lib/systems/SystemPlay.h"

namespace zandolor::systems {

// Where the chip lies: the name of its place on the layout, or its numbers when it is no one
// place of the layout (the numbers of "neighbours").
std::string chipName(const Chip& c);
// The German name of an announced bet ("Voisins du Zéro"); empty for any other target text.
std::string announcedName(std::string_view targetText);
// "1 Stück", "2 Stücke", "1.250 Stücke"; from half-pieces "2,5 Stücke".
std::string piecesText(std::int64_t pieces);
std::string halvesText(std::int64_t halves, bool withSign = false);
// ", Stufe 2 der Martingale"; empty for flat stakes.
std::string stepText(ProgressionKind kind, std::int32_t step);
// What the rule places on the coming spin, as a sentence without the final stop.
std::string betSentence(const Rule& rule, const PlannedBet& bet);

}  // namespace zandolor::systems
