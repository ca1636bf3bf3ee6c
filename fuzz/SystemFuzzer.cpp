// The system file reader on any bytes: it either returns a system or throws SystemFault, never
// anything else; a system it returns is written back in the canonical form, which reads back as
// the same system and is written again byte for byte; and the system plays the spins that the
// input's bytes give without a fault (the sanitizers watch the play's arithmetic).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lib/systems/SystemPlay.h"
#include "lib/systems/SystemReader.h"
#include "lib/systems/SystemWriter.h"

namespace {

using zandolor::systems::readSystem;
using zandolor::systems::System;
using zandolor::systems::SystemFault;
using zandolor::systems::writeSystem;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return -1;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    System s;
    try {
        s = readSystem(text);
    } catch (const SystemFault&) {
        return 0;
    }
    const std::string canonical = writeSystem(s);
    const System again = readSystem(canonical);
    if (!(again == s) || writeSystem(again) != canonical) __builtin_trap();
    std::vector<std::int32_t> spins;
    for (std::size_t i = 0; i < size && spins.size() < 200; ++i) spins.push_back(data[i] % 37);
    const auto figures = zandolor::systems::backtestSystem(s, spins);
    if (figures.finalHalves != figures.startHalves + figures.netHalves()) __builtin_trap();
    return 0;
}
