/*
 * Checks two kinds of run state: threads that hand back an optional result once joined, and the
 * shared pending-order slot, which is released only under the number that its latest publish
 * returned.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "form/mythread.h"
#include "form/tick.h"

namespace {

TEST(Mythread, ResultsInCreationOrderAndNoneForAFailure) {
  // Each result is read from its own object, so slow still gives 1 although it sleeps 30 ms while
  // the others run.
  form::mythread<int> slow, failing, fast, never_started;
  slow.target(
      [](int x) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        return x;
      },
      1);
  failing.target([]() -> int { throw std::runtime_error("unreadable"); });
  fast.target([] { return 3; });
  slow.start();
  failing.start();
  fast.start();
  slow.join();
  failing.join();
  fast.join();
  EXPECT_EQ(slow.get_result(), 1);
  EXPECT_FALSE(failing.get_result().has_value());
  EXPECT_EQ(fast.get_result(), 3);
  EXPECT_FALSE(never_started.get_result().has_value());
}

TEST(PendingOrder, ClearingAfterACheckLeavesANewerRecord) {
  form::Tick::reset();
  const auto first = form::Tick::zongorder.publish({0, "600000", 10.0, 100, 1000.0, "B", 1.0, 0});
  const auto second = form::Tick::zongorder.publish({0, "600000", 9.9, 100, 990.0, "B", 2.0, 0});
  EXPECT_NE(first, second);
  // The second publish replaced the first record, so the older number must free nothing; otherwise
  // a finished check of the 10.0 order would drop the 9.9 order still pending.
  EXPECT_FALSE(form::Tick::zongorder.release_gone(first));
  ASSERT_TRUE(form::Tick::zongorder.snapshot().has_value());
  EXPECT_EQ(form::Tick::zongorder.snapshot()->price, 9.9);
  EXPECT_TRUE(form::Tick::zongorder.release_gone(second));
  EXPECT_TRUE(form::Tick::zongorder.empty());
}

}  // namespace
