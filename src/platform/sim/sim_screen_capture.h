#pragma once

#include "platform/screen_capture.h"
#include "platform/sim/text_renderer.h"
#include "platform/sim/window_painter.h"

namespace platform::sim {

// Screen captures of the simulated desktop: the window's text runs drawn black on white with a
// real font, as the window shows them at the moment of the capture.
class SimScreenCapture : public ScreenCapture {
 public:
  // Throws std::runtime_error when no font is installed.
  explicit SimScreenCapture(const WindowPainter& painter);

  std::optional<Image> grab(Handle window, const Rect& rect) override;
  std::optional<Rect> window_area(Handle window) override;

 private:
  const WindowPainter& painter_;
  const TextRenderer& renderer_;
};

}  // namespace platform::sim
