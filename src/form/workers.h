#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace form {

// The form's worker threads, one slot per kind of loop. Starting a kind first waits for the
// previous thread of that kind, so two loops of one kind never run together; closing the
// window joins them all.
class Workers {
 public:
  Workers() = default;
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;
  ~Workers() { join_all(); }

  void start(const std::string& kind, std::function<void()> body);
  // True while a thread of that kind has not returned yet.
  bool running(const std::string& kind) const;
  void join(const std::string& kind);
  void join_all();

 private:
  struct Slot {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  mutable std::mutex mutex_;
  std::map<std::string, Slot> slots_;
};

}  // namespace form
