#pragma once

namespace platform {

// Finding the clients' windows and controls and sending them messages.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;
};

}  // namespace platform
