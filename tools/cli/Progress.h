#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>

namespace zandolor::cli {

// A progress bar on standard error, drawn over one line with carriage returns. It is drawn only
// when enabled, and then only once the work has lasted a moment, and at most ten times a
// second; finish() clears the line again.
class Progress {
  public:
    Progress(std::ostream& err, bool enabled, std::string unit);
    ~Progress() { finish(); }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    bool enabled() const { return enabled_; }
    void update(std::int64_t done, std::int64_t total);
    void finish();

    // True when `err` is the process's standard error and that is a terminal.
    static bool wantedFor(const std::ostream& err);

  private:
    using Clock = std::chrono::steady_clock;
    std::ostream& err_;
    bool enabled_;
    std::string unit_;
    Clock::time_point start_ = Clock::now();
    Clock::time_point lastDraw_{};
    bool drawn_ = false;
    std::size_t lastLength_ = 0;
};

// The bar itself, e.g. "[#####-----]  50 %  1.000 / 2.000 Coups" (no carriage return).
std::string progressLine(std::int64_t done, std::int64_t total, const std::string& unit);

// A whole number with German thousands separators: 4058755 -> "4.058.755".
std::string groupedNumber(std::int64_t v);

}  // namespace zandolor::cli
