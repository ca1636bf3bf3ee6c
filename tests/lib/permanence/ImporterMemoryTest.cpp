// The memory the importer holds while it reads a file, counted by this test program's own
// operator new: whatever the lines of a file, it stays within a small multiple of a block.
#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "lib/permanence/ImportFile.h"
#include "tests/support/TestFiles.h"

namespace {

// Bytes now held through the replaced operators. It is atomic because operator new may run in
// several threads at once.
std::atomic<std::int64_t> liveBytes{0};
std::atomic<std::int64_t> peakBytes{0};

void* allocate(std::size_t n) {
    // malloc(0) may return null, which would then pass for exhausted memory, so one byte is asked
    // for instead.
    void* p = std::malloc(n == 0 ? 1 : n);
    if (p == nullptr) throw std::bad_alloc();
    // The usable size can exceed n. release() reads the same figure from the same block, so what
    // is added here is subtracted exactly there.
    const auto size = static_cast<std::int64_t>(malloc_usable_size(p));
    const std::int64_t now = liveBytes.fetch_add(size) + size;
    // A failed exchange reloads seen, so the loop ends either when now is stored or when another
    // thread has recorded a peak at least as high.
    for (std::int64_t seen = peakBytes.load(); now > seen;)
        if (peakBytes.compare_exchange_weak(seen, now)) break;
    return p;
}

void release(void* p) noexcept {
    if (p == nullptr) return;
    liveBytes.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(p)));
    std::free(p);
}

}  // namespace

void* operator new(std::size_t n) {
    return allocate(n);
}
void* operator new[](std::size_t n) {
    return allocate(n);
}
void operator delete(void* p) noexcept {
    release(p);
}
void operator delete[](void* p) noexcept {
    release(p);
}
// The size argument is ignored: it is the size asked for, not the usable size that was counted.
void operator delete(void* p, std::size_t) noexcept {
    release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    release(p);
}

namespace zandolor::permanence {

namespace {

std::string repeated(std::string_view text, std::size_t times) {
    std::string s;
    s.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i) s += text;
    return s;
}

}  // namespace

// Lines of 4 MB, each of a kind the importer reads differently; the bytes it allocated beyond
// what was allocated before, at their most, and the outcome.
TEST(ImporterMemory, StaysWithinAFewBlocksWhateverTheLines) {
    constexpr std::size_t Half = std::size_t{2} << 20;
    // The header and both rows are each over 4 MB. The column of the numbers comes first, so the
    // spins are 5 and 7 and the header is the one skipped line.
    const std::string table = "Zahl;" + repeated("f;", Half) + "g\n5;" + repeated("1;", Half) +
                              "2\n7;" + repeated("1;", Half) + "2\n";
    const std::pair<std::string, std::string> cases[] = {
        {"1,2,3\n" + repeated("a ", Half) + "\n", "Zeile 2: „a“ ist keine Zahl des Kessels"},
        {repeated("a ", Half) + "\n5", "Zeile 1: Kopfzeile ohne erkennbare Spalte der Zahlen"},
        {"#" + repeated("x", 2 * Half) + "\n5", "1 spins, 1 skipped"},
        {"Tisch 3 " + repeated("x ", Half) + "\n5", "1 spins, 1 skipped"},
        {table, "2 spins, 1 skipped"},
        {"1\n" + repeated("1;", Half) + "1", "2097154 spins, 0 skipped"},
    };
    test::TempDir dir;
    for (const auto& [text, expected] : cases) {
        const std::string path = dir.write("p.txt", text);
        const std::int64_t before = liveBytes.load();
        // The test's own texts are already counted in before, so restarting the peak there leaves
        // only what the import adds.
        peakBytes.store(before);
        std::string outcome;
        try {
            ImportControl control;
            // Keeping the last case's 2,097,154 spins at four bytes each would take 8 MB and break
            // the limit by itself.
            control.keepSpins = false;
            const Imported imported = importFile(path, ImportOptions{"", 40}, control);
            outcome = std::to_string(imported.summary.spins) + " spins, " +
                      std::to_string(imported.summary.skippedLines) + " skipped";
        } catch (const ImportError& e) {
            outcome = e.reason();
            outcome = "Zeile " + std::to_string(e.line()) + ": " + outcome;
        }
        EXPECT_LT(peakBytes.load() - before, std::int64_t{1} << 20) << text.substr(0, 20);
        // Only the beginning is compared, since the expected refusals leave out the end of the
        // message.
        EXPECT_EQ(outcome.substr(0, expected.size()), expected) << text.substr(0, 20);
    }
}

}  // namespace zandolor::permanence
