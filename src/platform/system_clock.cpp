#include "platform/system_clock.h"

#include <chrono>
#include <ctime>
#include <thread>

#include "platform/local_calendar.h"

namespace platform {

namespace {
double seconds_of(std::chrono::duration<double> d) { return d.count(); }
}  // namespace

SystemClock::SystemClock(double speed)
    : speed_(speed > 0 ? speed : 1.0),
      start_wall_(seconds_of(std::chrono::system_clock::now().time_since_epoch())),
      start_steady_(seconds_of(std::chrono::steady_clock::now().time_since_epoch())) {}

double SystemClock::now() {
  const double steady = seconds_of(std::chrono::steady_clock::now().time_since_epoch());
  return start_wall_ + (steady - start_steady_) * speed_;
}

LocalTime SystemClock::local_time() {
  const std::tm tm = local_calendar(static_cast<std::time_t>(now()));
  return {tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void SystemClock::sleep(double seconds) {
  if (seconds <= 0) return;
  // Windows' sleeps count whole milliseconds and may end before the time asked: a pause ends
  // only once the steady clock has passed it, never sooner.
  const auto until = std::chrono::steady_clock::now() +
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                         std::chrono::duration<double>(seconds / speed_));
  while (std::chrono::steady_clock::now() < until) std::this_thread::sleep_until(until);
}

}  // namespace platform
