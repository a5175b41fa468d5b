/*
 * Checks that a worker refuses a second start while its pass is held open on a shared future, and
 * takes one again once that pass has been joined.
 */
#include "form/one_pass_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace {

TEST(OnePassThread, StartsNothingWhileAPassRuns) {
  form::OnePassThread worker;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<int> passes{0};
  EXPECT_TRUE(worker.start([&] {
    released.wait();
    ++passes;
  }));
  EXPECT_TRUE(worker.running());
  EXPECT_FALSE(worker.start([&] { ++passes; }));
  // The release must come before join, because the pass waits on this promise and join waits on
  // the pass.
  release.set_value();
  worker.join();
  EXPECT_FALSE(worker.running());
  EXPECT_EQ(passes, 1);
  EXPECT_TRUE(worker.start([&] { ++passes; }));
  worker.join();
  EXPECT_EQ(passes, 2);
}

}  // namespace
