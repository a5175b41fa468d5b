// The Tesseract library in process against the program run once per reading: the same reading
// of every capture the OCR tests read, and clear failures for settings it cannot apply.
#include "ocr_engines.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <thread>

#include "base/text.h"
#include "capture/jietu_data2.h"
#include "capture_fixture.h"
#include "platform/sim/sim_screen_capture.h"
#include "platform/sim/text_renderer.h"
#include "platform/tesseract_library.h"
#include "shown_texts.h"

namespace capture_test {
namespace {

using platform::sim::TextRenderer;

// A picture, the rectangle of it that is captured and the settings string it is read with.
struct Capture {
  std::string what;
  CellPainter::Picture picture;
  capture::Rectangle rect;
  std::string config;
};

// Every capture of the OCR tests: each shown text in its cell, the price in the HK/US trade
// panel, a code cut by the cell's edge and an empty cell.
std::vector<Capture> every_capture() {
  std::vector<Capture> captures;
  for (const ShownText& c : shown_texts()) {
    captures.push_back(
        {c.text + " in " + std::to_string(c.width) + "x" + std::to_string(c.height),
         {c.width, c.height, {TextRenderer::shared().fit({0, 0, c.width, c.height}, c.text)}},
         {0, 0, c.width, c.height},
         c.config});
  }
  captures.push_back({"the trade panel's price",
                      {300, 200, {TextRenderer::shared().fit({185, 32, 244, 58}, "385.20")}},
                      {185, 32, 244, 58},
                      kPrice});
  captures.push_back(
      {"a code cut by the edge", {400, 300, {{-6, 56, "00700", 12}}}, {2, 54, 44, 75}, kHkCode});
  captures.push_back({"an empty cell", {400, 300, {}}, {2, 54, 44, 75}, kCodeCell});
  return captures;
}

// Runs body(0) ... body(n - 1), twelve at a time, as the locators run their readings.
void in_parallel(std::size_t n, const std::function<void(std::size_t)>& body) {
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < n; ++i) {
    threads.emplace_back(body, i);
    if (threads.size() == 12 || i + 1 == n) {
      for (auto& t : threads) t.join();
      threads.clear();
    }
  }
}

struct OcrEnginesTest : ::testing::Test {
  std::unique_ptr<platform::OcrEngine> library = ocr_engine("library");
  // Where this build checks the program's readings; else nullptr.
  std::unique_ptr<platform::OcrEngine> program = checked_ocr_engines().size() > 1
                                                     ? ocr_engine("program")
                                                     : nullptr;
  CellPainter painter;
  CaptureForm form{std::make_unique<platform::sim::SimScreenCapture>(painter),
                   std::make_unique<ScriptedOcr>()};

  void SetUp() override {
    if (!library) GTEST_SKIP() << "no Tesseract library in this build";
  }

