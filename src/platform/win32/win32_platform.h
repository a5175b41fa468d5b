#pragma once

#include "platform/http_quote_feed.h"
#include "platform/ocr_choice.h"
#include "platform/platform.h"
#include "platform/system_clock.h"
#include "platform/win32/win32_clipboard.h"
#include "platform/win32/win32_input.h"
#include "platform/win32/win32_screen_capture.h"
#include "platform/win32/win32_window_system.h"

namespace platform::win32 {

// The address of the web quote service: the public real-time service, or the one
// ZOLVANE_QUOTE_SERVICE names ("http://127.0.0.1:8080", no path), such as a local server that
// answers in its format.
std::string quote_service_address();

// The real Windows desktop and the brokers' clients on it.
class Win32Platform : public Platform {
 public:
  WindowSystem& windows() override { return windows_; }
  Clipboard& clipboard() override { return clipboard_; }
  Keyboard& keyboard() override { return keyboard_; }
  Shell& shell() override { return shell_; }
  ScreenCapture& capture() override { return capture_; }
  OcrEngine& ocr() override { return ocr_; }
  QuoteFeed& quotes() override { return quotes_; }
  Clock& clock() override { return clock_; }

 private:
  Win32WindowSystem windows_;
  Win32Clipboard clipboard_;
  Win32Keyboard keyboard_;
  Win32Shell shell_;
  Win32ScreenCapture capture_;
  // Chosen as the platform starts.
  OcrEngine& ocr_ = machine_ocr();
  // The service answers only requests that name its site.
  HttpQuoteFeed quotes_{quote_service_address(), "https://finance.sina.com.cn"};
  SystemClock clock_;
};

}  // namespace platform::win32
