#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace form {

// A worker that runs one pass on a thread of its own and is not awaited by its starter; a
// start while the previous pass still runs starts nothing. The owner joins it when the window
// closes.
class OnePassThread {
 public:
  OnePassThread() = default;
  OnePassThread(const OnePassThread&) = delete;
  OnePassThread& operator=(const OnePassThread&) = delete;
  ~OnePassThread() { join(); }

  // Starts `pass` on a new thread; false, and nothing started, while a pass still runs. The
  // pass must not throw.
  bool start(std::function<void()> pass) {
    std::lock_guard lock(mutex_);
    if (running_ && *running_) return false;
    if (thread_.joinable()) thread_.join();
    running_ = std::make_shared<std::atomic<bool>>(true);
    thread_ = std::thread([pass = std::move(pass), running = running_] {
      pass();
      *running = false;
    });
    return true;
  }

  bool running() const {
    std::lock_guard lock(mutex_);
    return running_ && *running_;
  }

  void join() {
    std::lock_guard lock(mutex_);
    if (thread_.joinable()) thread_.join();
  }

 private:
  mutable std::mutex mutex_;
  std::thread thread_;
  std::shared_ptr<std::atomic<bool>> running_;
};

}  // namespace form
