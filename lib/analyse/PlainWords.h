#pragma once

// The figures of the window "Statistik" in a player's words: each finding as a sentence that says
// what came and how often a fair wheel gives as much in an evening of as many coups ("Die 17 kam
// 9-mal in 100 Coups; bei einem fairen Kessel ist das an 1 von 8 Abenden so"), without the
// statisticians' terms (those stand in the window's "Einzelheiten"). Whole numbers without
// separators, as the main window writes its figures; decimals with a comma.

#include <cstdint>
#include <string>

#include "lib/analyse/SessionFigures.h"

namespace zandolor::analyse {

// How often a fair wheel gives a result at least this far out, for a chance `p` of that in an
// evening: "an 1 von 8 Abenden", "an den meisten Abenden", "seltener als an 1 von einer Million
// Abenden".
std::string eveningsText(double p);
// The same as the end of a sentence: "bei einem fairen Kessel ist das an 1 von 8 Abenden so".
std::string fairWheelClause(double p);

std::string hottestWords(const SessionFigures& f);
std::string coldestWords(const SessionFigures& f);
// `arcP`: the chance of such an arc on a fair wheel, negative while it is being computed.
std::string arcWords(const SessionFigures& f, double arcP);
std::string longestWords(const SessionFigures& f);
std::string historyWords(const SessionFigures& f);
// A division (Rot/Schwarz, Dutzende ...) as a cell: how often a fair wheel is that far off.
std::string divisionWords(const CategoryTest& c);
// The chance that a number is absent for as long as it is, as a cell: "in 14,7 % der Fälle".
std::string absenceChanceWords(double chance);
// Whether a number is worth a bet: the favourable test's verdict in words.
std::string favourableWords(const FavourableTest& t);
// How sure the Bayesian view is that the wheel is fair, against what it assumed before.
std::string bayesWords(const BayesView& b);
// What the Kelly stake says a player may stake, or that no stake pays.
std::string kellyWords(const BayesView& b, const KellyView& k);
// Before there are enough coups: what the figures can and cannot say yet.
std::string tooFewWords(std::int64_t needed);

}  // namespace zandolor::analyse
