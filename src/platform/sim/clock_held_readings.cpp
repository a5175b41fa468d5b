/*
 * Wraps a capture or OCR call in a clock hold. The hold is a local object, so it outlives the
 * wrapped call, even one that throws.
 */
#include "platform/sim/clock_held_readings.h"

namespace platform::sim {

std::optional<Image> ClockHeldCapture::grab(Handle window, const Rect& rect) {
  const SimClock::Hold hold(clock_);
  return capture_.grab(window, rect);
}

std::optional<Rect> ClockHeldCapture::window_area(Handle window) {
  return capture_.window_area(window);
}

OcrReading ClockHeldOcr::read(const std::filesystem::path& image, const std::string& config) {
  const SimClock::Hold hold(clock_);
  return engine_.read(image, config);
}

}  // namespace platform::sim
