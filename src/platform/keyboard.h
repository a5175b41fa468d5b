#pragma once

namespace platform {

// Virtual key codes, with their Windows values.
inline constexpr int vk_back = 0x08;
inline constexpr int vk_return = 0x0D;
inline constexpr int vk_control = 0x11;
inline constexpr int vk_v = 0x56;  // the key of the character "v"
// The first client's order keys, sent to its quantity boxes.
inline constexpr int vk_buy = 66;   // "B"
inline constexpr int vk_sell = 83;  // "S"

// Global key events, injected into the desktop's input: the window that has the keyboard
// focus receives them, whichever it is.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // False when the event could not be injected.
  virtual bool key_down(int virtual_key) = 0;
  virtual bool key_up(int virtual_key) = 0;
};

}  // namespace platform
