/*
 * Plays the game on arrays and label texts, one spin per call of ok(). The caller puts a text into
 * `entry` with type(); ok() then settles it against the bet list and stake that the call before
 * left behind, shifts the histories and works out the next bets. The steps meet in `cells`: the
 * ticked games mark numbers there, and writeBetList() turns the marks into the bet list and the
 * stake for the next call. reset() and startingBalance() change the same state between two spins.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/Int32.h"
#include "core/IntegerConversion.h"
#include "core/MainWindowModel.h"
#include "core/Numbers.h"

namespace zandolor::test {

// The rules of the play written out plainly, step by step in the order of "OK", on whole arrays
// and label texts: every history shifted entry by entry, the sleepers' 80 and the favourites'
// 24 latest results counted afresh on every spin, each pair of the distinct run compared, each
// label's text written when the step writes it. The differential test holds the play core
// against it.
struct PlainRules {
    enum class AfterHit { Keep, Close, Type };

    // Once ok() has accepted a number, entries 0 and 1 of a history both hold it, because it is
    // written at 0 and then shifted; the result before it is at 2. KeineZahl marks an entry
    // without a result.
    std::array<std::int32_t, 51> perm{};
    std::array<std::int32_t, 13> shown{};
    std::array<std::int32_t, 81> sleepersHistory{};
    std::array<std::int32_t, 51> favouritesHistory{};
    std::array<std::int32_t, 37> betList{};
    std::int32_t coup = 0, stake = 0, win = 0, total = 0, start = 0, balance = 0, threshold = 0;
    std::int32_t signal6 = 0, signal7 = 0, signal8 = 0;
    std::array<std::int32_t, 37> seen{}, twins{};
    std::int32_t seenSum = 0, twinSum = 0;

    std::array<bool, 37> cells{};
    std::array<bool, 4> boxes = {true, false, false, false};
    std::array<std::string, 7> slots;
    std::array<std::string, 12> column;
    std::array<FontColour, 12> columnColour{};
    std::array<std::string, 37> sleeperLabels;
    std::string coupText = "--", winText = "0", balanceText = "0", stakeText = "0", startText = "0",
                entry = "00", balanceField = "1000", thresholdField = "1000000";
    AfterHit afterHit = AfterHit::Keep;
    std::string afterHitText;

    PlainRules() {
        slots.fill("--");
        column.fill("--");
        for (int n = 0; n < 37; ++n)
            sleeperLabels[static_cast<std::size_t>(n)] = MainWindowModel::nameOf(restantenLabel(n));
        cells.fill(true);
        // the start sequence
        threshold = *tryStrToInt(thresholdField);
        perm.fill(KeineZahl), shown.fill(KeineZahl);
        sleepersHistory.fill(KeineZahl), favouritesHistory.fill(KeineZahl);
        cells.fill(false);
        betList.fill(KeineZahl);
        start = *tryStrToInt(balanceField);
        startText = balanceField;
        balance = start;
    }

    void type(const std::string& text) { entry = text; }
    void tick(int box, bool on) { boxes[static_cast<std::size_t>(box - 1)] = on; }
    // Takes back the open bets, so the next spin costs nothing and cannot hit. The other three
    // histories, `coup` and `total` stay, so sleepers and favourites go on counting from before.
    void reset() {
        startText = decimalText(start);
        perm.fill(KeineZahl);
        cells.fill(false);
        betList.fill(KeineZahl);
        stake = 0;
    }
    void setTwins() {
        for (std::size_t n = 0; n < 37; ++n) cells[n] = cells[n] || twins[n] == 2;
        twins.fill(0);
    }
    void startingBalance(const std::string& text) {
        balanceField = text;
        if (const auto v = tryStrToInt(text)) start = balance = *v, startText = text;
    }
    void fictitiousLoss(const std::string& text) {
        thresholdField = text;
        if (const auto v = tryStrToInt(text)) threshold = *v;
    }

    // "OK"; false when the entry is no number and the command ends after counting the spin.
    bool ok() {
        win = 0;
        slots.fill("--");
        cells.fill(false);
        coup = wrapAdd(coup, 1);
        coupText = decimalText(coup);
        const std::optional<std::int32_t> v = tryStrToInt(entry);
        if (!v) return false;
        perm[0] = shown[0] = sleepersHistory[0] = favouritesHistory[0] = *v;
        // These are the bets left by the spin before. The test against KeineZahl keeps a typed
        // entry of that very value from matching the unused places.
        for (std::int32_t bet : betList)
            if (bet == *v && bet < KeineZahl) win = 36;
        if (coup < 2) win = 0;
        winText = decimalText(win);
        // Books the stake of the spin before and the win of this one: with start 1000, total 0,
        // stake 5 and a hit, total becomes 0 + 5 - 36 = -31 and the balance 1031.
        total = wrapSub(wrapAdd(total, stake), win);
        balance = wrapSub(start, total);
        balanceText = decimalText(balance);
        afterHitRules();
        // signal8 is still the value of an earlier spin, as distinctRun() runs further down. The
        // cut has to come before the shift: the blanks at 5 to 26 move to 6 to 27, and at most
        // five results remain in the run.
        if (signal8 == 1) cut();
        shift(perm), shift(shown), shift(favouritesHistory), shift(sleepersHistory);
        showColumn();
        if (boxes[2]) sleepers();
        if (boxes[0]) distinctRun();
        if (boxes[3]) favourites();
        stake = writeBetList();
        stakeText = decimalText(stake);
        writeBetList();
        if (balance > threshold) cells.fill(false);
        entry = "";
        return true;
    }

  private:
    template <std::size_t N>
    static void shift(std::array<std::int32_t, N>& h) {
        // Runs from the top down so that an entry is copied before it is overwritten; upwards,
        // h[0] would fill the whole array.
        for (std::size_t i = N - 1; i >= 1; --i) h[i] = h[i - 1];
    }
    void cut() { std::fill(perm.begin() + 5, perm.begin() + 27, KeineZahl); }

    void afterHitRules() {
        if (win != 36) return;
        cut();
        thresholdField = decimalText(balance);
        if (!boxes[1] || afterHit == AfterHit::Close) return;
        if (afterHit == AfterHit::Type) thresholdField = afterHitText;
        fictitiousLoss(thresholdField);
    }

    void showColumn() {
        for (std::size_t k = 12; k >= 1; --k) {
            const std::int32_t v = shown[k];
            column[k - 1] = v >= KeineZahl ? "--" : decimalText(v);
            columnColour[k - 1] = v == 0 ? Lime : isTableNumber(v) && isRed(v) ? Red : Black;
        }
    }

    void sleepers() {
        seen.fill(0);
        for (std::size_t k = 1; k <= 80; ++k)
            if (isTableNumber(sleepersHistory[k]))
                seen[static_cast<std::size_t>(sleepersHistory[k])] = 1;
        // `seen` holds 1 however often a number came, so the sum is the count of different
        // numbers. From coup 76 on, a sum of 30 gives the labels "0" and "1" and bets on the 7
        // numbers with "0"; from 31 on the labels are "--" and no sleeper is bet.
        seenSum = 0;
        for (std::int32_t s : seen) seenSum += s;
        if (coup <= 75) return;
        for (std::size_t n = 0; n < 37; ++n)
            sleeperLabels[n] = seenSum >= 31 ? "--" : decimalText(seen[n]);
        for (std::size_t n = 0; n < 37; ++n) cells[n] = cells[n] || sleeperLabels[n] == "0";
    }

    std::int32_t result(int j) const { return perm[static_cast<std::size_t>(j == 1 ? 0 : j)]; }
    // Tells whether the n newest results differ from one another. The check for KeineZahl leaves
    // out place n, so signal(6) is already 1 after five different results: the empty sixth place
    // counts as different.
    std::int32_t signal(int n) const {
        for (int j = 1; j <= n - 1; ++j)
            if (result(j) == KeineZahl) return 0;
        for (int a = 1; a <= n; ++a)
            for (int b = a + 1; b <= n; ++b)
                if (result(a) == result(b)) return 0;
        return 1;
    }
    void distinctRun() {
        signal6 = signal(6), signal7 = signal(7), signal8 = signal(8);
        auto list = [this](int upTo) {
            for (int k = 1; k <= upTo; ++k)
                if (result(k) < KeineZahl)
                    slots[static_cast<std::size_t>(k - 1)] = decimalText(result(k));
        };
        // A longer run contains the shorter ones, so after list(7) the later calls write the same
        // texts into the first slots again and all seven stay listed.
        if (signal8 == 1) list(7);
        if (signal7 == 1) list(6);
        if (signal6 == 1) list(5);
        for (const std::string& s : slots)
            if (const int n = numberWithText(s); n >= 0) cells[static_cast<std::size_t>(n)] = true;
    }

    void favourites() {
        twins.fill(0);
        for (std::size_t i = 1; i <= 24; ++i)
            if (isTableNumber(favouritesHistory[i]))
                ++twins[static_cast<std::size_t>(favouritesHistory[i])];
        twinSum = 0;
        for (std::int32_t& c : twins) {
            c = c == 2 ? 2 : 0;
            twinSum += c;
        }
        // A number adds 2 when it came exactly twice among the 24, otherwise 0: four such numbers
        // give 8 and are not bet, five give 10 and are.
        if (twinSum > 9) setTwins();
    }

    std::int32_t writeBetList() {
        std::int32_t bets = 0;
        for (std::size_t n = 0; n < 37; ++n) {
            betList[n] = cells[n] ? static_cast<std::int32_t>(n) : KeineZahl;
            bets += cells[n] ? 1 : 0;
        }
        return bets;
    }
};

}  // namespace zandolor::test
