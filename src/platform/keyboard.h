#pragma once

namespace platform {

// Global key events, received by the foreground window.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
};

}  // namespace platform
