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
  // The public real-time quote service; it answers only requests that name its site.
  HttpQuoteFeed quotes_{"http://hq.sinajs.cn", "https://finance.sina.com.cn"};
  SystemClock clock_;
};

}  // namespace platform::win32
