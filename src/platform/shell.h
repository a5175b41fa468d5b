#pragma once

namespace platform {

// The shell automation object's SendKeys.
class Shell {
 public:
  virtual ~Shell() = default;
};

}  // namespace platform
