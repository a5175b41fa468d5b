#pragma once

namespace platform {

// The text clipboard that the drivers paste from.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
};

}  // namespace platform
