#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/handle.h"

namespace platform {

// The parameters of a window message, as wide as on 64-bit Windows.
using Message = std::uint32_t;
using WParam = std::uint64_t;
using LParam = std::int64_t;
using LResult = std::int64_t;

// The window messages and parameter values the drivers use, with their Windows values. Lower
// case so that they never meet the macros of the same names in <windows.h>.
inline constexpr Message wm_activate = 0x0006;
inline constexpr Message wm_gettext = 0x000D;
inline constexpr Message wm_gettextlength = 0x000E;
inline constexpr Message wm_keydown = 0x0100;
inline constexpr Message wm_keyup = 0x0101;
inline constexpr Message wm_lbuttondown = 0x0201;
inline constexpr Message wm_lbuttonup = 0x0202;
inline constexpr Message wm_lbuttondblclk = 0x0203;
inline constexpr Message wm_paste = 0x0302;
inline constexpr WParam wa_active = 1;
inline constexpr WParam mk_lbutton = 0x0001;

// A point in a window's client coordinates packed into one message parameter: x in the low
// word, y in the high word, as MAKELONG(x, y) does.
constexpr LParam make_long(int x, int y) {
  return static_cast<LParam>((static_cast<std::uint32_t>(y) & 0xFFFFu) << 16 |
                             (static_cast<std::uint32_t>(x) & 0xFFFFu));
}
constexpr int low_word(LParam value) { return static_cast<int>(value & 0xFFFF); }
constexpr int high_word(LParam value) { return static_cast<int>((value >> 16) & 0xFFFF); }

// A window's rectangle in screen coordinates, frame included.
struct WindowRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool operator==(const WindowRect&) const = default;
};

// Finding the clients' windows and controls and sending them messages. Every call may come
// from any thread. A window that is gone (or never was) answers nothing instead of failing
// loudly: callers test every result.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // The top-level window whose title is `title`, of any class, ASCII letters compared without
  // regard to case as Windows compares them; 0 when there is none, and for an empty title.
  virtual Handle find_window(const std::string& title) = 0;
  virtual Handle desktop_window() = 0;
  // Every descendant of `parent` (children and, depth first, theirs) in enumeration order;
  // empty for a window that does not exist, and for 0.
  virtual std::vector<Handle> child_windows(Handle parent) = 0;
  virtual std::optional<std::string> class_name(Handle window) = 0;
  // The window's title or caption.
  virtual std::optional<std::string> window_text(Handle window) = 0;
  virtual std::optional<WindowRect> window_rect(Handle window) = 0;
  // 0 when no window is in front.
  virtual Handle foreground_window() = 0;
  virtual bool set_foreground_window(Handle window) = 0;
  // Waits until the window has handled the message and gives its answer; nothing when it could
  // not be delivered or the window did not answer in time.
  virtual std::optional<LResult> send_message(Handle window, Message message, WParam wparam,
                                              LParam lparam) = 0;
  // Queues the message for the window; false when it could not be queued.
  virtual bool post_message(Handle window, Message message, WParam wparam, LParam lparam) = 0;
  // The text of another program's control, asked with WM_GETTEXTLENGTH and WM_GETTEXT; nothing
  // when the control could not be asked.
  virtual std::optional<std::string> control_text(Handle window) = 0;
};

}  // namespace platform
