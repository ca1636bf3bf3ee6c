// Plays arbitrary bytes as a replay script and checks after every action what must always hold:
// the stake is the number of bets in the bet list; after every complete "OK" the balance is the
// starting balance minus the running total, the labels show the figures and the grid shows
// exactly the bet list (or nothing under a closed fictitious-loss gate); every snapshot prints.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/Glossary.h"
#include "core/Int32.h"
#include "core/IntegerConversion.h"
#include "core/PlayerAction.h"
#include "tools/replay/ReplaySession.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return -1;  // long scripts add nothing but time
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    replay::ReplaySession session;
    replay::SnapshotWriter snapshots;
    std::size_t start = 0;
    while (start < script.size()) {
        std::size_t end = script.find('\n', start);
        if (end == std::string_view::npos) end = script.size();
        const std::string_view line = withoutCarriageReturn(script.substr(start, end - start));
        start = end + 1;
        const ScriptLine parsed = parseScriptLine(line);
        if (parsed.kind == ScriptLine::Kind::Invalid) break;  // the tool stops here too
        if (parsed.kind == ScriptLine::Kind::Skip) continue;
        const PlayerAction& action = parsed.action;
        // An "OK" completes when the entry it reads is a number.
        const std::string entry(action.kind == PlayerAction::Kind::Spin
                                    ? action.text
                                    : session.form().window.text(EntryField));
        const bool completesOk =
            (action.kind == PlayerAction::Kind::Ok || action.kind == PlayerAction::Kind::Spin) &&
            tryStrToInt(entry).has_value();
        session.play(action);
        const MainWindowLogic& f = session.form();
        checkAlways(f);
        if (completesOk) checkAfterCompleteOk(f);
        require(!snapshots.line(line, f, session.windowSystem).empty());
    }
    return 0;
}
