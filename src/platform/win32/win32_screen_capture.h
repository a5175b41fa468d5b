#pragma once

#include "platform/screen_capture.h"

namespace platform::win32 {

// Screen captures of real windows: the window's device context (frame included), else its
// top-level window's or the screen's at its place, copied with BitBlt into a bitmap, whose
// pixels are then taken as 24-bit rows; none where another top-level window covers the
// rectangle on the screen.
class Win32ScreenCapture : public ScreenCapture {
 public:
  std::optional<Image> grab(Handle window, const Rect& rect) override;
  std::optional<Rect> window_area(Handle window) override;
};

}  // namespace platform::win32
