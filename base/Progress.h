#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>

namespace zandolor::base {

// Who watches long work from elsewhere than a terminal, e.g. a window with a progress bar and a
// button that stops the work.
class ProgressWatcher {
  public:
    virtual ~ProgressWatcher() = default;
    // From the thread that started the work, at most a few times a second.
    virtual void progressed(std::int64_t done, std::int64_t total, const std::string& unit) = 0;
    // Asked often, from that thread and from its workers at once.
    virtual bool stopRequested() const = 0;
};

// The work stopped because its watcher asked it to; nothing of it is kept.
class Cancelled : public std::runtime_error {
  public:
    Cancelled() : std::runtime_error("Die Arbeit wurde abgebrochen.") {}
};

// The progress of long work: a bar on standard error, drawn over one line with carriage
// returns, or the reports to a watcher. The bar is drawn only when enabled, and then only once
// the work has lasted a moment, and at most ten times a second; finish() clears the line again.
// A watcher hears of the progress at most four times a second, and nothing once it has asked
// to stop; it can stop the work: the work asks stopRequested() or throwIfStopped() between its
// pieces, its workers too.
class Progress {
  public:
    Progress(std::ostream& err, bool enabled, std::string unit);
    Progress(ProgressWatcher& watcher, std::string unit);
    ~Progress() { finish(); }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    bool enabled() const { return enabled_; }
    void update(std::int64_t done, std::int64_t total);
    void finish();

    bool stopRequested() const { return watcher_ != nullptr && watcher_->stopRequested(); }
    // Throws Cancelled once the watcher asked the work to stop.
    void throwIfStopped() const {
        if (stopRequested()) throw Cancelled();
    }

    // True when `err` is the process's standard error and that is a terminal.
    static bool wantedFor(const std::ostream& err);

  private:
    using Clock = std::chrono::steady_clock;
    void tellWatcher(std::int64_t done, std::int64_t total);

    std::ostream* err_ = nullptr;
    ProgressWatcher* watcher_ = nullptr;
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

}  // namespace zandolor::base
