// Plays arbitrary bytes as a replay script and checks after every action what must always hold:
// the stake is the number of bets in the bet list; after every complete "OK" the balance is the
// starting balance minus the running total, the labels show the figures and the grid shows
// exactly the bet list (or nothing under a closed fictitious-loss gate); every snapshot prints.
// "undo" and "redo" are played too: a redo that puts back the action its undo took back, with
// no other line between, brings back the state from before that undo.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Glossary.h"
#include "core/Int32.h"
#include "core/IntegerConversion.h"
#include "core/PlayerAction.h"
#include "session/SessionPlay.h"
#include "tools/replay/ScriptPlayer.h"
#include "tools/replay/Snapshot.h"

namespace {

using namespace zandolor;

void require(bool ok) {
    if (!ok) std::abort();
}

bool labelShows(const MainWindowLogic& f, El label, std::int32_t figure) {
    return f.window.text(label) == DecimalText(figure).view();
}

void checkAlways(const MainWindowLogic& f) {
    int bets = 0;
    for (std::int32_t b : f.state.Satzliste) bets += b != KeineZahl ? 1 : 0;
    require(f.state.EinsatzCoup == bets);
}

void checkAfterCompleteOk(const MainWindowLogic& f) {
    const PlayState& state = f.state;
    require(state.SaldoNeu == wrapSub(state.Anfangssaldo, state.Gesamteinsatz));
    require(labelShows(f, BalanceShown, state.SaldoNeu));
    require(labelShows(f, StakeShown, state.EinsatzCoup));
    require(labelShows(f, WinShown, state.Gewinn));
    require(labelShows(f, SpinCounter, state.CoupZaehler));
    require(state.Gewinn == 0 || state.Gewinn == 36);
    const bool gateClosed = state.SaldoNeu > state.FiktivEndsaldo;
    for (int n = 0; n < NumberCount; ++n) {
        const bool bet = state.Satzliste[static_cast<std::size_t>(n)] == n;
        require(f.cellVisible(n) == (bet && !gateClosed));
    }
}

// The state a player sees, without the line played and the boxes it showed.
nlohmann::ordered_json stateOf(replay::SnapshotWriter& snapshots,
                               const replay::ScriptPlayer& player) {
    nlohmann::ordered_json state = snapshots.take({}, player.form(), player.windowSystem());
    for (const char* key : {"action", "errors", "dialogs"}) state.erase(key);
    return state;
}

// For every action "redo" can put back, newest last, the state from before the "undo" that
// took it back; empty where a later after-hit line makes the redo end elsewhere.
class RedoCheck {
  public:
    void beforeLine(const session::SessionLine& line, const replay::ScriptPlayer& player,
                    replay::SnapshotWriter& snapshots) {
        using Kind = session::SessionLine::Kind;
        const UndoLog& log = player.log();
        if (line.kind == Kind::Undo && log.canUndo()) {
            const bool lastTakenBack = log.inEffect().back().undoable;
            states_.push_back(lastTakenBack ? std::optional(stateOf(snapshots, player))
                                            : std::nullopt);
        } else if (line.kind == Kind::Redo && log.canRedo()) {
            expected_ = states_.empty() ? std::nullopt : std::move(states_.back());
            if (!states_.empty()) states_.pop_back();
        } else if (line.kind == Kind::Action) {
            if (session::undoable(line.action)) states_.clear();
            for (auto& s : states_) s.reset();
        }
    }

    void afterLine(const replay::ScriptPlayer& player, replay::SnapshotWriter& snapshots) {
        if (expected_) require(stateOf(snapshots, player) == *expected_);
        expected_.reset();
    }

  private:
    std::vector<std::optional<nlohmann::ordered_json>> states_;
    std::optional<nlohmann::ordered_json> expected_;
};

// Whether playing `action` completes an "OK": the entry it reads is a number.
bool completesOk(const PlayerAction& action, const MainWindowLogic& form) {
    if (action.kind != PlayerAction::Kind::Ok && action.kind != PlayerAction::Kind::Spin)
        return false;
    const std::string entry(action.kind == PlayerAction::Kind::Spin ? action.text
                                                                    : form.window.text(EntryField));
    return tryStrToInt(entry).has_value();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return -1;  // long scripts add nothing but time
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    replay::ScriptPlayer player;
    replay::SnapshotWriter snapshots;
    RedoCheck redoCheck;
    std::size_t start = 0;
    while (start < script.size()) {
        std::size_t end = script.find('\n', start);
        if (end == std::string_view::npos) end = script.size();
        const std::string_view line = withoutCarriageReturn(script.substr(start, end - start));
        start = end + 1;
        const session::SessionLine parsed = session::parseSessionLine(line);
        if (parsed.kind == session::SessionLine::Kind::Invalid) break;  // the tool stops here too
        if (parsed.kind == session::SessionLine::Kind::Skip) continue;
        const bool okCompletes = parsed.kind == session::SessionLine::Kind::Action &&
                                 completesOk(parsed.action, player.form());
        redoCheck.beforeLine(parsed, player, snapshots);
        player.play(parsed, line);
        checkAlways(player.form());
        if (okCompletes) checkAfterCompleteOk(player.form());
        redoCheck.afterLine(player, snapshots);
        require(!snapshots.line(line, player.form(), player.windowSystem()).empty());
    }
    return 0;
}
