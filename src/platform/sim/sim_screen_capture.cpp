#include "platform/sim/sim_screen_capture.h"

#include <algorithm>

namespace platform::sim {

SimScreenCapture::SimScreenCapture(const WindowPainter& painter)
    : painter_(painter), renderer_(TextRenderer::shared()) {}

std::optional<Image> SimScreenCapture::grab(Handle window, const Rect& rect) {
  if (rect.width() <= 0 || rect.height() <= 0) return std::nullopt;
  const auto picture = painter_.paint(window);
  if (!picture) return std::nullopt;
  Image image(rect.width(), rect.height());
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
