/*
 * Queues actions for one worker thread; a mutex guards the queue, the flags and the two counters
 * that drain compares. The worker and drain wait on the same condition variable, hence notify_all.
 */
#include "control/handler_thread.h"

namespace control {

void HandlerThread::start() {
  std::lock_guard lock(mutex_);
  if (started_ || stopping_) return;
  started_ = true;
  thread_ = std::thread([this] { run(); });
}

void HandlerThread::post(std::function<void()> action) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    if (started_ && !on_this_thread()) {
      queue_.push_back(std::move(action));
      ++posted_;
      changed_.notify_all();
      return;
    }
  }
  action();
}

void HandlerThread::drain() {
  std::unique_lock lock(mutex_);
  if (on_this_thread()) return;
  // With 5 posted and 3 done it waits for two more; later posts don't prolong the wait.
  const std::uint64_t target = posted_;
  changed_.wait(lock, [&] { return done_ >= target || stopping_; });
}

void HandlerThread::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Dropped actions count as done, keeping done_ in step with posted_.
    done_ += queue_.size();
    queue_.clear();
    changed_.notify_all();
  }
  if (thread_.joinable() && !on_this_thread()) thread_.join();
}

void HandlerThread::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;
    std::function<void()> action = std::move(queue_.front());
    queue_.pop_front();
    // Unlocked so that the action may itself call post, drain or stop, which take the mutex.
    lock.unlock();
    action();
    lock.lock();
    ++done_;
    changed_.notify_all();
  }
}

}  // namespace control
