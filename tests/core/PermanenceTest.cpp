/*
 * Checks how the four result histories move on with each spin and how the column of latest results
 * shows them. Entry 0 of a history holds the newest result and is copied to entry 1 by the shift,
 * so entries 1 upwards run from newest to oldest and the last one drops out. One test calls
 * shiftHistories directly on filled arrays; the others enter results through the session's input,
 * so they also cover the order of storing and shifting. The histories differ in length and in what
 * a reset does to them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "tests/core/RecordingWindowSystem.h"

namespace zandolor::test {
namespace {

TEST(PermanenceShift, MovesEveryEntryOnePlaceAndKeepsEntryZero) {
    Session s;
    PlayState& state = s.form.state;
    // Each history gets its own hundred, so a value copied from the wrong array shows in the
    // failure.
    for (std::size_t i = 0; i < 51; ++i) state.Permanenz[i] = static_cast<std::int32_t>(100 + i);
    for (std::size_t i = 0; i < 13; ++i)
        state.PermanenzAnzeige[i] = static_cast<std::int32_t>(200 + i);
    for (std::size_t i = 0; i < 51; ++i)
        state.PermanenzFavoriten[i] = static_cast<std::int32_t>(300 + i);
    for (std::size_t i = 0; i < 81; ++i)
        state.PermanenzRestanten[i] = static_cast<std::int32_t>(400 + i);

    // Called directly, without a new result, so that nothing but the shift can change the entries.
    s.form.shiftHistories();

    EXPECT_EQ(state.Permanenz[0], 100);
    EXPECT_EQ(state.PermanenzAnzeige[0], 200);
    EXPECT_EQ(state.PermanenzFavoriten[0], 300);
    EXPECT_EQ(state.PermanenzRestanten[0], 400);
    // Entry i must hold what stood at i - 1, which was 100 + (i - 1) = 99 + i. Entry 1 therefore
    // becomes 100, the same as entry 0. A shift that copied from the front upwards would spread
    // 100 over the whole array.
    for (int i = 1; i < 51; ++i) EXPECT_EQ(state.Permanenz[static_cast<std::size_t>(i)], 99 + i);
    for (int i = 1; i < 13; ++i)
        EXPECT_EQ(state.PermanenzAnzeige[static_cast<std::size_t>(i)], 199 + i);
    for (int i = 1; i < 51; ++i)
        EXPECT_EQ(state.PermanenzFavoriten[static_cast<std::size_t>(i)], 299 + i);
    for (int i = 1; i < 81; ++i)
        EXPECT_EQ(state.PermanenzRestanten[static_cast<std::size_t>(i)], 399 + i);
}

// Shows why a result has to be stored before the shift. From 21, 21 the second spin writes 22 to
// entry 0, giving 22, 21, and the shift then makes 22, 22, 21. Shifting first would leave 22, 21,
// 21 and count the old result twice.
TEST(PermanenceShift, WorkedExampleThroughThePipeline) {
    Session s;
    s.input.apply(PlayerAction::check(1, false));  // no game cuts or bets
    const PlayState& state = s.form.state;
    const std::vector<std::vector<std::int32_t>> expected = {
        {21, 21, K, K, K},
        {22, 22, 21, K, K},
        {23, 23, 22, 21, K},
    };
    for (int spin = 0; spin < 3; ++spin) {
        s.spin(std::to_string(21 + spin));
        const auto& e = expected[static_cast<std::size_t>(spin)];
        EXPECT_EQ(head(state.Permanenz, 5), e) << spin;
        EXPECT_EQ(head(state.PermanenzAnzeige, 5), e) << spin;
        EXPECT_EQ(head(state.PermanenzFavoriten, 5), e) << spin;
        EXPECT_EQ(head(state.PermanenzRestanten, 5), e) << spin;
    }
    EXPECT_EQ(state.PermanenzRestanten[80], K);
}

// Where the value stands in entries 1 to N-1, or -1.
template <class H>
int position(const H& h, std::int32_t value) {
    // Starts at 1 because entry 0 repeats the newest result and is no place of its own in the run.
    for (std::size_t i = 1; i < h.size(); ++i)
        if (h[i] == value) return static_cast<int>(i);
    return -1;
}

// A result stands in entries 1 to N-1 for N-1 spins, beginning with its own, then drops out.
TEST(PermanenceShift, AResultLeavesEachHistoryAfterItsLength) {
    Session s;
    s.input.apply(PlayerAction::check(1, false));
    const PlayState& state = s.form.state;
    // 1000 differs from all later entries, 2002 to 2081, so position() can find no other result in
    // its place.
    s.spin("1000");
    for (int spin = 2; spin <= 81; ++spin) {
        s.spin(std::to_string(2000 + spin));
        SCOPED_TRACE(spin);
        // At spin n the result stands at entry n until the array ends. With 13 entries the last
        // place is 12, so it is found at spin 12 and gone at spin 13.
        EXPECT_EQ(position(state.PermanenzAnzeige, 1000), spin <= 12 ? spin : -1);
        EXPECT_EQ(position(state.Permanenz, 1000), spin <= 50 ? spin : -1);
        EXPECT_EQ(position(state.PermanenzFavoriten, 1000), spin <= 50 ? spin : -1);
        EXPECT_EQ(position(state.PermanenzRestanten, 1000), spin <= 80 ? spin : -1);
    }
    // Entry 80 is 79 spins older than entry 1: 2081 - 79 = 2002, the second spin. The first has
    // just dropped out.
    EXPECT_EQ(state.PermanenzRestanten[1], 2081);
    EXPECT_EQ(state.PermanenzRestanten[80], 2002);
}

// The other histories keep 9 and 8 behind the new 10, so the games that read them still count
// results from before the reset.
TEST(PermanenceShift, AfterResetOnlyTheDistinctRunHistoryStartsAfresh) {
    Session s;
    s.spins({8, 9});
    s.input.apply(PlayerAction::reset());
    s.spin("10");
    EXPECT_EQ(head(s.form.state.Permanenz, 4), (std::vector<std::int32_t>{10, 10, K, K}));
    EXPECT_EQ(head(s.form.state.PermanenzFavoriten, 4), (std::vector<std::int32_t>{10, 10, 9, 8}));
    EXPECT_EQ(head(s.form.state.PermanenzRestanten, 4), (std::vector<std::int32_t>{10, 10, 9, 8}));
}

// Values above 36 appear as dashes, while negative ones appear as numbers; both are black.
// Hexadecimal input is shown in decimal, so "$1F" gives 31.
TEST(PermanenceColumn, TextAndColourOfAResult) {
    const struct {
        std::string entry, text;
        FontColour colour;
    } cases[] = {
        {"0", "0", Lime},     {"19", "19", Red},
        {"1", "1", Red},      {"36", "36", Red},
        {"10", "10", Black},  {"11", "11", Black},
        {"28", "28", Black},  {"29", "29", Black},
        {"2", "2", Black},    {"37", "--", Black},
        {"40", "--", Black},  {"2147483647", "--", Black},
        {"-5", "-5", Black},  {"-2147483648", "-2147483648", Black},
        {"$1F", "31", Black},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // A new session for each case keeps the lower eleven places empty, which the loop below
        // relies on.
        Session s;
        s.spin(c.entry);
        EXPECT_EQ(s.text(El::Label2), c.text);
        EXPECT_EQ(s.form.window.colour(El::Label2), c.colour);
        for (int k = 2; k <= 12; ++k) {
            EXPECT_EQ(s.text(columnSlot(k)), "--") << k;
            EXPECT_EQ(s.form.window.colour(columnSlot(k)), Black) << k;
        }
    }
}

// Colours must move down with their results: after the thirteenth spin the 12 stands second and is
// still red, and the 2 has reached the bottom in black.
TEST(PermanenceColumn, ShowsTheTwelveLatestNewestOnTop) {
    Session s;
    s.input.apply(PlayerAction::check(1, false));
    for (int r = 1; r <= 12; ++r) s.spin(std::to_string(r));
    EXPECT_EQ(s.text(El::Label2), "12");
    EXPECT_EQ(s.text(El::Label13), "1");
    s.spin("0");  // the thirteenth result pushes the first out
    EXPECT_EQ(s.text(El::Label2), "0");
    EXPECT_EQ(s.form.window.colour(El::Label2), Lime);
    EXPECT_EQ(s.text(El::Label3), "12");
    EXPECT_EQ(s.form.window.colour(El::Label3), Red);
    EXPECT_EQ(s.text(El::Label13), "2");
    EXPECT_EQ(s.form.window.colour(El::Label13), Black);
    // "Reset" leaves the column alone
    s.input.apply(PlayerAction::reset());
    // Both ends of the column are read, so a reset that cleared or shifted it would show.
    EXPECT_EQ(s.text(El::Label2), "0");
    EXPECT_EQ(s.text(El::Label13), "2");
}

}  // namespace
}  // namespace zandolor::test
