#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace testing_support {

// Opens once both threads have come. A mutex and a condition variable rather than std::latch,
// whose wait in the Windows build's standard library (GCC 12, no futex) can miss the wake-up
// and hang.
class StartGate {
 public:
  void arrive_and_wait() {
    std::unique_lock lock(mutex_);
    if (++arrived_ == 2) {
      opened_.notify_all();
      return;
    }
    opened_.wait(lock, [&] { return arrived_ == 2; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable opened_;
  int arrived_ = 0;
};

// Runs the two bodies on two threads that start together, and waits for both.
template <typename A, typename B>
void together(A a, B b) {
  StartGate start;
  std::thread first([&] {
    start.arrive_and_wait();
    a();
  });
  std::thread second([&] {
    start.arrive_and_wait();
    b();
  });
  first.join();
  second.join();
}

}  // namespace testing_support
