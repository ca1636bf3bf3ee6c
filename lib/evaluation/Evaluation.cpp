/*
 * Checks a request, runs its chosen parts one after the other and gathers their results, turning
 * the failures of the layers below into the exceptions the window knows. One list of file reads
 * goes through all parts, so that a later part is held to what an earlier one or the preview saw.
 * Each part reports through its own watcher, which passes progress to the window and the wish to
 * cancel back to the work.
 */
#include "lib/evaluation/Evaluation.h"

#include "lib/engine/PermanenceErrors.h"
#include "lib/evaluation/Parts.h"
#include "lib/permanence/ImportFile.h"

namespace zandolor::evaluation {

namespace {

// Hands the progress of one part to the window's watch, and its button to the work.
class PartWatcher : public base::ProgressWatcher {
  public:
    PartWatcher(EvaluationWatch& watch, std::string part) : watch_(watch), part_(std::move(part)) {}

    void progressed(std::int64_t done, std::int64_t total, const std::string& unit) override {
        total_ = total;
        unit_ = unit;
        watch_.progressed(part_, done, total, unit);
    }
    bool stopRequested() const override { return watch_.cancelRequested(); }
    // The part is done: its last progress shown whole.
    void finished() { watch_.progressed(part_, total_, total_, unit_); }

  private:
    EvaluationWatch& watch_;
    std::string part_;
    // Starts at 1 so that a part that never reported still ends as 1 of 1 and not as 0 of 0.
    std::int64_t total_ = 1;
    std::string unit_;
};

template <class Part, class Compute>
Part runPart(const EvaluationRequest& request, EvaluationWatch& watch, FileReads& reads,
             const char* name, Compute compute) {
    PartWatcher watcher(watch, name);
    Part part = compute(request, watcher, reads);
    // The work may return normally although the button was pressed near its end. Asking again
    // before finished() keeps a cancelled part from being shown as whole and its result from being
    // used.
    if (watch.cancelRequested()) throw base::Cancelled();
    watcher.finished();
    return part;
}

// Every part reads each file as the preview (or the first part) read it.
Evaluation evaluateParts(const EvaluationRequest& request, EvaluationWatch& watch) {
    FileReads reads(request.files.size());
    // There may be fewer previews than files: entries without one stay empty until the first
    // reading, and surplus previews are ignored.
    for (std::size_t i = 0; i < reads.size() && i < request.previews.size(); ++i)
        reads[i] = request.previews[i];
    Evaluation e;
    if (request.backtest) {
        e.backtest = runPart<BacktestPart>(request, watch, reads, "Back-Test", backtestPart);
        e.spins = e.backtest->result.spins;
    }
    if (request.fairness) {
        e.fairness = runPart<FairnessPart>(request, watch, reads, "Fairness", fairnessPart);
        // The spin count comes from the back-test if it ran, else from the comparison, which
        // overwrites the fairness figure, and from the systems only when they ran alone.
        if (!e.backtest) e.spins = e.fairness->tables.back().tally.spins;
    }
    if (request.comparison) {
        e.comparison = runPart<ComparisonPart>(request, watch, reads, "Vergleich", comparisonPart);
        if (!e.backtest) e.spins = e.comparison->json.at("spins").get<std::int64_t>();
    }
    if (!request.systems.empty()) {
        e.systems = runPart<SystemsPart>(request, watch, reads, "Eigene Systeme", systemsPart);
        if (!e.backtest && !e.fairness && !e.comparison) e.spins = e.systems->comparison.spins;
    }
    // The back-test runs before the comparison, so its sentence is written again once both results
    // are there.
    if (e.backtest && e.comparison)  // the back-test's sentence agrees with the comparison's
        e.backtest->meaning = backtestMeaning(e.backtest->result, &e.comparison->combos);
    // value() throws on an empty entry, so at least one part must have read every file by now; a
    // request without a part is refused beforehand by requestFault.
    for (const std::optional<permanence::FileRead>& r : reads) e.files.push_back(r.value());
    return e;
}

}  // namespace

// Handlers are tried in order, so the general base::Failure has to stay last or it could swallow
// the specific ones. A caller must likewise catch EvaluationFileChanged before EvaluationError,
// its base class.
Evaluation evaluate(const EvaluationRequest& request, EvaluationWatch& watch) {
    if (const std::string fault = requestFault(request); !fault.empty())
        throw EvaluationError(fault);
    try {
        return evaluateParts(request, watch);
    } catch (const base::Cancelled&) {
        throw EvaluationCancelled();
    } catch (const engine::PermanenceChanged& e) {
        throw EvaluationFileChanged(e.path());
    } catch (const engine::PermanenceRefusal& e) {
        throw EvaluationError(e.refusal().what());
    } catch (const engine::PermanenceReadError& e) {
        // Built only for its German text with path, line and reason; it is not thrown itself.
        const permanence::ImportError german(permanence::ImportError::Kind::Unreadable, e.path(),
                                             e.line(), permanence::unreadableReason(e.error()));
        throw EvaluationError(german.what());
    } catch (const base::Failure& e) {
        throw EvaluationError(e.what());  // what requestFault cannot foresee
    }
}

}  // namespace zandolor::evaluation
