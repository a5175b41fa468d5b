#pragma once

#include "platform/keyboard.h"
#include "platform/shell.h"

namespace platform::win32 {

// Global key events injected with SendInput; the foreground window receives them.
class Win32Keyboard : public Keyboard {
 public:
  bool key_down(int virtual_key) override;
  bool key_up(int virtual_key) override;
};

// SendKeys of the shell automation object, for the one text the program sends, "%": a tap of
// Alt, injected like the other key events (no COM object is needed for it).
class Win32Shell : public Shell {
 public:
  bool send_keys(const std::string& keys) override;
};

}  // namespace platform::win32
