#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/clipboard.h"
#include "platform/keyboard.h"
#include "platform/screen_capture.h"
#include "platform/window_system.h"

namespace contract {

// The test client, the same on every desktop: a top-level window with the title it is started
// with, holding in creation order
//   an edit box showing "1000" (it has the keyboard focus while the window is in front),
//   an empty edit box,
//   a button "Press" that counts its clicks into the label ("pressed 1", "pressed 2", ...),
//   a static label showing "准备",
//   a panel holding an edit box showing "inner",
//   a coloured area filled with kColour.
// Each child sits at its Layout rectangle in the window's client area.
struct Layout {
  static constexpr int width = 400;  // the top-level window's client area
  static constexpr int height = 240;
  static constexpr int edit_width = 120;
  static constexpr int edit_height = 24;
  static constexpr int colour_x = 200;  // the coloured area, in client coordinates
  static constexpr int colour_y = 120;
  static constexpr int colour_size = 60;
};
inline constexpr std::uint8_t kColourRed = 0x20;
inline constexpr std::uint8_t kColourGreen = 0x80;
inline constexpr std::uint8_t kColourBlue = 0xE0;
inline constexpr int kClientChildren = 7;

// A window of its own that the client lays over the coloured area, as another program's window
// or a popup of the client may lie over a list it shows.
enum class Cover {
  none,
  over,        // a shown top-level window over the whole area
  owned_over,  // the same, a popup the client's window owns
  touching,    // shown, its left edge on the area's right edge: no pixel of it
  hidden,      // over it, not shown
};

// One desktop under contract: the simulated one, or Windows' (under Wine in CI).
class Desk {
 public:
  virtual ~Desk() = default;
  virtual platform::WindowSystem& windows() = 0;
  virtual platform::Clipboard& clipboard() = 0;
  virtual platform::Keyboard& keyboard() = 0;
  virtual platform::ScreenCapture& capture() = 0;
  // Starts the test client and returns once its window can be found and has painted; its
  // top-level handle, 0 when it did not show up.
  virtual platform::Handle start_client(const std::string& title) = 0;
  // Ends the client: all its windows are gone on return.
  virtual void close_client() = 0;
  // Another program keeps the clipboard open until the call with false.
  virtual void hold_clipboard(bool hold) = 0;
  // Lays the cover over the coloured area as `how` says, in place of the one before; shown on
  // return.
  virtual void cover(Cover how) = 0;
  // The offset of the client area in the window's own coordinates (frame included).
  virtual int client_left() = 0;
  virtual int client_top() = 0;
};

// The desktop of this test program.
std::unique_ptr<Desk> make_desk();

}  // namespace contract
