/*
 * Derives spins, balances and wheel numbers from a session's lines and keeps them in step as lines
 * come and go. follow cuts the stored marks back to the part both lists share, then append takes
 * up to two new lines from the play as it stands; when append refuses, replay runs every line
 * through a fresh play. Each mark holds running totals after its line, which is what lets a cut
 * shorten the lists without playing anything again.
 */
#include "session/SessionSpins.h"

#include "core/Glossary.h"
#include "core/IntegerConversion.h"
#include "session/SessionPlay.h"

namespace zandolor {

namespace {

std::string entryOf(const MainWindowLogic& play) {
    return std::string(play.window.text(EntryField));
}

}  // namespace

std::optional<std::int32_t> spinOfLine(const PlayerAction& action, std::string_view entry) {
    // A Spin line carries its number itself, while an Ok takes the entry field, so `entry` must be
    // the text from before the line.
    if (action.kind == PlayerAction::Kind::Spin) return tryStrToInt(action.text);
    if (action.kind == PlayerAction::Kind::Ok) return tryStrToInt(entry);
    return std::nullopt;
}

SessionSpins::SessionSpins() {
    const session::RebuiltPlay fresh;
    startEntry_ = entryOf(fresh.logic());
    startingBalance_ = fresh.logic().state.Anfangssaldo;
}

void SessionSpins::clear() {
    cutTo(0);
}

void SessionSpins::follow(const std::vector<UndoLog::Line>& lines, const MainWindowLogic& play) {
    const std::size_t kept = commonLines(lines);
    cutTo(kept);
    if (!append(lines, kept, play)) replay(lines);
    startingBalance_ = play.state.Anfangssaldo;
}

std::size_t SessionSpins::commonLines(const std::vector<UndoLog::Line>& lines) const {
    const std::size_t n = std::min(lines.size(), marks_.size());
    std::size_t k = 0;
    while (k < n && lines[k].text == marks_[k].text) ++k;
    return k;
}

void SessionSpins::cutTo(std::size_t keep) {
    // `keep` must not exceed the number of marks, or resize would add empty ones; commonLines
    // ensures that. With spins 5, 40 and 12 on three lines, keeping two leaves 2 spins and 1 wheel
    // number, so outside_ becomes 1.
    marks_.resize(keep);
    const std::size_t spins = marks_.empty() ? 0 : marks_.back().spins;
    const std::size_t numbers = marks_.empty() ? 0 : marks_.back().numbers;
    spins_.resize(spins);
    balances_.resize(spins);
    numbers_.resize(numbers);
    outside_ = static_cast<std::int64_t>(spins - numbers);
}

const std::string& SessionSpins::entryBefore() const {
    return marks_.empty() ? startEntry_ : marks_.back().entryAfter;
}

// The lines after `from` as the play now stands: at most two lines (a typed text and the
// action, or an action and an after-hit answer), the spin among them the first action. Anything
// else is left to the replay.
bool SessionSpins::append(const std::vector<UndoLog::Line>& lines, std::size_t from,
                          const MainWindowLogic& play) {
    // `from` is at most lines.size(), so the unsigned difference cannot wrap; it is 0 when lines
    // were only dropped from the end, and nothing is added then.
    if (lines.size() - from > 2) return false;
    std::vector<Mark> added;
    std::string entry = entryBefore();
    std::optional<std::int32_t> spin;
    std::size_t spinLine = 0;
    for (std::size_t i = from; i < lines.size(); ++i) {
        const PlayerAction action = parseScriptLine(lines[i].text).action;
        const std::optional<std::int32_t> n = spinOfLine(action, entry);
        // The play tells only the latest balance, so the balance after the first of two spins
        // would be unknown.
        if (n && spin) return false;
        if (n) {
            spin = n;
            spinLine = added.size();
        }
        if (action.kind == PlayerAction::Kind::Type)
            entry = action.text;
        else if (i + 1 < lines.size() && action.kind != PlayerAction::Kind::AfterHitType &&
                 action.kind != PlayerAction::Kind::AfterHitKeep &&
                 action.kind != PlayerAction::Kind::AfterHitClose)
            return false;  // an action before the last whose entry afterwards is not known
        added.push_back({lines[i].text, i + 1 == lines.size() ? entryOf(play) : entry, 0, 0});
    }
    // Members change only from here on, after the last refusal. For a typed 17 followed by an Ok,
    // the first mark keeps the old totals and the second counts one spin more.
    for (std::size_t k = 0; k < added.size(); ++k) {
        if (spin && k == spinLine) takeSpin(*spin, play.state.SaldoNeu);
        added[k].spins = balances_.size();
        added[k].numbers = numbers_.size();
        marks_.push_back(std::move(added[k]));
    }
    return true;
}

void SessionSpins::replay(const std::vector<UndoLog::Line>& lines) {
    cutTo(0);
    session::RebuiltPlay play;
    for (const UndoLog::Line& line : lines) {
        const PlayerAction action = parseScriptLine(line.text).action;
        // Read before the action is applied, because applying it may change the entry field.
        const std::optional<std::int32_t> n = spinOfLine(action, entryOf(play.logic()));
        play.apply(action);
        if (n) takeSpin(*n, play.logic().state.SaldoNeu);
        marks_.push_back({line.text, entryOf(play.logic()), balances_.size(), numbers_.size()});
    }
}

void SessionSpins::takeSpin(std::int32_t n, std::int32_t balance) {
    spins_.push_back(n);
    balances_.push_back(balance);
    if (n >= 0 && n <= 36)
        numbers_.push_back(n);
    else
        ++outside_;
}

}  // namespace zandolor
