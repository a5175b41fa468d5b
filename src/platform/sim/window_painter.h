#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/handle.h"
#include "platform/screen_capture.h"

namespace platform::sim {

// One line of text a simulated window draws, at (x, y) of its top-left corner in window
// coordinates (the frame included, as a window capture sees it), `pixel_height` pixels high,
// in the narrow face where `narrow`.
struct TextRun {
  int x = 0;
  int y = 0;
  std::string text;
  int pixel_height = 14;
  bool narrow = false;
};

// A rectangle a simulated window fills with one colour, in window coordinates; drawn before
// the text.
struct FilledRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::uint8_t blue = 0;
  std::uint8_t green = 0;
  std::uint8_t red = 0;
};

// What a simulated window shows, for screen captures of it.
class WindowPainter {
 public:
  virtual ~WindowPainter() = default;
  // The window's size and the text it draws; nothing when no such window exists.
  struct Picture {
    int width = 0;
    int height = 0;
    std::vector<TextRun> runs;
  };
  virtual std::optional<Picture> paint(Handle window) const = 0;
  // The areas the window fills with one colour, drawn before its text.
  virtual std::vector<FilledRect> fills(Handle /*window*/) const { return {}; }
  // Whether another window covers any of `rect` of the window (window coordinates) on the
  // screen: a capture of that rectangle fails.
  virtual bool covered(Handle /*window*/, const Rect& /*rect*/) const { return false; }
};

}  // namespace platform::sim
