/*
 * Passes key presses and releases to the desktop, which records and delivers them, and reports
 * success.
 */
#include "platform/sim/sim_keyboard.h"

namespace platform::sim {

bool SimKeyboard::key_down(int virtual_key) {
  desktop_.key_event(virtual_key, true);
  return true;
}

bool SimKeyboard::key_up(int virtual_key) {
  desktop_.key_event(virtual_key, false);
  return true;
}

}  // namespace platform::sim
