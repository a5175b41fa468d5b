#pragma once

#include <string>

namespace platform {

// The shell automation object's SendKeys, used for one tap of Alt ("%") right before a
// foreground switch, which Windows grants more readily after a key event.
class Shell {
 public:
  virtual ~Shell() = default;
  // False when the keys could not be sent.
  virtual bool send_keys(const std::string& keys) = 0;
};

}  // namespace platform
