/*
 * Runs the OCR wrapper against small shell scripts that take the engine's place, so each test
 * decides what is printed, how the process ends and how long it takes. FakeEngine writes the
 * script and an image into its own folder, and read() starts the script through TesseractOcr and
 * returns the text and failure to check. The last test goes through the program's own reading
 * instead, with no engine to be found.
 */
#include "platform/tesseract_ocr.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "base/table.h"
#include "base/text.h"
#include "capture/jietu_zhongjie.h"
#include "capture_fixture.h"
#include "platform/sim/sim_screen_capture.h"
#include "support/program_folder.h"

namespace capture_test {
namespace {

#ifndef _WIN32

// A stand-in engine: a shell script in a program folder of its own.
struct FakeEngine {
  // Declared first because path and image are built from it.
  testing_support::ProgramFolder folder{false, false};
  std::filesystem::path path = folder / "fake-tesseract";
  std::filesystem::path image = folder / "picture" / "p.png";

  explicit FakeEngine(const std::string& body) {
    folder.write("fake-tesseract", "#!/bin/sh\n" + body + "\n");
    // The script is started as a program, so it needs execute permission.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    folder.write("picture/p.png", "image");
  }
  platform::OcrReading read(const std::string& config,
                            std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    return platform::TesseractOcr(path.string(), timeout).read(image, config);
  }
};

TEST(TesseractOcr, RunsTheEngineOnTheImageWithTheSettingsAsSeparateOptions) {
  // Prints each argument in brackets, which shows where the settings were split. The expected text
  // also shows that the engine runs in the image's folder with a bare file name, and that its
  // error stream is left out.
  FakeEngine engine(
      "for a in \"$@\"; do echo \"[$a]\"; done\n"
      "echo \"OMP=$OMP_THREAD_LIMIT dir=$(basename \"$PWD\")\"\n"
      "echo 'noise on the error stream' >&2");
  const auto reading = engine.read("--psm 7 --oem 3 -c tessedit_char_whitelist=0123456789.,");
  EXPECT_EQ(reading.failure, "");
  EXPECT_EQ(reading.text,
            "[p.png]\n[stdout]\n[--psm]\n[7]\n[--oem]\n[3]\n[-c]\n"
            "[tessedit_char_whitelist=0123456789.,]\nOMP=1 dir=picture\n");
}

TEST(TesseractOcr, LineEndsAndPageSeparatorsOfOtherBuilds) {
  // The carriage return and form feed are dropped, the newline is kept.
  FakeEngine engine("printf '600000\\r\\n\\f'");
  EXPECT_EQ(engine.read("--psm 8").text, "600000\n");
}

TEST(TesseractOcr, AnEngineThatFailsReadsNothing) {
  // The 123 is printed before the failure, yet must not be returned as a reading.
  FakeEngine engine("echo 123; exit 3");
  EXPECT_EQ(engine.read("--psm 6").text, "");
  EXPECT_EQ(engine.read("--psm 6").failure, engine.path.string() + " ended with status 3");
}

TEST(TesseractOcr, AnEngineThatHangsIsStoppedAtTheTimeLimit) {
  // The 12 is out before the limit of 300 ms, but a stopped run gives no partial text.
  FakeEngine engine("echo 12; sleep 30; echo 34");
  const auto reading = engine.read("--psm 6", std::chrono::milliseconds(300));
  EXPECT_EQ(reading.text, "");
  EXPECT_EQ(reading.failure, engine.path.string() + " was stopped after 300 ms");
}

// Empties PATH for the life of the object.
struct NoSearchPath {
  std::string saved = std::getenv("PATH") ? std::getenv("PATH") : "";
  NoSearchPath() { setenv("PATH", "", 1); }
  ~NoSearchPath() { setenv("PATH", saved.c_str(), 1); }
};

TEST(TesseractOcr, AMissingEngineReadsAsEmptyWithOneLogLine) {
  CellPainter painter;
  painter.show(60000, 100, 30, {2, 2, "600000", 12});
  CaptureForm form{std::make_unique<platform::sim::SimScreenCapture>(painter),
                   std::make_unique<platform::TesseractOcr>()};
  // Starts non-empty so that the empty result can only come from the reading.
  std::string reading = "not run";
  {
    // The default engine is looked up through PATH; the block restores PATH before the checks.
    NoSearchPath no_path;
    reading = capture::jietu_zhongjie::jie_num(form, 60000, {0, 0, 100, 30}, "p", "--psm 8");
  }
  EXPECT_EQ(reading, "");
  const auto lines = form.log_lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(
      base::starts_with(lines[0], "jietu_data1.ocr, 识别失败:tesseract could not be started"))
      << lines[0];
}

#endif

}  // namespace
}  // namespace capture_test
