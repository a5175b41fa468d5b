#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "form/form.h"
#include "platform/ocr_engine.h"
#include "platform/platform.h"
#include "platform/quote_feed.h"
#include "platform/sim/sim_platform.h"
#include "support/program_folder.h"

namespace quotes_test {

// A clock under the test's hand. A pause moves it on at once, so a loop of passes runs as fast
// as its work allows while its clock still counts the pauses.
class ManualClock : public platform::Clock {
 public:
  double now() override;
  platform::LocalTime local_time() override;
  void sleep(double seconds) override;

  void advance(double seconds);
  void set_local_time(int hour, int minute);
  // Runs after every pause, on the pausing thread: a test's way into the middle of a pass.
  void on_sleep(std::function<void()> hook);

 private:
  std::mutex mutex_;
  std::function<void()> on_sleep_;
  double now_ = 1.7e9;
  platform::LocalTime local_{10, 0, 0};
};

// A quote feed answering from a script: a code without an answer is not known to it.
class ScriptedFeed : public platform::QuoteFeed {
 public:
  platform::QuoteAnswer query(const std::string& code) override;
  void answer(const std::string& code, platform::QuoteAnswer answer);
  void answer(const std::string& code, const platform::QuoteRecord& record);
  // The codes asked for, in order.
  std::vector<std::string> asked() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<std::string, platform::QuoteAnswer>> answers_;
  std::vector<std::string> asked_;
};

// An OCR engine answering from a script: the text of a picture name, else one text for all.
class ScriptedOcr : public platform::OcrEngine {
 public:
  platform::OcrReading read(const std::filesystem::path& image, const std::string&) override;
  void set(std::string text);
  void answer(const std::string& picname, std::string text);

 private:
  std::mutex mutex_;
  std::string text_;
  std::vector<std::pair<std::string, std::string>> answers_;
};

// The simulated desktop with the test's clock, quote feed and, where set, OCR engine.
class QuotesPlatform : public platform::Platform {
 public:
  explicit QuotesPlatform(platform::sim::SimPlatform& sim) : sim_(sim) {}
  platform::WindowSystem& windows() override { return sim_.windows(); }
  platform::Clipboard& clipboard() override { return sim_.clipboard(); }
  platform::Keyboard& keyboard() override { return sim_.keyboard(); }
  platform::Shell& shell() override { return sim_.shell(); }
  platform::ScreenCapture& capture() override { return sim_.capture(); }
  platform::OcrEngine& ocr() override { return ocr_ ? *ocr_ : sim_.ocr(); }
  platform::QuoteFeed& quotes() override { return *feed_; }
  platform::Clock& clock() override { return clock_; }

  ManualClock& manual_clock() { return clock_; }
  ScriptedFeed& scripted_feed() { return scripted_feed_; }
  void use_feed(platform::QuoteFeed& feed) { feed_ = &feed; }
  void use_ocr(platform::OcrEngine& ocr) { ocr_ = &ocr; }

 private:
  platform::sim::SimPlatform& sim_;
  ManualClock clock_;
  ScriptedFeed scripted_feed_;
  platform::QuoteFeed* feed_ = &scripted_feed_;
  platform::OcrEngine* ocr_ = nullptr;
};

// A bare form (widgets empty, nothing wired) in a program folder of its own, on that platform.
class QuotesForm : public form::Form {
 public:
  QuotesForm();
  ~QuotesForm() override;
  void quanshang_Changed() override {}
  void chuangkou_Changed() override {}
  void xitong_combox_Changed() override {}

  platform::sim::SimPlatform& sim() { return *owner_.sim; }
  ManualClock& clock() { return owner_.platform->manual_clock(); }
  ScriptedFeed& feed() { return owner_.platform->scripted_feed(); }
  void use_feed(platform::QuoteFeed& feed) { owner_.platform->use_feed(feed); }
  void use_ocr(platform::OcrEngine& ocr) { owner_.platform->use_ocr(ocr); }
  std::vector<std::string> log() const { return ui.messbox.lines(); }

 private:
  // Made before the base Form, which keeps a reference to the platform.
  struct Owner {
    std::unique_ptr<testing_support::ProgramFolder> folder;
    std::unique_ptr<platform::sim::SimPlatform> sim;
    std::unique_ptr<QuotesPlatform> platform;
  };
  static Owner make_owner();
  explicit QuotesForm(Owner owner);
  Owner owner_;
};

// Loads a code into a trade panel of the simulated HK/US client, as a user types it.
void load_code(platform::sim::SimPlatform& sim, platform::Handle trade_panel,
               const std::string& code);

// The HK/US client started with one trade panel for `market`, and `market` and `code` chosen
// with screen quotes (`paqu` unticked); gives the trade panel.
platform::Handle screen_quotes(QuotesForm& form, const std::string& market,
                               const std::string& code);

// The grid of the trading tests: strategy "买123_123卖,固定距离" with typed trigger distances of
// 1 % either way, three lots of 100, 200 and 300 with the grid position at their middle.
void typed_grid(form::Form& form);

// A form set for automatic trading of 600000 in window 3 on web quotes, on that grid around the
// base price 10.0.
void trade_600000(form::Form& form);

// The texts a field showed, in order, from whichever thread set them.
class ShownTexts {
 public:
  explicit ShownTexts(form::LineEdit& field);
  std::vector<std::string> get() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> texts_;
};

// A quote record with the prices that matter here; the rest as a service would fill them.
platform::QuoteRecord record(double close, double now, double ask1, double bid1,
                             double turnover = 1000, double volume = 10000);

}  // namespace quotes_test
