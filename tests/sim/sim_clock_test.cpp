// The simulated clock of the tests: time passes only in pauses, never during a reading, and a
// pause ends at its own end however late its thread runs again.
#include "platform/sim/sim_clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>
#include <vector>

namespace {

using platform::sim::ClockPace;
using platform::sim::SimClock;
using platform::sim::Trace;

// Real time the clock would turn into many simulated seconds if it ran outside pauses.
void let_real_time_pass() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }

class SimClockTest : public ::testing::Test {
 protected:
  // Waits until a pause has begun on another thread.
  void await_pauses(std::size_t count) {
    while (trace.calls().size() < count) std::this_thread::yield();
  }

  Trace trace;
  SimClock clock{1000.0, ClockPace::pauses, trace};
};

TEST_F(SimClockTest, TimePassesOnlyInPausesAndAPauseEndsAtItsEnd) {
  const double start = clock.now();
  let_real_time_pass();
  EXPECT_EQ(clock.now(), start);
  clock.sleep(2.5);
  EXPECT_EQ(clock.now(), start + 2.5);
  clock.sleep(0.0);
  clock.sleep(-1.0);
  clock.sleep(std::nan(""));
  EXPECT_EQ(clock.now(), start + 2.5);
}

TEST_F(SimClockTest, AReadingHoldsTheClockWhileOthersPause) {
  const double start = clock.now();
  std::atomic<bool> woke = false;
  std::optional<SimClock::Hold> reading(std::in_place, clock);
  std::thread pausing([&] {
    clock.sleep(0.5);
    woke = true;
  });
  await_pauses(1);
  let_real_time_pass();
  EXPECT_EQ(clock.now(), start);
  EXPECT_FALSE(woke);
  reading.reset();
  pausing.join();
  EXPECT_EQ(clock.now(), start + 0.5);
}

// Two readings at once: the clock runs again only once both have ended.
TEST_F(SimClockTest, OverlappingReadingsHoldTheClockUntilTheLastEnds) {
  const double start = clock.now();
  std::optional<SimClock::Hold> first(std::in_place, clock);
  std::optional<SimClock::Hold> second(std::in_place, clock);
  std::thread pausing([&] { clock.sleep(0.5); });
  await_pauses(1);
  first.reset();
  let_real_time_pass();
  EXPECT_EQ(clock.now(), start);
  second.reset();
  pausing.join();
  EXPECT_EQ(clock.now(), start + 0.5);
}

// A short pause beside a long one, both begun at the same time: each ends at its own end, the
// long one's thread finding the time there. (Once a pause has returned, the other may move the
// time on before its thread looks: what the short one's thread sees tells nothing more.)
TEST_F(SimClockTest, PausesOfSeveralThreadsEndInTheOrderOfTheirEnds) {
  const double start = clock.now();
  std::atomic<double> short_woke = 0.0;
  std::atomic<double> long_woke = 0.0;
  std::optional<SimClock::Hold> starting(std::in_place, clock);
  std::thread long_pause([&] {
    clock.sleep(3.0);
    long_woke = clock.now();
  });
  std::thread short_pause([&] {
    clock.sleep(1.0);
    short_woke = clock.now();
  });
  await_pauses(2);
  starting.reset();
  short_pause.join();
  long_pause.join();
  EXPECT_GE(short_woke, start + 1.0);
  EXPECT_EQ(long_woke, start + 3.0);
  EXPECT_EQ(clock.now(), start + 3.0);
}

// Threads begin pauses of 1 to 1.75 s while a reading holds the clock, and the clock runs the
// moment the last is seen in the trace: each pause counts from the hold, so the time stops at the
// longest end. A pause not yet counted when the time moved would begin at the end of a shorter
// one (at this speed the clock gets there within a microsecond), 1 s late, and end past it.
// Many rounds, as a thread is late only now and then.
TEST(SimClockPausesSeen, CountFromWhenTheyBeganHoweverLateTheirThreadRuns) {
  const std::vector<double> lengths = {1.0, 1.25, 1.5, 1.75};
  constexpr int kRounds = 400;
  for (int round = 0; round < kRounds; ++round) {
    Trace trace;
    SimClock clock(1e9, ClockPace::pauses, trace);
    const double start = clock.now();
    std::optional<SimClock::Hold> starting(std::in_place, clock);
    std::vector<std::thread> pausing;
    for (const double length : lengths) pausing.emplace_back([&, length] { clock.sleep(length); });
    while (trace.calls().size() < lengths.size()) std::this_thread::yield();
    starting.reset();
    for (auto& thread : pausing) thread.join();
    ASSERT_EQ(clock.now(), start + lengths.back()) << "round " << round;
  }
}

TEST(SimClockAtRealTime, RunsWithTheMachinesClock) {
  Trace trace;
  SimClock clock(1000.0, ClockPace::real_time, trace);
  const double start = clock.now();
  while (clock.now() - start < 1.0) let_real_time_pass();
  SUCCEED();
}

}  // namespace
