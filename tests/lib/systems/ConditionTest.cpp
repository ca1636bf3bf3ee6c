/*
 * Checks for each kind of condition whether it holds after a given run of results. Each case is
 * JSON text that condition() puts into a minimal system and reads with the real reader, so parsing
 * is tested along with holds(). The results are those before the spin to be played, which is why
 * an empty list is a case of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/systems/Conditions.h"
#include "lib/systems/SystemReader.h"

namespace zandolor::systems {
namespace {

// The text goes in unquoted as the value of "when", so a bare word needs its own quotes, as in
// "\"always\"". The Condition is returned by value and so outlives the system read here.
Condition condition(const std::string& when) {
    return readSystem(R"({"format": 1, "name": "T", "rules": [{"bet": "red", "when": )" + when +
                      "}]}")
        .rules[0]
        .when;
}

struct Case {
    std::string when;
    std::vector<std::int32_t> results;  // oldest first
    bool holds;
};

// For dozen 1 after 5, 20, 7, 30, the last three results hold only the 7, so two are not reached;
// the last four also hold the 5. A zero counts as a spin without red.
TEST(Conditions, EachHoldsOnTheSessionsResultsBeforeTheSpin) {
    // 1 red, 2 black, 0 zero
    const std::vector<Case> cases = {
        {R"("always")", {}, true},
        // absent: spins since red came; every spin while it never came
        {R"({"absent": "red", "atLeast": 2})", {1, 2, 0}, true},
        {R"({"absent": "red", "atLeast": 3})", {1, 2, 0}, false},
        {R"({"absent": "red", "atLeast": 3})", {2, 0, 4}, true},
        {R"({"absent": "red", "atLeast": 1})", {}, false},
        // run: red on each of the last N spins
        {R"({"run": "red", "atLeast": 2})", {2, 1, 3}, true},
        {R"({"run": "red", "atLeast": 3})", {2, 1, 3}, false},
        {R"({"run": "red", "atLeast": 1})", {}, false},
        // count among the last M, fewer while fewer were played
        {R"({"count": "dozen 1", "last": 3, "atLeast": 2})", {5, 20, 7, 30}, false},
        {R"({"count": "dozen 1", "last": 4, "atLeast": 2})", {5, 20, 7, 30}, true},
        {R"({"count": "dozen 1", "last": 10, "atMost": 1})", {5, 20}, true},
        {R"({"count": "dozen 1", "last": 10, "atLeast": 1, "atMost": 1})", {5, 7}, false},
        {R"({"count": "number 0", "last": 5, "atMost": 0})", {}, true},
        // pattern, oldest first: after red, red, black
        {R"({"pattern": ["red", "red", "black"]})", {2, 1, 3, 2}, true},
        {R"({"pattern": ["red", "red", "black"]})", {1, 3, 2, 1}, false},
        {R"({"pattern": ["red", "red", "black"]})", {3, 2}, false},
        {R"({"pattern": ["split 0-1", "voisins"]})", {0, 26}, true},
        {R"({"after": 3})", {1, 2}, false},
        {R"({"after": 3})", {1, 2, 3}, true},
        {R"({"all": [{"after": 1}, {"run": "black", "atLeast": 1}]})", {2}, true},
        {R"({"all": [{"after": 1}, {"run": "black", "atLeast": 1}]})", {1}, false},
        {R"({"any": [{"after": 5}, {"run": "black", "atLeast": 1}]})", {2}, true},
        {R"({"any": [{"after": 5}, {"run": "black", "atLeast": 1}]})", {1}, false},
        {R"({"not": {"after": 1}})", {}, true},
        {R"({"not": {"after": 1}})", {5}, false},
    };
    for (const Case& c : cases) {
        // Names the condition and the number of results in a failure, since the loop would
        // otherwise not tell the cases apart.
        SCOPED_TRACE(c.when + " after " + std::to_string(c.results.size()) + " spins");
        EXPECT_EQ(holds(condition(c.when), c.results), c.holds);
    }
}

}  // namespace
}  // namespace zandolor::systems
