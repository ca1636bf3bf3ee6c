/*
 * Builds the German text report of an analysis: a heading, one table with a column for each
 * TableAnalysis, and the verdicts and notes below it. analysisReport creates a Report and hands it
 * to the ...Rows functions one after another; their order is the order of the sections. Each row
 * is a label and a function from a TableAnalysis to its cell text, which Report calls at once for
 * every column. Small local helpers wrap these functions so that a column with too few spins shows
 * what it lacks and not a figure. The tables must not be empty, and their last entry is the one
 * for all tables together.
 */
#include "lib/analyse/AnalysisText.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "lib/analyse/DistanceOutput.h"
#include "lib/analyse/SequentialText.h"
#include "lib/analyse/Stats.h"
#include "lib/analyse/Verdict.h"
#include "lib/figures/TextTable.h"

namespace zandolor::analyse {

namespace {

using figures::tableNumber;
using Cell = std::function<std::string(const TableAnalysis&)>;

std::string num(double v, int decimals = 0) {
    return tableNumber(v, decimals);
}
std::string whole(std::int64_t v) {
    return figures::wholeNumber(v);
}
// Takes a share between 0 and 1, not a percentage: 1/37 becomes "2,703 %".
std::string percent(double share) {
    return tableNumber(share * 100, 3) + " %";
}

// Takes the common base Enough, so any test can be passed; the number in brackets is the spins the
// test needs, not those it has.
std::string tooFew(const Enough& e) {
    return "zu wenige Coups (" + whole(e.needed) + ")";
}
// The cell of a test, or what it lacks.
template <class Test>
std::string ifEnough(const Test& t, const std::function<std::string(const Test&)>& cell) {
    // cell runs only when the test has enough spins, so the cell functions below read the figures
    // without checking again.
    return t.enough ? cell(t) : tooFew(t);
}

// Gathers the rows of the one table that holds all sections. It keeps a reference to the analyses,
// so the vector must outlive it, and the columns follow the order of that vector in the header and
// in each row.
class Report {
  public:
    explicit Report(const std::vector<TableAnalysis>& tables)
        : tables_(tables), table_(header(tables)) {}

    void section(const std::string& title) {
        // A blank row and then the title, each with a single cell although the table has more
        // columns.
        table_.addRow({""});
        table_.addRow({title});
    }
    // The cell function is called here for every table and not kept, so what it captures need only
    // live until row() returns.
    void row(const std::string& label, const Cell& cell) {
        std::vector<std::string> cells{"  " + label};
        for (const TableAnalysis& t : tables_) cells.push_back(cell(t));
        table_.addRow(std::move(cells));
    }
    const figures::TextTable& table() const { return table_; }

