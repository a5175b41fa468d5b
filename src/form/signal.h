#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace form {

// A signal with direct-connection semantics: emit runs every connected slot on the emitting
// thread, in connection order. Widget models emit after releasing their own lock, so a slot
// may read or write the same widget.
template <typename... Args>
class Signal {
 public:
  using Slot = std::function<void(Args...)>;

  void connect(Slot slot) {
    std::lock_guard lock(mutex_);
    slots_.push_back(std::move(slot));
  }

  void emit(Args... args) const {
    std::vector<Slot> slots;
    {
      std::lock_guard lock(mutex_);
      slots = slots_;
    }
    for (const auto& slot : slots) slot(args...);
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Slot> slots_;
};

}  // namespace form
