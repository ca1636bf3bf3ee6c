/*
 * Tests one system on recorded spins when files are given and on a simulated wheel in any case,
 * and words the outcome in German. The recorded spins are read into memory once, because up to
 * three passes go over the same list: the comparison of the system, the trace of its balance for
 * the chart and the comparison of its variants. One Progress object runs through the reading and
 * the comparisons, and a stop leaves by exception between the steps. The argument builders put the
 * same request into command lines.
 */
#include "lib/evaluation/SystemTest.h"

#include "base/Progress.h"
#include "lib/engine/MoneyPlay.h"
#include "lib/engine/PermanenceReader.h"
#include "lib/figures/TextTable.h"
#include "lib/systems/SystemPlay.h"

namespace zandolor::evaluation {

namespace {

constexpr std::size_t MostBalancePoints = 2000;

std::string percent(double share) {
    return figures::tableNumber(share * 100.0, 1) + " %";
}

std::vector<std::int32_t> readSpins(const std::vector<std::string>& files,
                                    base::Progress& progress) {
    engine::PermanenceReader reader(engine::withOptions(files, {}), &progress);
    std::vector<std::int32_t> spins;
    while (const auto n = reader.next()) {
        spins.push_back(*n);
        // True once every 65,536 spins, which keeps the progress report out of nearly every turn
        // of the loop.
        if ((spins.size() & 0xFFFFU) == 0) progress.update(reader.bytesRead(), reader.totalBytes());
    }
    return spins;
}

void traceBalance(const systems::System& s, const std::vector<std::int32_t>& spins,
                  SystemTestResult& r) {
    // Rounds up past the limit so that the chart stays small: 1,999 spins give a step of 1, 2,000
    // a step of 2 and 5,000 a step of 3. With the start and the last spin added, at most 2,001
    // points result.
    r.balanceStep = static_cast<std::int64_t>(spins.size() / MostBalancePoints + 1);
    systems::SystemPlay play(s);
    const std::int64_t session = s.sessionSpins.value_or(0);
    double ended = 0;  // pieces won or lost in the sessions ended, one after the other
    r.balance.push_back(static_cast<double>(s.start));
    for (std::size_t i = 0; i < spins.size(); ++i) {
        play.spin(spins[i]);
        // The play counts in half pieces, hence the division; `ended` carries the earlier
        // sessions, so the line runs on instead of jumping back at each new session.
        const double now = ended + static_cast<double>(play.sessionBalanceHalves()) / 2.0;
        // The last spin gets a point even when it is no multiple of the step, so the line ends at
        // the final balance.
        if ((static_cast<std::int64_t>(i) + 1) % r.balanceStep == 0 || i + 1 == spins.size())
            r.balance.push_back(now);
        // Zero means that the sessions have no fixed length. The start is taken off because the
        // session balance includes it: from a start of 100, a session ending at 80 leaves -20 to
        // carry. This must be computed before endSession.
        if (session > 0 && static_cast<std::int64_t>(i + 1) % session == 0) {
            ended = now - static_cast<double>(s.start);
            play.endSession();
        }
    }
}

}  // namespace

// The order of the cases matters: a row without stakes has no figure per piece to quote, and a
// simulated row is worded before the tests against the expectation, so a lucky run on the fair
// wheel is not reported as a success.
std::string systemVerdict(const output::ComparedRow& row, bool simulated) {
    if (row.staked <= 0)
        return "Das System hat auf diesen Coups nie gesetzt: es gibt nichts zu beurteilen.";
    const std::string figures = percent(row.perPiece) + " je Stück (95 %: " + percent(row.low) +
                                " bis " + percent(row.high) + ")";
    if (simulated)
        return "Auf dem fairen Kessel brachte das System " + figures + "; kein System kann die " +
               "Erwartung von " + percent(row.expectedPerPiece) + " je Stück dort schlagen.";
    if (row.beatsExpectation())
        return "Auf diesen Coups lag das System mit " + figures + " über seiner Erwartung von " +
               percent(row.expectedPerPiece) +
               ", auch nach der Holm-Korrektur; ob das mehr als Glück ist, zeigt erst ein Test "
               "auf Coups, die es noch nicht gesehen hat.";
    // The upper end of the interval decides, not the mean: against an expectation of -2.7 %, an
    // interval from -9 % to -4 % counts as clearly below, while one from -6 % to -1 % falls
    // through to the last sentence.
    if (row.high < row.expectedPerPiece)
        return "Das System brachte " + figures + " und blieb damit klar unter seiner Erwartung " +
               "von " + percent(row.expectedPerPiece) +
               " je Stück: auf diesen Coups verlor es mehr, als der Bankvorteil allein erklärt "
               "(etwa durch wenige große Verluste einer Progression); kein Hinweis, dass es den "
               "Bankvorteil schlägt.";
    return "Das System brachte " + figures + ", im Rahmen dessen, was ein fairer Kessel mit " +
           "seiner Erwartung von " + percent(row.expectedPerPiece) +
           " je Stück erwarten lässt: kein Hinweis, dass es den Bankvorteil schlägt.";
}

SystemTestResult testSystem(const SystemTestRequest& request, base::Progress& progress) {
    SystemTestResult r;
    const std::vector<systems::System> one{request.system};
    if (!request.files.empty()) {
        const std::vector<std::int32_t> spins = readSpins(request.files, progress);
        progress.throwIfStopped();
        engine::VectorSpins source(spins);
        output::ComparisonSettings watched;  // counts the spins played; "Abbrechen" stops it
        watched.progress = &progress;
        r.backtest = output::compareSystems(one, source, watched);
        progress.throwIfStopped();
        traceBalance(request.system, spins, r);
        // Overfitting comes from choosing among several tries, so a single variant gives nothing
        // to check.
        if (request.variants.size() >= 2) {
            progress.throwIfStopped();
            engine::VectorSpins again(spins);
            output::ComparisonSettings asVariants;
            asVariants.variants = true;
            asVariants.progress = &progress;
            output::SystemComparison all =
                output::compareSystems(request.variants, again, asVariants);
            // The check, the figures and the warning are set together or not at all, so a reader
            // of the result can go by `overfitting` alone.
            if (all.overfitting) {
                r.overfitting = all.overfitting;
                r.variantFigures = all.systems;
                r.overfitText = "Sie haben " + std::to_string(request.variants.size()) +
                                " Varianten dieses Systems auf denselben Coups getestet. " +
                                output::overfittingSentence(*all.overfitting, all.systems);
            }
        }
    }
    progress.throwIfStopped();
    output::ComparisonSettings simulated;
    simulated.progress = &progress;
    r.simulation = output::compareSimulatedSystems(one, request.sessions, request.spins,
                                                   request.seed, simulated);
    // Recorded spins take precedence: the simulation decides the sentence only when there was no
    // back-test. Row 0 belongs to the one system passed in.
    r.verdict = r.backtest ? systemVerdict(r.backtest->rows.at(0), false)
                           : systemVerdict(r.simulation.rows.at(0), true);
    return r;
}

std::vector<std::string> systemBacktestArguments(const SystemTestRequest& request,
                                                 const std::string& systemFile) {
    std::vector<std::string> a{"--permanence"};
    a.insert(a.end(), request.files.begin(), request.files.end());
    a.insert(a.end(), {"--system", systemFile, "--compare", "--json"});
    return a;
}

std::vector<std::string> systemSimulationArguments(const SystemTestRequest& request,
                                                   const std::string& systemFile) {
    // The seed goes along with the counts, since other random spins would give other figures.
    return {"--simulate", std::to_string(request.sessions),
            "--spins",    std::to_string(request.spins),
            "--seed",     std::to_string(request.seed),
            "--system",   systemFile,
            "--compare",  "--json"};
}

}  // namespace zandolor::evaluation
