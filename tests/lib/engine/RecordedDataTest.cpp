// The settlement on real spins: over the recorded permanence the result per piece staked must
// agree with the expectation -1/37 within chance.
#include <gtest/gtest.h>

#include <filesystem>

#include "lib/engine/CorePlay.h"
#include "lib/engine/Permanence.h"
#include "lib/figures/ColumnStats.h"

namespace zandolor::engine {

using engine::CorePlay;
using engine::SpinOutcome;
using figures::ColumnFigures;
using figures::ColumnStats;

namespace {

std::vector<std::int32_t> recordedPermanence() {
    const std::filesystem::path dir = ZANDOLOR_PERMANENCE_DIR;
    std::vector<std::string> files;
    for (const char* table : {"t1", "t2", "t5", "t6", "t7"}) {
        const auto f = dir / ("wiesbaden-" + std::string(table) + ".txt");
        if (!std::filesystem::exists(f)) return {};
        files.push_back(f.string());
    }
    return readPermanenceFiles(files);
}

}  // namespace

TEST(RecordedData, ResultPerPieceOfTheThreeGamesAgreesWithTheExpectation) {
    std::vector<std::int32_t> numbers = recordedPermanence();
    if (numbers.empty())
        GTEST_SKIP() << "recorded permanence not found in " ZANDOLOR_PERMANENCE_DIR;
    EXPECT_EQ(numbers.size(), 4058755u);
#ifdef ZANDOLOR_SANITIZE
    numbers.resize(100000);  // the sanitizers make the whole set too slow
#endif
    CorePlay session(GameSet::all(), "1000");
    ColumnStats stats(1000);
    for (std::int32_t n : numbers) {
        const SpinOutcome o = session.spin(n);
        stats.add(o.stake, o.win);
    }
    const ColumnFigures f = stats.figures();
    // The core's own 32-bit balance agrees with the exact one.
    EXPECT_EQ(session.state().SaldoNeu, f.finalBalance);
    EXPECT_GT(f.staked, static_cast<std::int64_t>(numbers.size()));  // several pieces a spin
    EXPECT_LT(std::abs(f.z), 4.0) << "perPiece " << f.perPiece << ", net " << f.net;
}

}  // namespace zandolor::engine
