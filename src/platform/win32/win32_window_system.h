#pragma once

#include "platform/window_system.h"

namespace platform::win32 {

// Windows' own windows. Messages to other programs are sent with a time limit, so that a hung
// client fails the call instead of blocking the program.
class Win32WindowSystem : public WindowSystem {
 public:
  Handle find_window(const std::string& title) override;
  Handle desktop_window() override;
  std::vector<Handle> child_windows(Handle parent) override;
  std::optional<std::string> class_name(Handle window) override;
  std::optional<std::string> window_text(Handle window) override;
  std::optional<WindowRect> window_rect(Handle window) override;
  Handle foreground_window() override;
  bool set_foreground_window(Handle window) override;
  std::optional<LResult> send_message(Handle window, Message message, WParam wparam,
                                      LParam lparam) override;
  bool post_message(Handle window, Message message, WParam wparam, LParam lparam) override;
  std::optional<std::string> control_text(Handle window) override;
};

}  // namespace platform::win32
