#pragma once

#include "platform/keyboard.h"
#include "platform/sim/sim_desktop.h"

namespace platform::sim {

// Global key events of the simulated desktop: they reach the foreground window.
class SimKeyboard : public Keyboard {
 public:
  explicit SimKeyboard(Desktop& desktop) : desktop_(desktop) {}
  bool key_down(int virtual_key) override;
  bool key_up(int virtual_key) override;

 private:
  Desktop& desktop_;
};

}  // namespace platform::sim
