#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "form/form.h"
#include "platform/ocr_engine.h"
#include "platform/platform.h"
#include "platform/screen_capture.h"
#include "platform/sim/window_painter.h"
#include "platform/system_clock.h"
#include "support/program_folder.h"

namespace capture_test {

// Windows made of text runs, for captures through the real renderer.
class CellPainter : public platform::sim::WindowPainter {
 public:
  void set(platform::Handle window, Picture picture);
  // One text in a window of the given size.
  void show(platform::Handle window, int width, int height, platform::sim::TextRun run);
  std::optional<Picture> paint(platform::Handle window) const override;

 private:
  mutable std::mutex mutex_;
  std::map<platform::Handle, Picture> windows_;
};

// A capture whose pixels tell where they came from: blue and green hold the window's x and y
// (each modulo 256), red 7. Records every rectangle asked for.
class CoordinateCapture : public platform::ScreenCapture {
 public:
  std::optional<platform::Image> grab(platform::Handle window, const platform::Rect& rect) override;
  std::optional<platform::Rect> window_area(platform::Handle window) override;
  std::vector<platform::Rect> grabbed() const;
  bool fail = false;
  // Every window is this large.
  platform::Rect area{0, 0, 2000, 1000};

 private:
  mutable std::mutex mutex_;
  std::vector<platform::Rect> grabbed_;
};

// An OCR engine that answers from a script: the reading for a picture name, or a rule.
class ScriptedOcr : public platform::OcrEngine {
 public:
  struct Call {
    std::string picname;
    std::string config;
    bool file_present = false;
  };
  platform::OcrReading read(const std::filesystem::path& image, const std::string& config) override;

  // The reading of every capture whose picture name is `picname`.
  void answer(const std::string& picname, const std::string& text);
  // The reading of captures without an answer of their own.
  std::string otherwise;
  std::string failure;
  // Called before answering, with the picture name (for holding one reading back).
  std::function<void(const std::string&)> before_answer;
  std::vector<Call> calls() const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::string> answers_;
  std::vector<Call> calls_;
};

// A platform of a capture and an OCR engine of the test's choice; the readings use nothing
// else of it, and asking for anything else is a fault of the test.
class CapturePlatform : public platform::Platform {
 public:
  CapturePlatform(std::unique_ptr<platform::ScreenCapture> capture,
                  std::unique_ptr<platform::OcrEngine> ocr);
  platform::WindowSystem& windows() override { throw unused("windows"); }
  platform::Clipboard& clipboard() override { throw unused("clipboard"); }
  platform::Keyboard& keyboard() override { throw unused("keyboard"); }
  platform::Shell& shell() override { throw unused("shell"); }
  platform::ScreenCapture& capture() override { return *capture_; }
  platform::OcrEngine& ocr() override { return *ocr_; }
  platform::QuoteFeed& quotes() override { throw unused("quotes"); }
  platform::Clock& clock() override { return clock_; }

 private:
  static std::logic_error unused(const std::string& what) {
    return std::logic_error("capture tests use no " + what);
  }
  platform::SystemClock clock_;
  std::unique_ptr<platform::ScreenCapture> capture_;
  std::unique_ptr<platform::OcrEngine> ocr_;
};

// A bare form on that platform, in a fresh program folder of its own.
class CaptureForm : public form::Form {
 public:
  CaptureForm(std::unique_ptr<platform::ScreenCapture> capture,
              std::unique_ptr<platform::OcrEngine> ocr);
  ~CaptureForm() override;
  void quanshang_Changed() override {}
  void chuangkou_Changed() override {}
  void xitong_combox_Changed() override {}

  std::vector<std::string> log_lines() const { return ui.messbox.lines(); }
  // The files in picture/, sorted.
  std::vector<std::string> pictures() const;

 private:
  struct Owner {
    std::unique_ptr<testing_support::ProgramFolder> folder;
    std::unique_ptr<CapturePlatform> platform;
  };
  CaptureForm(Owner owner);
  std::unique_ptr<testing_support::ProgramFolder> folder_;
  std::unique_ptr<CapturePlatform> platform_;
};

// A test on a form whose captures come from a CoordinateCapture and whose readings are scripted;
// both stay reachable for the test to set up and inspect.
struct CaptureFormTest : ::testing::Test {
  CoordinateCapture* capture = new CoordinateCapture;
  ScriptedOcr* ocr = new ScriptedOcr;
  CaptureForm form{std::unique_ptr<platform::ScreenCapture>(capture),
                   std::unique_ptr<platform::OcrEngine>(ocr)};
};

// The picture name in the name of a private capture file ("abc~12-3.tmp" -> "abc").
std::string picname_of(const std::filesystem::path& image);

// The pixels of a 24-bit bitmap file as written by the capture.
platform::Image read_bmp(const std::string& bytes);

}  // namespace capture_test
