#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/handle.h"

namespace platform {

// A rectangle in the coordinates of a whole window, frame included: (x1, y1) is the first pixel,
// x2 and y2 lie just outside.
struct Rect {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  int width() const { return x2 - x1; }
  int height() const { return y2 - y1; }
  bool operator==(const Rect&) const = default;
};

// Pixels of a capture: rows from top to bottom, three bytes a pixel in the order blue, green,
// red (the byte order of a 24-bit bitmap file).
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bgr;

  Image() = default;
  Image(int w, int h, std::uint8_t fill = 0xFF)
      : width(w), height(h), bgr(static_cast<std::size_t>(w) * h * 3, fill) {}
  std::uint8_t* pixel(int x, int y) { return &bgr[(static_cast<std::size_t>(y) * width + x) * 3]; }
  const std::uint8_t* pixel(int x, int y) const {
    return &bgr[(static_cast<std::size_t>(y) * width + x) * 3];
  }
};

// Copying a rectangle of a window as the window shows it.
class ScreenCapture {
 public:
  virtual ~ScreenCapture() = default;
  // The pixels of `rect` (width and height above 0) of the window. Parts of the rectangle
  // outside the window are white on the simulated desktop; on Windows they are what the
  // window's device context gives there. Nothing when the window cannot be drawn (it does not
  // exist), the rectangle has no area, or another window covers any of the rectangle on the
  // screen: a shown top-level window above the window's own top-level window, of any program
  // and the window's own popups included (the window's own child windows are part of it, and
  // a window that only touches the rectangle covers none of it). A covered rectangle would
  // show the cover's pixels, which no reading may take for the window's.
  virtual std::optional<Image> grab(Handle window, const Rect& rect) = 0;
  // The whole window in its own coordinates, {0, 0, width, height}, frame included: what a
  // grab can show of it. Nothing when the window does not exist.
  virtual std::optional<Rect> window_area(Handle window) = 0;
};

}  // namespace platform
