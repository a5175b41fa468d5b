// The watch that turns a request from outside into the program's own close: a signal runs its
// action once, on the watch's thread, and never ends the process while the watch lives.
#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <csignal>
#include <future>

#include "platform/termination.h"

namespace {

// A watch whose action counts its runs and tells the test of the first.
struct Counted {
  std::atomic<int> runs{0};
  std::promise<void> first;
  std::function<void()> action() {
    return [this] {
      if (runs++ == 0) first.set_value();
    };
  }
};

sighandler_t disposition(int signal) {
  struct sigaction now {};
  sigaction(signal, nullptr, &now);
  return now.sa_handler;
}

class Request : public ::testing::TestWithParam<int> {};

TEST_P(Request, RunsTheActionOnceAndLeavesTheDispositionAsItWas) {
  const sighandler_t before = disposition(GetParam());
  Counted counted;
  {
    const platform::TerminationWatch watch(counted.action());
    std::raise(GetParam());
    counted.first.get_future().wait();
    // A second request while the program closes changes nothing.
    std::raise(GetParam());
  }
  EXPECT_EQ(counted.runs, 1);
  EXPECT_EQ(disposition(GetParam()), before);
}

INSTANTIATE_TEST_SUITE_P(Signals, Request, ::testing::Values(SIGTERM, SIGINT, SIGHUP));

TEST(TerminationWatch, WithoutARequestTheActionNeverRuns) {
  Counted counted;
  { const platform::TerminationWatch watch(counted.action()); }
  EXPECT_EQ(counted.runs, 0);
}

// A program started to ignore hang-ups (nohup) keeps ignoring them. The signal is delivered
// before raise returns, so a request it made would be read before the watch's end.
TEST(TerminationWatch, ASignalIgnoredAtTheStartStaysIgnored) {
  const sighandler_t before = signal(SIGHUP, SIG_IGN);
  Counted counted;
  {
    const platform::TerminationWatch watch(counted.action());
    std::raise(SIGHUP);
  }
  EXPECT_EQ(counted.runs, 0);
  EXPECT_EQ(disposition(SIGHUP), SIG_IGN);
  signal(SIGHUP, before);
}

}  // namespace
