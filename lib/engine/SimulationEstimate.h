#pragma once

#include <string>

#include "lib/engine/Simulation.h"

namespace zandolor::engine {

// How long a simulation would take, in seconds: a short sample (one session of at most 20,000
// spins on one thread) is timed and scaled to every session and spin, shared out to the threads
// that can run at once.
double estimatedSeconds(const SimulationOptions& options);

// A duration for a message, e.g. "etwa 2 h 5 min" or "etwa 3 Tage 4 h".
std::string durationText(double seconds);

}  // namespace zandolor::engine