  private:
    // Static, as it runs in the constructor's initialiser list. The first heading is empty because
    // it stands above the labels.
    static std::vector<std::string> header(const std::vector<TableAnalysis>& tables) {
        std::vector<std::string> h{""};
        for (const TableAnalysis& t : tables) h.push_back(t.name);
        return h;
    }
    const std::vector<TableAnalysis>& tables_;
    figures::TextTable table_;
};

void numbersRows(Report& r, std::int64_t replicates) {
    r.section("Zahlen");
    r.row("Coups", [](const TableAnalysis& t) { return whole(t.tally.spins); });
    r.row("Erwartet je Zahl", [](const TableAnalysis& t) { return num(t.numbers.expected, 1); });
    // Turns a function of the test into a cell of the table, with ifEnough in between; the other
    // sections have helpers of the same kind. f is captured by value because the parameter is gone
    // when the returned function is called.
    auto n = [](const std::function<std::string(const NumbersTest&)>& f) {
        return [f](const TableAnalysis& t) { return ifEnough(t.numbers, f); };
    };
    r.row("Chi-Quadrat (36 FG)", n([](auto& x) { return num(x.chiSquare, 1); }));
    r.row("p-Wert", n([](auto& x) { return pText(x.pValue); }));
    r.row("Heißeste Zahl (z)", n([](auto& x) {
              return std::to_string(x.hottest) + " (" + num(x.z[x.hottest], 2) + ")";
          }));
    r.row("p nach Holm", n([](auto& x) { return pText(x.hottestHolm); }));
    r.row("Kälteste Zahl (z)", n([](auto& x) {
              return std::to_string(x.coldest) + " (" + num(x.z[x.coldest], 2) + ")";
          }));
    r.row("p nach Holm", n([](auto& x) { return pText(x.coldestHolm); }));
    r.row("Größtes |z|", n([](auto& x) { return num(x.maxAbsZ, 2); }));
    r.row("p Monte Carlo", n([replicates](auto& x) {
              // The chance that any of the 37 numbers deviates this far is at most 37 times that
              // of one number. For |z| = 4 that is 37 × 0.0000633, about 0.0023; for |z| = 2 it
              // would be 1.68, hence the cap at 1. monteCarloText shows the bound only when no
              // replicate was as extreme.
              const double bound = std::min(1.0, Pockets * normalTwoSided(x.maxAbsZ));
              return monteCarloText(x.monteCarloP, replicates, bound);
          }));
}

void sectorRows(Report& r, std::int64_t replicates) {
    r.section("Kesselsektoren (1 bis 18 Fächer)");
    auto s = [](const std::function<std::string(const SectorTest&)>& f) {
        return [f](const TableAnalysis& t) { return ifEnough(t.sectors, f); };
    };
    r.row("Heißester Sektor", s([](auto& x) { return arcName(x.best.start, x.best.length); }));
    r.row("Treffer (erwartet)",
          s([](auto& x) { return whole(x.best.count) + " (" + num(x.best.expected, 1) + ")"; }));
    r.row("z", s([](auto& x) { return num(x.best.z, 2); }));
    // No analytic bound is passed here, so a p-value at its floor is shown with the Monte-Carlo
    // limit alone.
    r.row("p Monte Carlo",
          s([replicates](auto& x) { return monteCarloText(x.monteCarloP, replicates); }));
}

std::string chiCell(double chi, double p) {
    return num(chi, 2) + " (p " + pText(p) + ")";
}

void categoryRows(Report& r, const std::vector<TableAnalysis>& tables) {
    r.section("Chancen, Dutzende, Kolonnen");
    // Zero has one row for the whole section, taken from the tally, and needs no minimum of spins.
    r.row("Zero", [](const TableAnalysis& t) { return whole(t.tally.counts[0]); });
    // The labels come from the first column, while the cells look up the same k and j in every
    // table. All tables must therefore hold the same categories with the same labels in the same
    // order.
    const std::vector<CategoryTest>& kinds = tables.front().categories;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        // Leaves out the last label of each category: three labels give rows for j = 0 and 1.
        // Written as j + 1 < size, since size - 1 would wrap round for an empty list.
        for (std::size_t j = 0; j + 1 < kinds[k].labels.size(); ++j)
            r.row(kinds[k].labels[j],
                  [k, j](const TableAnalysis& t) { return whole(t.categories[k].counts[j]); });
        r.row("Chi-Quadrat (" + std::to_string(kinds[k].degrees) + " FG)",
              [k](const TableAnalysis& t) {
                  const CategoryTest& c = t.categories[k];
                  return c.enough ? chiCell(c.chiSquare, c.pValue) : tooFew(c);
              });
    }
    // The pointer to member picks which of the two runs tests is read, so both get the same pair
    // of rows.
    auto runs = [&](const std::string& what, RunsTest TableAnalysis::*test) {
        r.row("Serien " + what + " (erwartet)", [test](const TableAnalysis& t) {
            const RunsTest& x = t.*test;
            return x.enough ? whole(x.runs) + " (" + num(x.expected, 1) + ")" : tooFew(x);
        });
        r.row("z (p)", [test](const TableAnalysis& t) {
            const RunsTest& x = t.*test;
            return x.enough ? num(x.z, 2) + " (p " + pText(x.pValue) + ")" : tooFew(x);
        });
    };
    runs("Rot/Schwarz", &TableAnalysis::redBlack);
    runs("Pair/Impair", &TableAnalysis::evenOdd);
}

void sequenceRows(Report& r) {
    r.section("Folge");
    auto rep = [](const std::function<std::string(const RepeatsTest&)>& f) {
        return [f](const TableAnalysis& t) { return ifEnough(t.repeats, f); };
    };
    r.row("Wiederholungen", rep([](auto& x) { return whole(x.repeats); }));
    // On a fair wheel the next spin repeats the last number with probability 1/37, the 2.703 % in
    // the label.
    r.row("Anteil (fair 2,703 %)", rep([](auto& x) { return percent(x.share); }));
    r.row("z (p)", rep([](auto& x) { return num(x.z, 2) + " (p " + pText(x.pValue) + ")"; }));
    // The 1296 degrees of freedom are 36 × 36. The template argument has to be named here: a bare
    // lambda is not a std::function, so the compiler cannot deduce the test from it as it does in
    // the helpers.
    r.row("Paare 37 × 37: Chi-Quadrat (1296 FG)", [](const TableAnalysis& t) {
        return ifEnough<PairsTest>(t.pairs, [](auto& x) { return chiCell(x.chiSquare, x.pValue); });
    });
    auto abs = [](const std::function<std::string(const AbsenceTest&)>& f) {
        return [f](const TableAnalysis& t) { return ifEnough(t.absence, f); };
    };
    r.row("Längste Abwesenheit (Zahl)",
          abs([](auto& x) { return whole(x.longest) + " (" + std::to_string(x.number) + ")"; }));
    r.row("fair im Median", abs([](auto& x) { return whole(x.typical); }));
    r.row("p", abs([](auto& x) { return pText(x.pValue); }));
}

// The fair result in the title is -1/37 of a piece for each piece staked, the figure to hold each
// game's result and its interval against.
void gameRows(Report& r, const std::vector<TableAnalysis>& tables) {
    r.section("Spiele (Stücke; fair -0,02703 je Stück)");
    // Games are matched by position, with titles from the first column, so every table must list
    // the same games in the same order.
    for (std::size_t c = 0; c < tables.front().games.size(); ++c) {
        auto g = [c](const std::function<std::string(const GameTest&)>& f) {
            return [c, f](const TableAnalysis& t) {
                const GameTest& x = t.games[c];
                // A game without enough play has no count of spins to name, so the cell says that
                // there was no bet and does not use tooFew.
                return x.enough ? f(x) : std::string("kein Satz");
            };
        };
        const std::string title = tables.front().games[c].title;
        r.row(title + ": Ergebnis je Stück", g([](auto& x) { return num(x.perPiece, 5); }));
        r.row("  95 %-Konfidenzintervall",
              g([](auto& x) { return "[" + num(x.low, 5) + "; " + num(x.high, 5) + "]"; }));
        r.row("  z (p nach Holm)",
              g([](auto& x) { return num(x.z, 2) + " (p " + pText(x.holm) + ")"; }));
    }
}

void favourableRows(Report& r) {
    r.section("Günstige Zahlen (gegen 36 Zahlen zu 1/36)");
    auto f = [](const std::function<std::string(const FavourableTest&)>& c) {
        return [c](const TableAnalysis& t) { return ifEnough(t.favourable, c); };
    };
    r.row("Größte Zählung (Zahl)",
          f([](auto& x) { return whole(x.largest) + " (" + std::to_string(x.number) + ")"; }));
    r.row("Schwelle 5 %: Test der heißesten Zahl (zweiseitig, Holm)",
          f([](auto& x) { return whole(x.hottestCutOff); }));
    r.row("Schwelle 5 %: fair / günstig (einseitig, Bonferroni, konservativ)",
          f([](auto& x) { return whole(x.fairnessCutOff) + " / " + whole(x.favourableCutOff); }));
    r.row("p Schranke (36 × binomial)", f([](auto& x) { return pText(x.pBound); }));
    // The number of replicates is read from the test itself and not from the options, as
    // numbersRows does; the floor of the p-value depends on it.
    r.row("p Monte Carlo",
          f([](auto& x) { return monteCarloText(x.monteCarloP, x.replicates, x.pBound); }));
}

void bayesRows(Report& r, const BayesPrior& prior) {
    r.section("Bayes (fair gegen eine heiße Zahl)");
    auto b = [](const std::function<std::string(const BayesView&)>& c) {
        return [c](const TableAnalysis& t) { return ifEnough(t.bayes, c); };
    };
    r.row("Bayes-Faktor heiß : fair", b([](auto& x) { return factorText(x.logBayesFactor); }));
    r.row("P(fair | Coups)", b([](auto& x) { return percent(x.posteriorFair); }));
    // The label lists the bounds of comparedBounds, the cells below those of byBound. Both must
    // have the same bounds in the same order, or a probability would be read against the wrong
    // bound.
    std::string bounds;
    for (double bound : comparedBounds(prior))
        bounds += (bounds.empty() ? "" : " / ") + num(bound, 4);
    r.row("  je nach Obergrenze " + bounds, b([](auto& x) {
              std::string s;
              for (const BoundPosterior& p : x.byBound)
                  s += (s.empty() ? "" : " / ") + num(p.posteriorFair * 100, 1) + " %";
              return s;
          }));
    r.row("Wahrscheinlichste heiße Zahl (P)", b([](auto& x) {
              return std::to_string(x.likeliest) + " (" + percent(x.posteriorHot[x.likeliest]) +
                     ")";
          }));
}

void kellyRows(Report& r, const BayesPrior& prior) {
    r.section("Kelly (Anteil der Bankroll, aus dem Posterior-Mittel)");
    auto k = [](const std::function<std::string(const KellyView&)>& c) {
        // KellyView has no flag of its own: it is computed from the posterior means, so the
        // Bayesian view decides whether there is anything to show.
        return
            [c](const TableAnalysis& t) { return t.bayes.enough ? c(t.kelly) : tooFew(t.bayes); };
    };
    // A win pays 35 to 1, so a bet gains only when 36p exceeds 1, that is above 1/36 or 2.778 %.
    // At p = 0.03 the Kelly share is (36 × 0.03 - 1) / 35, about 0.229 %.
    r.row("Beste Zahl (p; Schwelle 2,778 %)", k([](auto& x) {
              return std::to_string(x.best.number) + " (" + percent(x.best.probability) + ")";
          }));
    r.row("Kelly / halber Kelly",
          k([](auto& x) { return percent(x.best.fraction) + " / " + percent(x.best.half); }));
    // The cap follows from the prior alone, so it is the same in every column that has enough
    // spins. With a bound of 0.05 it is 0.8 / 35, about 2.286 %.
    r.row("  höchstens (Vorannahme bis " + num(prior.upperBound, 4) + ")",
          k([prior](auto&) { return percent(kellyCapOf(prior)); }));
    // Growth per spin is tiny, and three fixed decimals would show it as zero; wideNumber changes
    // to an exponent below 0.001.
    r.row("Wachstum je Coup (voll / halb)", k([](auto& x) {
              return wideNumber(x.best.growth) + " / " + wideNumber(x.best.halfGrowth);
          }));
    r.row("Coups bis zur Verdopplung (im Mittel des Logarithmus)", k([](auto& x) {
              // A negative value means there is no such figure, here and in the next row, and is
              // shown as a dash.
              return x.best.spinsToDouble < 0 ? std::string("–") : num(x.best.spinsToDouble);
          }));
    r.row("  dann noch unter dem Start", k([](auto& x) {
              return x.best.belowStartAtDouble < 0 ? std::string("–")
                                                   : num(x.best.belowStartAtDouble * 100, 1) + " %";
          }));
    r.row("Mehrere Zahlen (Kelly)", k([](auto& x) {
              std::string s;
              for (const KellyShare& z : x.several.shares)
                  s += (s.empty() ? "" : ", ") + std::to_string(z.number) + ": " +
                       percent(z.fraction);
              // No share at all means that no number is worth a stake, which is said in a word and
              // not left as an empty cell.
              return s.empty() ? std::string("keine") : s;
          }));
}

// Reads t.holdout without a check, so every table must have one. analysisReport calls this only
// when the options have a split; options and tables must belong to the same analysis.
void holdoutRows(Report& r, double split) {
    r.section("Holdout (gewählt auf den ersten " + num(split * 100, 0) + " %, geprüft danach)");
    r.row("Coups gewählt / geprüft", [](const TableAnalysis& t) {
        return whole(t.holdout->firstSpins) + " / " + whole(t.holdout->restSpins);
    });
    auto part = [&](const std::string& what, HoldoutTest Holdout::*test) {
        auto h = [test](const std::function<std::string(const HoldoutTest&)>& f) {
            return [test, f](const TableAnalysis& t) {
                // Reads as (*t.holdout).*test: the optional is opened first, then the pointer to
                // member picks the number, the sector or the game.
                const HoldoutTest& x = *t.holdout.*test;
                if (x.enough) return f(x);
                // A needed count above 0 means too few spins; 0 means there is no count to name,
                // and the cell says that there was no bet.
                return x.needed > 0 ? tooFew(x) : std::string("kein Satz");
            };
        };
        r.row(what, h([](auto& x) { return x.chosen; }));
        // The first z is large partly because the candidate was chosen for it, so the z in the
        // rest stands beside it and the p-value below is taken from the rest alone.
        r.row("  z gewählt / im Rest",
              h([](auto& x) { return num(x.firstZ, 2) + " / " + num(x.restZ, 2); }));
        r.row("  p im Rest", h([](auto& x) { return pText(x.pValue); }));
    };
    part("Heißeste Zahl", &Holdout::number);
    part("Heißester Sektor", &Holdout::sector);
    part("Bestes Spiel", &Holdout::game);
}

}  // namespace

