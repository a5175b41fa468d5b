#pragma once

#include <cstdint>
#include <string>

namespace driver_fuzz {

// A random script for the headless driver, the same for the same seed: `commands` lines of
// set/select/check/click over every widget of the window with hostile texts, waits, prints,
// grid operations and readings, now and then starting or closing the simulated clients and
// making the market fail, answer empty or stall. Every line is a command the driver knows.
std::string random_script(std::uint64_t seed, int commands);

}  // namespace driver_fuzz
