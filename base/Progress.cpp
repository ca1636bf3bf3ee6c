/*
 * Limits how often progress is shown and sends it either to a text bar or to a watcher, depending
 * on the constructor used. Both ways share drawn_ and lastDraw_ to space their reports, and
 * finish() wipes a bar that was drawn. These fields have no lock; runWorkers calls update() and
 * finish() from its calling thread while the workers only advance a counter.
 */
#include "base/Progress.h"

#include <unistd.h>

#include <iostream>

namespace zandolor::base {

namespace {
constexpr auto FirstDrawAfter = std::chrono::milliseconds(300);
constexpr auto RedrawEvery = std::chrono::milliseconds(100);
constexpr auto TellWatcherEvery = std::chrono::milliseconds(250);
constexpr int BarWidth = 30;
}  // namespace

Progress::Progress(std::ostream& err, bool enabled, std::string unit)
    : err_(&err), enabled_(enabled), unit_(std::move(unit)) {}

Progress::Progress(ProgressWatcher& watcher, std::string unit)
    : watcher_(&watcher), enabled_(true), unit_(std::move(unit)) {}

bool Progress::wantedFor(const std::ostream& err) {
    // Compares addresses, so another stream is refused even if it writes to the same terminal.
    return &err == &std::cerr && isatty(STDERR_FILENO) == 1;
}

void Progress::update(std::int64_t done, std::int64_t total) {
    if (watcher_ != nullptr) return tellWatcher(done, total);
    if (!enabled_) return;
    const auto now = Clock::now();
    // With calls every 20 ms the first bar appears after 300 ms and the next one 100 ms later at
    // the earliest. Work that ends sooner leaves the terminal untouched.
    if (now - start_ < FirstDrawAfter || (drawn_ && now - lastDraw_ < RedrawEvery)) return;
    lastDraw_ = now;
    drawn_ = true;
    const std::string line = progressLine(done, total, unit_);
    lastLength_ = line.size();
    *err_ << '\r' << line << std::flush;
}

void Progress::tellWatcher(std::int64_t done, std::int64_t total) {
    // Work that was asked to stop reports nothing more while its workers come to their next
    // check.
    if (watcher_->stopRequested()) return;
    const auto now = Clock::now();
    // No initial delay here: the first report passes at once because drawn_ is still false.
    if (drawn_ && now - lastDraw_ < TellWatcherEvery) return;
    lastDraw_ = now;
    drawn_ = true;
    watcher_->progressed(done, total, unit_);
}

void Progress::finish() {
    // Clearing drawn_ below makes a second call do nothing, such as the destructor's after an
    // explicit finish().
    if (!drawn_ || watcher_ != nullptr) return;
    *err_ << '\r' << std::string(lastLength_, ' ') << '\r' << std::flush;
    drawn_ = false;
}

std::string progressLine(std::int64_t done, std::int64_t total, const std::string& unit) {
    // A total of zero counts as complete and gives a full bar. Otherwise done has to stay within 0
    // and total, since the lengths below are cast to an unsigned type.
    const double share = total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 1.0;
    const int filled = static_cast<int>(share * BarWidth);
    std::string line = "[";
    line.append(static_cast<std::size_t>(filled), '#');
    line.append(static_cast<std::size_t>(BarWidth - filled), '-');
    line += "] ";
    // Truncates, so 1,999 of 2,000 shows 99 % and 29 of 30 marks; 100 % waits for the last piece.
    const int percent = static_cast<int>(share * 100.0);
    if (percent < 100) line += ' ';
    if (percent < 10) line += ' ';
    line += std::to_string(percent) + " %  " + groupedNumber(done) + " / " + groupedNumber(total) +
            " " + unit;
    return line;
}

std::string groupedNumber(std::int64_t v) {
    const bool negative = v < 0;
    std::string digits = std::to_string(v);
    // Dropping the sign from the text, not negating v, also works for the smallest 64-bit value,
    // and keeps the minus out of the grouping.
    if (negative) digits.erase(0, 1);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A dot goes in where the digits left are a multiple of three: for 4058755 before index 1
        // (six left) and index 4 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

}  // namespace zandolor::base
