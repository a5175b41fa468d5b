/*
 * Builds a capture by painting a window's filled rectangles and then its text runs into an image
 * whose pixel (0,0) is the rectangle's top-left corner in window coordinates.
 */
#include "platform/sim/sim_screen_capture.h"

#include <algorithm>

namespace platform::sim {

namespace {

// Fill and rect share the window's coordinates; the fill is shifted and clipped to the image. A
// fill at x 10, 20 wide, in a rect from 15 covers columns 0 to 14 of a wide enough image; one
// wholly outside leaves the loops empty.
void paint_fill(Image& image, const Rect& rect, const FilledRect& fill) {
  const int x1 = std::max(fill.x - rect.x1, 0);
  const int y1 = std::max(fill.y - rect.y1, 0);
  const int x2 = std::min(fill.x + fill.width - rect.x1, image.width);
  const int y2 = std::min(fill.y + fill.height - rect.y1, image.height);
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x < x2; ++x) {
      std::uint8_t* p = image.pixel(x, y);
      p[0] = fill.blue;
      p[1] = fill.green;
      p[2] = fill.red;
    }
  }
}

}  // namespace

SimScreenCapture::SimScreenCapture(const WindowPainter& painter)
    : painter_(painter), renderer_(TextRenderer::shared()) {}

std::optional<Image> SimScreenCapture::grab(Handle window, const Rect& rect) {
  // An empty rectangle, a covered one or a window without a picture gives no image.
  if (rect.width() <= 0 || rect.height() <= 0 || painter_.covered(window, rect))
    return std::nullopt;
  const auto picture = painter_.paint(window);
  if (!picture) return std::nullopt;
  Image image(rect.width(), rect.height());
  // Fills go first: drawing text darkens the pixels under it, while a fill overwrites them.
  for (const FilledRect& fill : painter_.fills(window)) paint_fill(image, rect, fill);
  for (const TextRun& run : picture->runs) renderer_.draw(image, rect.x1, rect.y1, run);
  // Text that runs past the window's edge is not part of it.
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const int wx = rect.x1 + x;
      const int wy = rect.y1 + y;
      if (wx < 0 || wy < 0 || wx >= picture->width || wy >= picture->height) {
        std::fill_n(image.pixel(x, y), 3, std::uint8_t{0xFF});
      }
    }
  }
  return image;
}

std::optional<Rect> SimScreenCapture::window_area(Handle window) {
  const auto picture = painter_.paint(window);
  if (!picture) return std::nullopt;
  return Rect{0, 0, picture->width, picture->height};
}

}  // namespace platform::sim
