#pragma once

#include <cstdint>

namespace platform {

// A window handle as an integer; 0 means "not found". Each user states its own validity test
// on the value, one of these floors: a handle is taken as valid above its floor, but the panel
// floor, from which on the price loop and the amount readers take a handle.
using Handle = std::int64_t;

inline constexpr Handle handle_floor_found = 0;
inline constexpr Handle handle_floor_panel = 5;
inline constexpr Handle handle_floor_control = 10000;
inline constexpr Handle handle_floor_dialog = 50000;

}  // namespace platform
