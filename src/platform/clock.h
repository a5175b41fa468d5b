#pragma once

namespace platform {

struct LocalTime {
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// All waits, elapsed times and the local clock go through here, so the simulated world can run
// on a clock faster than real time.
class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since the epoch, as a wall clock.
  virtual double now() = 0;
  virtual LocalTime local_time() = 0;
  virtual void sleep(double seconds) = 0;
};

}  // namespace platform
