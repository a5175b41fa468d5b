#pragma once

#include <mutex>
#include <utility>

namespace form {

// A value shared between the GUI thread and the workers: every read is a whole snapshot and
// every write replaces the whole value, so no reader sees half of an update.
template <typename T>
class Guarded {
 public:
  Guarded() = default;
  Guarded(T value) : value_(std::move(value)) {}  // NOLINT: implicit, like the plain value

  T get() const {
    std::lock_guard lock(mutex_);
    return value_;
  }
  void set(T value) {
    std::lock_guard lock(mutex_);
    value_ = std::move(value);
  }
  Guarded& operator=(T value) {
    set(std::move(value));
    return *this;
  }
  // Read-modify-write under the lock: f(T&) returns what update returns.
  template <typename F>
  auto update(F&& f) {
    std::lock_guard lock(mutex_);
    return f(value_);
  }

 private:
  mutable std::mutex mutex_;
  T value_{};
};

}  // namespace form
