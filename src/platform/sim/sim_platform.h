#pragma once

#include <memory>

#include "platform/platform.h"
#include "platform/system_clock.h"

namespace platform::sim {

struct SimOptions {
  // How many times faster than real time the simulated world's clock runs.
  double clock_speed = 1.0;
};

// The simulated desktop: the stand-in for Windows and the brokers' clients on machines that
// have neither.
class SimPlatform : public Platform {
 public:
  explicit SimPlatform(SimOptions options = {});
  ~SimPlatform() override;

  WindowSystem& windows() override { return windows_; }
  Clipboard& clipboard() override { return clipboard_; }
  Keyboard& keyboard() override { return keyboard_; }
  Shell& shell() override { return shell_; }
  ScreenCapture& capture() override { return capture_; }
  OcrEngine& ocr() override { return ocr_; }
  QuoteFeed& quotes() override { return quotes_; }
  Clock& clock() override { return clock_; }

 private:
  SystemClock clock_;
  WindowSystem windows_;
  Clipboard clipboard_;
  Keyboard keyboard_;
  Shell shell_;
  ScreenCapture capture_;
  OcrEngine ocr_;
  QuoteFeed quotes_;
};

}  // namespace platform::sim
