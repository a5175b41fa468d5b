#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/http_quote_feed.h"
#include "platform/platform.h"
#include "platform/sim/clock_held_readings.h"
#include "platform/sim/huasheng_client.h"
#include "platform/sim/sim_account.h"
#include "platform/sim/sim_clipboard.h"
#include "platform/sim/sim_clock.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_keyboard.h"
#include "platform/sim/sim_market.h"
#include "platform/sim/sim_quote_server.h"
#include "platform/sim/sim_screen_capture.h"
#include "platform/sim/sim_shell.h"
#include "platform/sim/sim_trace.h"
#include "platform/sim/vizezaz_client.h"
#include "platform/sim/vizezaz_layout.h"

namespace platform::sim {

struct SimOptions {
  // How many times faster than real time the simulated world's clock runs when it runs.
  double clock_speed = 1.0;
  // The program folder whose data/ holds the size and point tables that give the simulated
  // A-share client its look for a resolution.
  std::filesystem::path program_folder;
  // An OCR program, found by name on the search path and run once per reading, to read the
  // captures with instead of the machine's OCR engine.
  std::optional<std::string> ocr_program = std::nullopt;
  // Tests let time pass only in the program's pauses, so their outcomes do not hang on the
  // machine's speed.
  ClockPace clock_pace = ClockPace::pauses;
};

// The simulated desktop: the stand-in for Windows and the brokers' clients on machines that
// have neither. Owns the window tree, clipboard, keyboard, shell and clock the program works
// through, screen captures of the windows, the market, the two simulated clients and their
// accounts, and a trace of every call.
class SimPlatform : public Platform {
 public:
  explicit SimPlatform(SimOptions options = {});
  ~SimPlatform() override;

  WindowSystem& windows() override { return desktop_; }
  Clipboard& clipboard() override { return clipboard_; }
  Keyboard& keyboard() override { return keyboard_; }
  Shell& shell() override { return shell_; }
  ScreenCapture& capture() override { return held_capture_; }
  OcrEngine& ocr() override { return held_ocr_; }
  QuoteFeed& quotes() override { return quotes_; }
  Clock& clock() override { return clock_; }

  Desktop& desktop() { return desktop_; }
  // What every window draws, for screen captures.
  const WindowPainter& painter() const { return desktop_; }
  Trace& trace() { return trace_; }
  SimClipboard& sim_clipboard() { return clipboard_; }
  SimShell& sim_shell() { return shell_; }
  // The prices the clients show.
  SimMarket& market() { return market_; }
  // The local server that answers the web quote feed from the market.
  SimQuoteServer& quote_server() { return quote_server_; }
  // The accounts behind the two clients; they outlive a client's restart.
  SimAccount& vizezaz_account() { return vizezaz_account_; }
  SimAccount& huasheng_account() { return huasheng_account_; }

  // Starts the A-share client with that many order panels (up to ten), looking as the shipped
  // tables of the resolution say; a client already running quits first. Throws
  // std::runtime_error when the tables cannot be read from the program folder.
  std::shared_ptr<VizezazClient> start_vizezaz(int panels, const std::string& resolution);
  std::shared_ptr<VizezazClient> start_vizezaz(int panels, const VizezazLayout& layout);
  // The running A-share client; nullptr when none runs.
  std::shared_ptr<VizezazClient> vizezaz() const;
  void stop_vizezaz();

  // Starts the HK/US client with that many trade panels, for "港股" or "美股".
  std::shared_ptr<HuashengClient> start_huasheng(int trade_panels,
                                                 const std::string& market = "港股");
  std::shared_ptr<HuashengClient> huasheng() const;
  void stop_huasheng();

 private:
  const SimOptions options_;
  Trace trace_;
  SimClock clock_;
  Desktop desktop_;
  SimClipboard clipboard_;
  SimKeyboard keyboard_;
  SimShell shell_;
  SimScreenCapture capture_;
  const std::unique_ptr<OcrEngine> program_ocr_;
  OcrEngine& ocr_;
  ClockHeldCapture held_capture_{capture_, clock_};
  ClockHeldOcr held_ocr_{ocr_, clock_};
  SimMarket market_;
  SimQuoteServer quote_server_{market_};
  // After the server, so its connection closes before the server stops.
  HttpQuoteFeed quotes_{quote_server_.base_url(), "https://finance.sina.com.cn"};
  SimAccount vizezaz_account_{false, clock_};
  SimAccount huasheng_account_{true, clock_};
  mutable std::mutex clients_mutex_;
  std::shared_ptr<VizezazClient> vizezaz_;
  std::shared_ptr<HuashengClient> huasheng_;
};

}  // namespace platform::sim