  // The capture's file, as the readings write it.
  std::filesystem::path file_of(const Capture& capture, std::size_t index) {
    const platform::Handle window = 60000 + static_cast<platform::Handle>(index);
    painter.set(window, capture.picture);
    const auto shot =
        capture::jietu_data2::winShot(form, window, capture.rect, "case" + std::to_string(index));
    return shot ? shot->picture_path() : std::filesystem::path();
  }
  // A capture of the text in a cell of that size, in a file of its own.
  std::filesystem::path file_showing(const std::string& text, int width, int height) {
    return file_of({text,
                    {width, height, {TextRenderer::shared().fit({0, 0, width, height}, text)}},
                    {0, 0, width, height},
                    ""},
                   files_++);
  }
  std::size_t files_ = 0;
};

TEST_F(OcrEnginesTest, BothGiveTheSameReadingOfEveryCapture) {
  if (!program) GTEST_SKIP() << "the program's readings are not checked in this build";
  const std::vector<Capture> captures = every_capture();
  std::vector<std::filesystem::path> files;
  for (std::size_t i = 0; i < captures.size(); ++i) files.push_back(file_of(captures[i], i));
  std::vector<platform::OcrReading> by_program(captures.size()), by_library(captures.size());
  in_parallel(captures.size(), [&](std::size_t i) {
    by_program[i] = program->read(files[i], captures[i].config);
    by_library[i] = library->read(files[i], captures[i].config);
  });
  for (std::size_t i = 0; i < captures.size(); ++i) {
    SCOPED_TRACE(captures[i].what + " read with " + captures[i].config);
    EXPECT_EQ(by_library[i].failure, "");
    EXPECT_EQ(by_program[i].failure, "");
    EXPECT_EQ(by_library[i].text, by_program[i].text);
  }
}

// Settings strings the library cannot apply fail the reading with a line saying why; the engine
// that refused them reads the next capture as if they had never been given.
TEST_F(OcrEnginesTest, SettingsTheLibraryCannotApplyAreClearFailures) {
  auto one_engine = platform::load_tesseract_library({"", "eng", std::chrono::seconds(10), 1});
  ASSERT_TRUE(one_engine.engine) << one_engine.description;
  const auto image = file_showing("600000", 84, 22);
  const std::pair<std::string, std::string> cases[] = {
      {"--psm 99", "bad page mode 99"},
      {"--psm 0", "bad page mode 0"},
      {"--psm seven", "bad page mode seven"},
      {"--psm", "--psm without a value"},
      {"--oem 4", "bad engine mode 4"},
      {"-l eng", "unknown option -l"},
      {"--psm 8 -c tessedit_char_whitelist", "no name=value in -c tessedit_char_whitelist"},
      {"--psm 8 -c no_such_variable=1", "unknown variable no_such_variable"},
      {"--psm 8 -c tessedit_char_whitelist=0123 -c no_such_variable=1",
       "unknown variable no_such_variable"},
  };
  for (const auto& [config, why] : cases) {
    const auto reading = one_engine.engine->read(image, config);
    EXPECT_EQ(reading.text, "") << config;
    EXPECT_EQ(reading.failure, "tesseract library: " + why + " in OCR settings \"" + config + "\"")
        << config;
    EXPECT_EQ(one_engine.engine->read(image, kCodeCell).text, "600000\n") << config;
  }
  // A bad page mode is a failure of the program as well; an unknown variable only a warning on
  // its discarded standard error.
  if (program) {
    EXPECT_NE(program->read(image, "--psm 99").failure, "");
  }
}

TEST_F(OcrEnginesTest, OneReadingsSettingsNeverReachTheNext) {
  auto one_engine = platform::load_tesseract_library({"", "eng", std::chrono::seconds(10), 1});
  ASSERT_TRUE(one_engine.engine) << one_engine.description;
  const auto letters = file_showing("BILI", 42, 21);
  const auto digits = file_showing("600000", 84, 22);
  // Digits only, then the page mode and characters of the program's defaults (or of an engine
  // never given other settings, where the program is not read).
  platform::OcrEngine& fresh = program ? *program : *library;
  EXPECT_EQ(one_engine.engine->read(digits, kCodeCell).text, "600000\n");
  EXPECT_EQ(one_engine.engine->read(letters, "--psm 7").text, fresh.read(letters, "--psm 7").text);
  EXPECT_EQ(one_engine.engine->read(letters, kUsCode).text, "BILI\n");
  EXPECT_EQ(one_engine.engine->read(digits, "").text, fresh.read(digits, "").text);
}

TEST_F(OcrEnginesTest, MoreReadingsThanEnginesWaitTheirTurn) {
  auto two_engines = platform::load_tesseract_library({"", "eng", std::chrono::seconds(10), 2});
  ASSERT_TRUE(two_engines.engine) << two_engines.description;
  const auto image = file_showing("510300", 84, 22);
  std::vector<platform::OcrReading> readings(12);
  in_parallel(readings.size(),
              [&](std::size_t i) { readings[i] = two_engines.engine->read(image, kCodeCell); });
  for (const auto& reading : readings) EXPECT_EQ(reading.text, "510300\n") << reading.failure;
}

TEST_F(OcrEnginesTest, AReadingBeyondTheTimeLimitStopsAndReadsNothing) {
  auto hasty = platform::load_tesseract_library({"", "eng", std::chrono::milliseconds(1), 1});
  ASSERT_TRUE(hasty.engine) << hasty.description;
  CellPainter::Picture page{800, 600, {}};
  for (int row = 0; row < 24; ++row) {
    page.runs.push_back(TextRenderer::shared().fit({10, 10 + 24 * row, 790, 32 + 24 * row},
                                                   "12,345.60 600000 BILI 385.20 1,200 00700"));
  }
  const auto image = file_of({"a page", page, {0, 0, 800, 600}, ""}, 100);
  const auto reading = hasty.engine->read(image, kAmount);
  EXPECT_EQ(reading.text, "");
  EXPECT_EQ(reading.failure, "tesseract library: was stopped after 1 ms");
}

TEST_F(OcrEnginesTest, AFileThatIsNoImageReadsNothing) {
  const auto missing = form.basepath / "picture" / "missing.png";
  EXPECT_EQ(library->read(missing, kCodeCell).failure,
            "tesseract library: cannot read the image missing.png");
  std::ofstream(form.basepath / "picture" / "text.png") << "not an image";
  EXPECT_EQ(library->read(form.basepath / "picture" / "text.png", kCodeCell).failure,
            "tesseract library: cannot read the image text.png");
}

}  // namespace
}  // namespace capture_test
