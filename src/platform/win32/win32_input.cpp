/*
 * Sends single key presses and releases to Windows as keyboard input. Both classes go through
 * inject, which makes one event per call and reports whether Windows accepted it.
 */
#include "platform/win32/win32_input.h"

#include <windows.h>

namespace platform::win32 {

namespace {

bool inject(int virtual_key, bool down) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = static_cast<WORD>(virtual_key);
  input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  // SendInput returns how many events it inserted, so 1 means this one went in.
  return SendInput(1, &input, sizeof(INPUT)) == 1;
}

}  // namespace

bool Win32Keyboard::key_down(int virtual_key) { return inject(virtual_key, true); }

bool Win32Keyboard::key_up(int virtual_key) { return inject(virtual_key, false); }

bool Win32Shell::send_keys(const std::string& keys) {
  if (keys != "%") return false;
  // The release is sent only after an accepted press.
  return inject(VK_MENU, true) && inject(VK_MENU, false);
}

}  // namespace platform::win32
