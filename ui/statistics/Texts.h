#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "lib/analyse/Analysis.h"
#include "lib/analyse/SessionFigures.h"

namespace zandolor::ui {

// The statistics window's texts. Whole numbers are written as the main window writes its
// figures (digits, a leading minus, no separators); fractions with a decimal comma; p-values as
// zandolor-replay --analyse writes them.
QString countText(std::int64_t n);
QString decimalText(double x, int decimals = 1);
QString pValueText(double p);

// The Monte-Carlo replicates of zandolor-replay --analyse, so that the window shows the same
// p-value of the hottest arc and of the favourable test.
inline constexpr std::int64_t ArcReplicates = analyse::DefaultReplicates;

// The hottest and the coldest number, each with its p-value corrected for the 37 numbers.
QString hottestText(const analyse::SessionFigures& f);
QString coldestText(const analyse::SessionFigures& f);
// The hottest arc of the wheel with its p-value corrected for every arc (`arcP`, from the
// Monte-Carlo replicates; negative while they are being computed).
QString arcText(const analyse::SessionFigures& f, double arcP);
// The longest current absence against a fair wheel's median and 95th percentile.
QString longestText(const analyse::SessionFigures& f);
// The longest absence of the whole session, as zandolor-replay --analyse gives it.
QString historyText(const analyse::SessionFigures& f);
// One plain sentence of what the figures mean.
QString meaningText(const analyse::SessionFigures& f, double arcP);
// The five findings in a player's words (hottest and coldest number, hottest arc, longest
// absence now and in the session), as lib/analyse/PlainWords says them.
QStringList plainTexts(const analyse::SessionFigures& f, double arcP);
// The divisions' exact figures for "Einzelheiten": chi-square, degrees of freedom and p of each.
QString divisionFiguresText(const analyse::SessionFigures& f);
// "Saldo Neu" over the session in words: where it stands against the starting balance, its
// lowest and highest point; the figures are the play's 32-bit balances, their differences
// taken without overflow.
QString balanceText(const std::vector<std::int32_t>& balances, std::int32_t start);
// The spins counted apart, or an empty text when there are none.
QString outsideText(std::int64_t outside);
// The German title of a division of the numbers (its key in the analysis).
QString divisionTitle(const std::string& key);

// The level below which a corrected p-value counts as beyond chance.
inline constexpr double Significance = 0.05;

}  // namespace zandolor::ui
