#pragma once

#include "platform/sim/sim_trace.h"
#include "platform/system_clock.h"

namespace platform::sim {

// The machine's clock, optionally faster than real time, with every pause recorded in the
// trace so tests can compare a driver's pauses with its sequence.
class SimClock : public Clock {
 public:
  SimClock(double speed, Trace& trace) : clock_(speed), trace_(trace) {}
  double now() override { return clock_.now(); }
  LocalTime local_time() override { return clock_.local_time(); }
  void sleep(double seconds) override;

 private:
  SystemClock clock_;
  Trace& trace_;
};

}  // namespace platform::sim
