#pragma once

#include <cstdint>

namespace platform {

// A window handle as an integer; 0 means "not found". Each user states its own validity test
// on the value (most often: greater than 10000).
using Handle = std::int64_t;

}  // namespace platform
