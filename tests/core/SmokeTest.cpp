/*
 * Checks that five different results leave those five numbers marked and staked for the next spin.
 */
#include <gtest/gtest.h>

#include "RecordingWindowSystem.h"

namespace zandolor::test {

TEST(Smoke, FiveDifferentResultsAreBet) {
    Session s;
    s.spins({12, 5, 30, 7, 19});
    EXPECT_EQ(s.visibleCells(), (std::vector<int>{5, 7, 12, 19, 30}));
    EXPECT_EQ(s.form.st.EinsatzCoup, 5);
}

}  // namespace zandolor::test
