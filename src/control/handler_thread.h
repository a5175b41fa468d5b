#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace control {

// The one thread the window's handlers run on, in click order, so the GUI thread never waits
// on a client, the network or the client-input lock: it only mirrors the models and forwards
// clicks. A handler's own signals (a combo it refills, a handler it calls) run at once on this
// thread, nested, exactly as they would on one thread. Before start() every action runs at once
// on the caller's thread, as during start-up.
class HandlerThread {
 public:
  HandlerThread() = default;
  HandlerThread(const HandlerThread&) = delete;
  HandlerThread& operator=(const HandlerThread&) = delete;
  ~HandlerThread() { stop(); }

  void start();
  // Runs the action on the handler thread behind every action posted before it; at once when
  // called on the handler thread itself or before start(); not at all after stop().
  void post(std::function<void()> action);
  // Waits until every action posted so far has run (at once on the handler thread itself).
  void drain();
  // The window is closing: what is still queued is dropped, the running action is waited for
  // and the thread ends. Later posts run nothing.
  void stop();

 private:
  void run();
  bool on_this_thread() const { return std::this_thread::get_id() == thread_.get_id(); }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> queue_;
  std::uint64_t posted_ = 0;
  std::uint64_t done_ = 0;
  bool started_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace control
