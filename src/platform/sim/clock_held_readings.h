#pragma once

#include "platform/ocr_engine.h"
#include "platform/screen_capture.h"
#include "platform/sim/sim_clock.h"

namespace platform::sim {

// A screen capture that keeps the simulated clock still while it draws: the reading it starts
// costs no simulated time, however long the machine takes over it.
class ClockHeldCapture : public ScreenCapture {
 public:
  ClockHeldCapture(ScreenCapture& capture, SimClock& clock) : capture_(capture), clock_(clock) {}
  std::optional<Image> grab(Handle window, const Rect& rect) override;
  std::optional<Rect> window_area(Handle window) override;

 private:
  ScreenCapture& capture_;
  SimClock& clock_;
};

// An OCR engine that keeps the simulated clock still while it reads.
class ClockHeldOcr : public OcrEngine {
 public:
  ClockHeldOcr(OcrEngine& engine, SimClock& clock) : engine_(engine), clock_(clock) {}
  OcrReading read(const std::filesystem::path& image, const std::string& config) override;

 private:
  OcrEngine& engine_;
  SimClock& clock_;
};

}  // namespace platform::sim
