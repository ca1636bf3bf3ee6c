// The play core keeps its games incrementally and makes its label texts when they are read; this
// test plays a million random actions through it and through the plain rules (PlainRules.h)
// and compares them after every action: the play state, the bet grid, and on a random third of
// the actions every text and colour the steps write.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "core/Glossary.h"
#include "tests/core/PlainRules.h"
#include "tests/core/RecordingWindowSystem.h"

namespace zandolor::test {
namespace {

// Collects the first difference between the core and the plain rules.
class Differ {
  public:
    // The length of plain sets the range, so core must hold at least as many elements. Both sides
    // are cast to int32_t, which lets arrays of different element types share one comparison. The
    // loop ends as soon as found_ is filled, and a difference noted by an earlier call keeps it
    // from starting at all.
    template <class A, class B>
    void ints(const char* what, const A& core, const B& plain) {
        for (std::size_t i = 0; i < plain.size() && found_.empty(); ++i) {
            const auto c = static_cast<std::int32_t>(core[i]);
            const auto p = static_cast<std::int32_t>(plain[i]);
            if (c != p) found_ = describe(what, i, c, p);
        }
    }
    void text(std::string_view what, std::string_view core, std::string_view plain) {
        // A later difference never replaces the first, which is the one nearest to the cause when
        // one wrong value leads to others.
        if (found_.empty() && core != plain)
            found_ = std::string(what) + ": \"" + std::string(core) + "\" != \"" +
                     std::string(plain) + '"';
    }
    void text(El e, std::string_view core, std::string_view plain) {
        text(MainWindowModel::nameOf(e), core, plain);
    }
    void colour(El e, FontColour core, FontColour plain) {
        // The colours go on as their text forms, so the message names the label and shows both
        // colours like any differing text.
        if (!(core == plain)) text(e, core.text(), plain.text());
    }
    const std::string& result() const { return found_; }