figures::Printout analysisReport(const std::vector<TableAnalysis>& tables,
                                 const AnalysisOptions& o) {
    // The last entry covers all tables, so the heading takes its spins from there and counts one
    // table fewer than the vector holds: two entries give "1 Tisch", four give "3 Tischen".
    const TableAnalysis& all = tables.back();
    std::string heading = "Analyse: " + whole(all.tally.spins) + " Coups an " +
                          std::to_string(tables.size() - 1) +
                          (tables.size() == 2 ? " Tisch" : " Tischen");
    // Without replicates the Monte-Carlo part of the heading is dropped, seed included.
    if (o.replicates > 0)
        heading += ", " + whole(o.replicates) + " Monte-Carlo-Wiederholungen, Seed " +
                   std::to_string(o.seed);
    figures::Printout text;
    text.line(std::move(heading));
    Report r(tables);
    numbersRows(r, o.replicates);
    sectorRows(r, o.replicates);
    categoryRows(r, tables);
    sequenceRows(r);
    gameRows(r, tables);
    if (o.split) holdoutRows(r, *o.split);
    favourableRows(r);
    bayesRows(r, o.prior);
    kellyRows(r, o.prior);
    // Handed over once all sections have added their rows; a row added to the Report has to come
    // before this line.
    text.table(r.table());
    text.line("");
    text.line("Kessel (5 %; Holm über die Tests jeder Spalte, die genug Coups haben: " +
              std::string(WheelTestNames) + "):");
    for (const TableAnalysis& t : tables) text.line("  " + t.name + ": " + wheelSentence(t, false));
    text.line("Günstige Zahlen (5 %):");
    for (const TableAnalysis& t : tables)
        text.line("  " + t.name + ": " + favourableVerdict(t.favourable));
    distanceLines(text, tables);
    text.line("Bayes: a priori " + priorText(o.prior));
    text.line(BoundsNote);
    text.line("Kelly: " + kellyCapText(o.prior) + ".");
    text.line(KellyOnFairWheel);
    if (o.sequential) sequentialLines(text, tables);
    return text;
}

void printAnalysis(std::ostream& out, const std::vector<TableAnalysis>& tables,
                   const AnalysisOptions& o) {
    // The whole report is built before anything is written, so an exception while building it
    // leaves the stream untouched.
    analysisReport(tables, o).print(out);
}

}  // namespace zandolor::analyse
