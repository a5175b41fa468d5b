/*
 * Checks the simulated screen capture without any OCR. A painter supplies a window's size and
 * text, grab cuts a rectangle given in window coordinates out of it, and the tests look at the
 * resulting pixels. The last test covers how the renderer chooses a text size for a cell.
 */
#include "platform/sim/sim_screen_capture.h"

#include <gtest/gtest.h>

#include "capture_fixture.h"
#include "platform/sim/text_renderer.h"

namespace capture_test {
namespace {

// Coordinates are relative to the grabbed image, with x2 and y2 excluded. One channel is enough to
// tell black text from white ground.
bool blank(const platform::Image& image, int x1, int y1, int x2, int y2) {
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x < x2; ++x) {
      if (image.pixel(x, y)[0] != 0xFF) return false;
    }
  }
  return true;
}

TEST(SimScreenCapture, DrawsTheWindowsTextBlackOnWhiteAtItsPlace) {
  CellPainter painter;
  painter.show(60000, 100, 30, {40, 5, "88", 14});
  platform::sim::SimScreenCapture capture(painter);
  const auto image = capture.grab(60000, {30, 0, 80, 30});
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 50);
  EXPECT_EQ(image->height, 30);
  // The text starts at window x 40 and the grab at 30, so it begins in image column 10.
  EXPECT_TRUE(blank(*image, 0, 0, 10, 30));  // left of the text
  EXPECT_FALSE(blank(*image, 10, 0, 30, 30));
  bool black = false;
  // At least one byte must be fully 0, so text drawn only in grey would fail.
  for (const auto byte : image->bgr) black = black || byte == 0;
  EXPECT_TRUE(black);
}

TEST(SimScreenCapture, NothingOutsideTheWindowIsDrawn) {
  CellPainter painter;
  painter.show(60000, 50, 30, {40, 5, "8888", 14});  // runs past the right edge
  platform::sim::SimScreenCapture capture(painter);
  const auto image = capture.grab(60000, {30, 0, 90, 30});
  ASSERT_TRUE(image);
  // The window ends at 50, which is image column 20; everything from there on must stay white.
  EXPECT_FALSE(blank(*image, 0, 0, 20, 30));
  EXPECT_TRUE(blank(*image, 20, 0, 60, 30));
}

TEST(SimScreenCapture, ChineseCaptionsComeFromTheFallbackFont) {
  CellPainter painter;
  painter.show(60000, 60, 30, {2, 5, "委托", 14});
  platform::sim::SimScreenCapture capture(painter);
  const auto image = capture.grab(60000, {0, 0, 60, 30});
  ASSERT_TRUE(image);
  EXPECT_FALSE(blank(*image, 0, 0, 60, 30));
  EXPECT_GT(platform::sim::TextRenderer::shared().text_width({0, 0, "委托", 14}), 20);
}

TEST(SimScreenCapture, NoWindowOrNoAreaGivesNothing) {
  CellPainter painter;
  painter.show(60000, 50, 30, {0, 0, "1", 14});
  platform::sim::SimScreenCapture capture(painter);
  EXPECT_FALSE(capture.grab(60001, {0, 0, 10, 10}));
  // Left equals right, so the area has no width.
  EXPECT_FALSE(capture.grab(60000, {10, 0, 10, 10}));
}

TEST(TextRenderer, FitsTextToTheCell) {
  const auto& renderer = platform::sim::TextRenderer::shared();
  EXPECT_EQ(renderer.fit({0, 0, 82, 20}, "600000").pixel_height, 12);
  EXPECT_EQ(renderer.fit({0, 0, 90, 24}, "600000").pixel_height, 14);
  // Five digits in a 42 pixel cell take a smaller size, with room on both sides.
  const auto run = renderer.fit({2, 54, 44, 75}, "00700");
  EXPECT_LT(run.pixel_height, 12);
  // Two pixels stay free on each side: the cell starts at 2, the text at 4.
  EXPECT_EQ(run.x, 4);
  EXPECT_LE(renderer.text_width(run), 42 - 4);
}

}  // namespace
}  // namespace capture_test
