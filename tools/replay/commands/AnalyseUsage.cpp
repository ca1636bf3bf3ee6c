#include "tools/replay/commands/AnalyseCommand.h"

namespace zandolor::commands {

std::string analyseUsage() {
    return R"(Usage: zandolor-replay --analyse FILE... [--column NAME|N] [--split F]
                       [--replicates R] [--seed S] [--threads T] [--hot-bound Q]
                       [--chart PREFIX] [--json]

Wheel-fairness lab: tests recorded spins against a fair single-zero wheel. Each
file is one table; every test is shown for each table and for all together
(successive pairs, runs and absences never reach from one table into the next).
The files are read as by --permanence, in the layouts its help lists (the
numbers 0 to 36 separated by commas, semicolons, tabs or blanks, or a table with
a header line); a refused file stops the analysis with its line and reason.

  Zahlen        counts against N/37, Pearson chi-square (36 degrees of freedom),
                each number's z, the hottest and coldest number with p-values
                corrected for looking at all 37 (Holm-Bonferroni), and a
                Monte-Carlo p-value of the largest |z| under a fair wheel
  Sektoren      every arc of 1 to 18 consecutive pockets of the wheel; the one
                with the largest excess in standard errors, with a Monte-Carlo
                p-value corrected for every arc and length scanned
  Chancen       red/black, even/odd, low/high, dozens and columns (zero a class
                of its own) with chi-square; runs tests on red/black and
                even/odd, zero breaking runs, against a fair wheel's expectation
                and variance given where the zeros fall
  Folge         immediate repeats against 1/37 (binomial z), the 37 x 37 table
                of successive pairs against independence (chi-square when every
                expected count is 5 or more), the longest absence of any number
                against a fair wheel (Poisson approximation)
  Spiele        each column of the back-test (a fresh core per table, all three
                games) with its result per piece, 95 % confidence interval (delta
                method over the spins) and p-values corrected by Holm-Bonferroni
                for the columns compared
  Günstig       the favourable-number test: the largest count against the
                least favourable wheel with no number above the break-even 1/36
                of a bet paid 35 to 1 (36 numbers at 1/36, one at 0), p by
                Monte Carlo (and a Bonferroni bound); the count one number needs
                at 5 % against a fair wheel and against that wheel, side by side
  Bayes         the fair wheel (prior 1/2) against one unknown hot number whose
                probability is uniform between 1/37 and Q: the Bayes factor and
                each number's posterior probability of being the hot one
  Kelly         the Kelly fraction (36 p - 1) / 35 for the number of largest
                posterior mean p, half Kelly, growth per spin, spins to double,
                and Kelly's allocation over several numbers; on a fair wheel
                every fraction is 0

  --analyse FILE...   permanence files, one table each
  --column NAME|N     the column of the numbers in a file that is a table with a
                      header line: its name or its number from 1
  --split F           a fraction between 0 and 1: the hottest number, sector and
                      game are chosen on the first F of each table and tested
                      alone on the rest (holdout)
  --replicates R      Monte-Carlo replicates, 0 to 1000000 (default 10000; 0
                      leaves the Monte-Carlo p-values out). Replicate i of table
                      t draws the 37 counts of a fair wheel as a multinomial
                      (then the 36 counts at 1/36 of the favourable test) from
                      std::mt19937_64 seeded with std::seed_seq{S low, S high,
                      i low, i high, t}, the same for any --threads
  --seed S            0 to 2^64-1 (default 2026)
  --threads T         worker threads, 1 to 256 (default: every core)
  --hot-bound Q       the largest probability of the hot number in the Bayesian
                      view, above 1/37 and below 1, e.g. 1/25 (the default)
  --chart PREFIX      writes PREFIX-zahlen.svg (the counts of all tables together
                      as bars with the fair 95 % band) and PREFIX-kessel.svg (the
                      wheel as a ring, each pocket coloured by its z)
  --json              prints every figure as one JSON object
  --help              prints this text

A test that lacks spins says so ("zu wenige Coups") instead of a figure. While
the games are played and during the Monte-Carlo part a progress bar appears on
standard error when it is a terminal. Exit status: 0; 1 when a chart cannot be
written; 2 for a wrong command line or a permanence file that cannot be read or
is refused.
)";
}

}  // namespace zandolor::commands
