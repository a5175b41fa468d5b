/*
 * Runs one thread per kind; the map is touched under the mutex, but threads are waited for outside
 * it.
 */
#include "form/workers.h"

namespace form {

void Workers::start(const std::string& kind, std::function<void()> body) {
  join(kind);
  // Shared with the thread, which may outlive its slot when detached.
  auto done = std::make_shared<std::atomic<bool>>(false);
  std::thread thread([body = std::move(body), done] {
    body();
    *done = true;
  });
  std::lock_guard lock(mutex_);
  slots_[kind] = Slot{std::move(thread), done};
}

bool Workers::running(const std::string& kind) const {
  std::lock_guard lock(mutex_);
  const auto it = slots_.find(kind);
  return it != slots_.end() && it->second.thread.joinable() && !*it->second.done;
}

void Workers::join(const std::string& kind) {
  std::thread thread;
  {
    std::lock_guard lock(mutex_);
    const auto it = slots_.find(kind);
    if (it == slots_.end()) return;
    // Taken out of the map first, so the wait holds no lock that the body might need through
    // running().
    thread = std::move(it->second.thread);
    slots_.erase(it);
  }
  // A thread cannot join itself; it is detached below instead.
  if (thread.joinable() && thread.get_id() != std::this_thread::get_id()) thread.join();
  if (thread.joinable()) thread.detach();
}

void Workers::join_all() {
  for (;;) {
    std::string kind;
    {
      std::lock_guard lock(mutex_);
      if (slots_.empty()) return;
      kind = slots_.begin()->first;
    }
    join(kind);
  }
}

}  // namespace form