  private:
    static std::string describe(const char* what, std::size_t i, std::int32_t c, std::int32_t p) {
        std::ostringstream os;
        os << what << '[' << i << "]: " << c << " != " << p;
        return os.str();
    }
    // Empty means that no difference has been found so far, so the string is both the result and
    // the flag that stops further comparing.
    std::string found_;
};

// Returns an empty string when both sides agree, otherwise the first difference in the order
// compared here. State, cells and the threshold field are compared at every call. The label texts
// are read just when texts is true, so between two readings the core may have several actions to
// catch up on, and a text that misses one of them shows up.
std::string difference(const MainWindowLogic& core, const PlainRules& p, bool texts) {
    const PlayState& s = core.state;
    Differ d;
    const std::array<std::int32_t, 12> figures = {
        s.CoupZaehler,  s.EinsatzCoup, s.Gewinn,         s.Gesamteinsatz,
        s.Anfangssaldo, s.SaldoNeu,    s.FiktivEndsaldo, s.Satzsignal6,
        s.Satzsignal7,  s.Satzsignal8, s.RestantenSumme, s.FavoritenSumme};
    // The order must be that of figures above, because values are paired by position and a message
    // gives just the index: "figures[5]" means SaldoNeu against balance.
    const std::array<std::int32_t, 12> plainFigures = {
        p.coup,      p.stake,   p.win,     p.total,   p.start,   p.balance,
        p.threshold, p.signal6, p.signal7, p.signal8, p.seenSum, p.twinSum};
    d.ints("figures", figures, plainFigures);
    d.ints("Permanenz", s.Permanenz, p.perm);
    d.ints("PermanenzAnzeige", s.PermanenzAnzeige, p.shown);
    d.ints("PermanenzRestanten", s.PermanenzRestanten, p.sleepersHistory);
    d.ints("PermanenzFavoriten", s.PermanenzFavoriten, p.favouritesHistory);
    d.ints("Satzliste", s.Satzliste, p.betList);
    d.ints("RestantenGefallen", s.RestantenGefallen, p.seen);
    d.ints("FavoritenZaehler", s.FavoritenZaehler, p.twins);
    // Visibility becomes 0 or 1 so that ints() can compare it. "Satzanzeige[17]: 1 != 0" means
    // that the core shows cell 17 and the plain rules do not.
    std::array<std::int32_t, 37> cells{}, plainCells{};
    for (int n = 0; n < 37; ++n) {
        cells[static_cast<std::size_t>(n)] = core.window.visible(cellElement(n));
        plainCells[static_cast<std::size_t>(n)] = p.cells[static_cast<std::size_t>(n)];
    }
    d.ints("Satzanzeige", cells, plainCells);
    d.text("TForm11.Edit1", core.fictitiousLossDialog.field, p.thresholdField);
    if (!texts) return d.result();
    // Slots count from 1 and the plain arrays from 0, so slot 7 is compared with slots[6]. The
    // column below works the same way.
    for (int k = 1; k <= 7; ++k)
        d.text(siebenerSlot(k), core.window.text(siebenerSlot(k)), p.slots[k - 1u]);
    for (int k = 1; k <= 12; ++k) {
        d.text(columnSlot(k), core.window.text(columnSlot(k)), p.column[k - 1u]);
        d.colour(columnSlot(k), core.window.colour(columnSlot(k)), p.columnColour[k - 1u]);
    }
    for (int n = 0; n < 37; ++n)
        d.text(restantenLabel(n), core.window.text(restantenLabel(n)), p.sleeperLabels[n * 1u]);
    // Pointers spare a copy of the plain strings; they stay valid because p outlives this call.
    const std::pair<El, const std::string*> figureTexts[] = {
        {SpinCounter, &p.coupText},           {WinShown, &p.winText},
        {BalanceShown, &p.balanceText},       {StakeShown, &p.stakeText},
        {StartingBalanceShown, &p.startText}, {EntryField, &p.entry}};
    for (const auto& [e, text] : figureTexts) d.text(e, core.window.text(e), *text);
    return d.result();
}

// Entries: mostly numbers of the session's pool, and every kind of other text the field takes.
std::string randomEntry(std::mt19937& rng, const std::vector<int>& pool) {
    // "$25" is hexadecimal 37, so it has to act like a typed "37", and " 7" is a valid 7 because
    // leading spaces are accepted. "x", the empty text and "1 2" are no integers and take both
    // sides through a rejected entry.
    static const char* const odd[] = {"37",          "-1",  "-36", "40", "100", "2147483647",
                                      "-2147483648", "$25", "x",   "",   "1 2", " 7"};
    if (rng() % 100 < 90) return std::to_string(pool[rng() % pool.size()]);
    return odd[rng() % std::size(odd)];
}

// One action of every kind the player has, drawn at random, applied to both.
void randomAction(std::mt19937& rng, const std::vector<int>& pool, PlayerInput& core,
                  PlainRules& plain) {
    static const char* const amounts[] = {"1000000", "1000", "990", "-50", "0", "x", "2147483647"};
    // The limits below are in thousandths: 90% spins, 4% ticking a box, 1.5% reset, 1.5% marking
    // twins, 0.5% starting balance, 1.5% fictitious loss and 1% a new answer for the after-hit
    // dialog. A roll of 957, for example, marks the twins.
    const auto roll = rng() % 1000;
    const std::string amount = amounts[rng() % std::size(amounts)];
    if (roll < 900) {
        const std::string entry = randomEntry(rng, pool);
        core.apply(PlayerAction::spin(entry));
        // The core takes a spin as one action, while the plain rules need the text typed first and
        // then confirmed.
        plain.type(entry);
        plain.ok();
    } else if (roll < 940) {
        const int box = 1 + static_cast<int>(rng() % 4);
        const bool on = rng() % 2 == 0;
        core.apply(PlayerAction::check(box, on));
        plain.tick(box, on);
    } else if (roll < 955) {
        core.apply(PlayerAction::reset());
        plain.reset();
    } else if (roll < 970) {
        core.apply(PlayerAction::setTwins());
        plain.setTwins();
    } else if (roll < 975) {
        core.apply(PlayerAction::startingBalance(amount));
        plain.startingBalance(amount);
    } else if (roll < 990) {
        core.apply(PlayerAction::fictitiousLoss(amount));
        plain.fictitiousLoss(amount);
    } else {
        // The cast relies on the values of AfterHit being 0, 1 and 2.
        const auto how = static_cast<PlainRules::AfterHit>(rng() % 3);
        core.apply(how == PlainRules::AfterHit::Keep    ? PlayerAction::afterHitKeep()
                   : how == PlainRules::AfterHit::Close ? PlayerAction::afterHitClose()
                                                        : PlayerAction::afterHitType(amount));
        // The plain side just stores the answer here and runs no rule. The amount is stored for
        // Keep and Close as well, although the core receives it with the typed answer alone.
        plain.afterHit = how;
        plain.afterHitText = amount;
    }
}

TEST(IncrementalCore, PlaysAMillionRandomActionsExactlyAsThePlainRules) {
    // The fixed seed makes a failure repeatable: the session and action in the message lead back
    // to the same state with the same standard library.
    std::mt19937 rng(27);
    constexpr int Sessions = 400, Actions = 2500;
    for (int session = 0; session < Sessions; ++session) {
        // A pool of fewer numbers leaves sleepers and makes repeats and twins more frequent.
        std::vector<int> pool(37);
        for (int n = 0; n < 37; ++n) pool[static_cast<std::size_t>(n)] = n;
        std::shuffle(pool.begin(), pool.end(), rng);
        static const std::size_t poolSizes[] = {37, 32, 26, 14, 6};
        // Shuffling first makes the shortened pool a random choice of numbers rather than the
        // lowest ones. Session 7 has 7 % 5 = 2 and so plays with 26 numbers.
        pool.resize(poolSizes[static_cast<std::size_t>(session) % std::size(poolSizes)]);

        Session s;
        // Dialogs are answered at once through the session's own input, so play goes on without
        // anyone at the window. The lambda holds a reference to s and must not outlive it.
        s.windowSystem.answerDialog = [&s](Dialog d) { s.input.answerDialog(d); };
        s.windowSystem.record = false;
        PlainRules plain;
        for (int a = 0; a < Actions; ++a) {
            randomAction(rng, pool, s.input, plain);
            // The draw for the texts comes from the same generator as the actions, so adding or
            // removing a draw anywhere changes all the play that follows.
            const std::string diff = difference(s.form, plain, rng() % 3 == 0);
            // Stops at the first difference, since later ones could be mere consequences of it.
            ASSERT_EQ(diff, "") << "session " << session << ", action " << a;
        }
    }
}

}  // namespace
}  // namespace zandolor::test
