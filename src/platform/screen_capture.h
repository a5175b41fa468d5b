#pragma once

namespace platform {

// Capturing a rectangle of a window to an image file.
class ScreenCapture {
 public:
  virtual ~ScreenCapture() = default;
};

}  // namespace platform
