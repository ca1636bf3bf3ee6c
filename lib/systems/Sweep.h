#pragma once

// A sweep of one number of a system file: "rules[0].when.atLeast=5..30" plays the system once
// for each whole number from 5 to 30 in that place, "…=5..30:5" for 5, 10, …, 30. The path walks
// the file as written: keys joined by dots, a list's entry by its index from 0 in brackets
// ("rules[1].when.all[0].last", "stopLoss"). It names a number of the file, or a key not yet
// written in an object of the file (a rule's "chase"). Each variant is the file with that number
// set, read as a file is read, and named after the system and the value
// ("Rot nach Schwarz (rules[0].when.atLeast = 5)"). Refusals are SweepFault, in German.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Failure.h"
#include "lib/systems/System.h"

namespace zandolor::systems {

class SweepFault : public base::Failure {
  public:
    using base::Failure::Failure;
};

struct Sweep {
    std::string path;  // as given, "rules[0].when.atLeast"
    std::int64_t from = 0, to = 0, step = 1;

    std::size_t count() const;
};

// At most this many variants, and values within ±MaxSweepValue.
inline constexpr std::size_t MaxVariants = 1000;
inline constexpr std::int64_t MaxSweepValue = 1'000'000'000'000'000;

// "PATH=A..B" or "PATH=A..B:STEP" (A <= B, STEP >= 1, at most MaxVariants values). Throws
// SweepFault for a path that is not of the form above or a range that is not.
Sweep parseSweep(std::string_view text);

// The variants of the system file `fileText` (a system the reader accepts), in the order of the
// values. Throws SweepFault when the path names no number of the file, or when the reader refuses
// a variant (its message, with the value).
std::vector<System> sweepVariants(std::string_view fileText, const Sweep& sweep);

}  // namespace zandolor::systems
