#pragma once

#include "platform/clock.h"

namespace platform {

// The machine's clock. With a speed above 1, time passes that many times faster: now() moves
// faster and sleep() returns sooner, for demos and tests of the simulated desktop.
class SystemClock : public Clock {
 public:
  explicit SystemClock(double speed = 1.0);
  double now() override;
  LocalTime local_time() override;
  void sleep(double seconds) override;

 private:
  double speed_;
  double start_wall_;
  double start_steady_;
};

}  // namespace platform
