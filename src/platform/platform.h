#pragma once

#include <filesystem>
#include <memory>

#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/ocr_engine.h"
#include "platform/quote_feed.h"
#include "platform/screen_capture.h"
#include "platform/shell.h"
#include "platform/window_system.h"

namespace platform {

// Everything the program needs of the world outside it, as one bundle: Windows and the brokers'
// clients, or the simulated desktop that stands in for them.
class Platform {
 public:
  virtual ~Platform() = default;
  virtual WindowSystem& windows() = 0;
  virtual Clipboard& clipboard() = 0;
  virtual Keyboard& keyboard() = 0;
  virtual Shell& shell() = 0;
  virtual ScreenCapture& capture() = 0;
  virtual OcrEngine& ocr() = 0;
  virtual QuoteFeed& quotes() = 0;
  virtual Clock& clock() = 0;
};

// The platform of this build for the program folder: Windows on Windows, otherwise the
// simulated desktop.
std::unique_ptr<Platform> make_platform(const std::filesystem::path& basepath);

}  // namespace platform
