#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>

#include "platform/sim/sim_trace.h"
#include "platform/system_clock.h"

namespace platform::sim {

// How the simulated world's time passes.
enum class ClockPace {
  // Only while the program pauses on the clock, never while a screen reading runs, and never
  // past the end of a pause that has not ended yet: what the program does between its pauses
  // takes no simulated time. A test's outcome then depends on the pauses and delays it sets,
  // not on how fast the machine runs the program or the OCR engine.
  pauses,
  // As the machine's clock runs, whatever the program does: for the program shown to a user.
  real_time,
};

// The simulated world's clock, optionally faster than real time, with every pause recorded in
// the trace so tests can compare a driver's pauses with its sequence. A pause is in the trace
// only once the clock counts it: a test that waits for it there may let the time run at once.
class SimClock : public Clock {
 public:
  SimClock(double speed, ClockPace pace, Trace& trace);
  double now() override;
  LocalTime local_time() override;
  void sleep(double seconds) override;

  // Keeps the clock still while it lives (at the pace of pauses): a reading costs no time.
  // Holds of several threads at once keep it still until the last has ended. A thread that
  // holds the clock must not pause on it: the pause would wait for its own hold.
  class Hold {
   public:
    explicit Hold(SimClock& clock);
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    SimClock& clock_;
  };

 private:
  using Steady = std::chrono::steady_clock;

  // Brings the simulated time up to the present; call with mutex_ held.
  void catch_up_locked();

  const ClockPace pace_;
  const double speed_;
  Trace& trace_;
  SystemClock machine_;
  const double start_wall_;

  std::mutex mutex_;
  std::condition_variable changed_;
  double elapsed_ = 0.0;  // simulated seconds since the start
  Steady::time_point caught_up_;
  int holds_ = 0;
  // Where each running pause ends, in simulated seconds since the start.
  std::multiset<double> pause_ends_;
};

}  // namespace platform::sim
