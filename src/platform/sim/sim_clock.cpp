#include "platform/sim/sim_clock.h"

#include <algorithm>
#include <ctime>

#include "platform/local_calendar.h"

namespace platform::sim {

SimClock::SimClock(double speed, ClockPace pace, Trace& trace)
    : pace_(pace),
      speed_(speed > 0 ? speed : 1.0),
      trace_(trace),
      machine_(speed_),
      start_wall_(machine_.now()),
      caught_up_(Steady::now()) {}

void SimClock::catch_up_locked() {
  const auto present = Steady::now();
  if (holds_ == 0 && !pause_ends_.empty()) {
    const double passed = std::chrono::duration<double>(present - caught_up_).count() * speed_;
    // A pause whose thread has not woken yet keeps the time at its end, so the thread finds the
    // world as it was when its pause ended however late the machine lets it run.
    elapsed_ = std::min(elapsed_ + passed, *pause_ends_.begin());
  }
  caught_up_ = present;
}

double SimClock::now() {
  if (pace_ == ClockPace::real_time) return machine_.now();
  std::lock_guard lock(mutex_);
  catch_up_locked();
  return start_wall_ + elapsed_;
}

LocalTime SimClock::local_time() {
  const std::tm tm = local_calendar(static_cast<std::time_t>(now()));
  return {tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void SimClock::sleep(double seconds) {
  if (pace_ == ClockPace::real_time) {
    trace_.record(Call::sleep(seconds));
    return machine_.sleep(seconds);
  }
  // No length (none, negative, not a number) is a pause that has ended as it begins.
  const double length = seconds > 0 ? seconds : 0.0;
  std::unique_lock lock(mutex_);
  catch_up_locked();
  const double end = elapsed_ + length;
  const auto mine = pause_ends_.insert(end);
  // Recorded only once the pause is counted, under the lock: whoever sees it in the trace (a
  // test that waits for it, then lets the clock run) finds it counting from where it began,
  // however late the machine let this thread get here.
  trace_.record(Call::sleep(seconds));
  for (;;) {
    catch_up_locked();
    if (elapsed_ >= end) break;
    const double next_end = *pause_ends_.begin();
    if (holds_ > 0 || elapsed_ >= next_end) {
      // Held by a reading, or stopped at the end of another thread's pause until that thread
      // has woken: either tells when it is over.
      changed_.wait(lock);
    } else {
      changed_.wait_for(lock, std::chrono::duration<double>((next_end - elapsed_) / speed_));
    }
  }
  pause_ends_.erase(mine);
  changed_.notify_all();
}

SimClock::Hold::Hold(SimClock& clock) : clock_(clock) {
  std::lock_guard lock(clock_.mutex_);
  clock_.catch_up_locked();
  ++clock_.holds_;
}

SimClock::Hold::~Hold() {
  std::lock_guard lock(clock_.mutex_);
  clock_.catch_up_locked();
  --clock_.holds_;
  clock_.changed_.notify_all();
}

}  // namespace platform::sim
