#pragma once

#include <ctime>

namespace platform {

// The calendar date and time of the moment in the machine's time zone.
std::tm local_calendar(std::time_t moment);

}  // namespace platform
