// Plays arbitrary bytes as a replay script and checks after every action what must always hold:
// the stake is the number of bets in the bet list; after every complete "OK" the balance is the
// starting balance minus the running total, the labels show the figures and the grid shows
// exactly the bet list (or nothing under a closed fictitious-loss gate); every snapshot prints.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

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

bool labelShows(const TForm1& f, El label, std::int32_t figure) {
    return f.ui.text(label) == DecimalText(figure).view();
}

void checkAlways(const TForm1& f) {
    int bets = 0;
    for (std::int32_t b : f.st.Satzliste) bets += b != KeineZahl ? 1 : 0;
    require(f.st.EinsatzCoup == bets);
}

void checkAfterCompleteOk(const TForm1& f) {
    const PlayState& st = f.st;
    require(st.SaldoNeu == wrapSub(st.Anfangssaldo, st.Gesamteinsatz));
    require(labelShows(f, El::Label36, st.SaldoNeu));
    require(labelShows(f, El::Label32, st.EinsatzCoup));
    require(labelShows(f, El::Label39, st.Gewinn));
    require(labelShows(f, El::Label99, st.CoupZaehler));
    require(st.Gewinn == 0 || st.Gewinn == 36);
    const bool gateClosed = st.SaldoNeu > st.FiktivEndsaldo;
    for (int n = 0; n < NumberCount; ++n) {
        const bool bet = st.Satzliste[static_cast<std::size_t>(n)] == n;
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
                                    : session.form().ui.text(El::Edit1));
        const bool completesOk =
            (action.kind == PlayerAction::Kind::Ok || action.kind == PlayerAction::Kind::Spin) &&
            tryStrToInt(entry).has_value();
        session.play(action);
        const TForm1& f = session.form();
        checkAlways(f);
        if (completesOk) checkAfterCompleteOk(f);
        require(!snapshots.line(line, f, session.ws).empty());
    }
    return 0;
}
