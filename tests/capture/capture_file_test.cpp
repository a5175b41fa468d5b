/*
 * Follows a capture from the window rectangle to the picture file: winShot checks its input, cuts
 * the rectangle to the window, grabs the pixels and writes them as a bitmap under a private name.
 * The object it returns gives the file its final picture name when it goes out of scope. Since the
 * fake capture encodes each pixel's window position in its colours, reading the file back shows
 * which part of the window was copied.
 */
#include <gtest/gtest.h>

#include "base/table.h"
#include "capture/bmp_file.h"
#include "capture/jietu_data2.h"
#include "capture_fixture.h"

namespace capture_test {
namespace {

using capture::jietu_data2;

// A missing or unreadable picture comes back as empty text, on which read_bmp throws instead of
// giving an image.
struct CaptureFileTest : CaptureFormTest {
  std::string file(const std::string& name) const {
    return base::read_file(form.basepath / "picture" / name).value_or("");
  }
};

TEST(BmpFile, WritesAnUncompressedBottomUpBitmapWithPaddedRows) {
  platform::Image image(3, 2);
  image.pixel(0, 0)[0] = 1;  // top-left, blue
  image.pixel(2, 1)[2] = 9;  // bottom-right, red
  const std::string bytes = capture::bmp_bytes(image);
  // Reads the two low bytes in little-endian order, which is enough for the 32-bit header fields
  // here because their values are small.
  const auto u16 = [&](std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
  };
  ASSERT_EQ(bytes.size(), 14u + 40u + 2u * 12u);  // rows of 9 bytes padded to 12
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  EXPECT_EQ(u16(2), 14 + 40 + 24);  // file size
  EXPECT_EQ(u16(10), 54);           // pixels offset
  EXPECT_EQ(u16(14), 40);           // BITMAPINFOHEADER
  EXPECT_EQ(u16(18), 3);
  EXPECT_EQ(u16(22), 2);  // positive height: bottom-up
  EXPECT_EQ(u16(28), 24);
  EXPECT_EQ(u16(30), 0);  // BI_RGB
  // The bottom row comes first: its last pixel's red byte, then 3 bytes of padding.
  EXPECT_EQ(static_cast<unsigned char>(bytes[54 + 8]), 9);
  EXPECT_EQ(bytes.substr(54 + 9, 3), std::string(3, '\0'));
  // The second stored row is the top one, so it begins with the blue byte of pixel (0, 0).
  EXPECT_EQ(static_cast<unsigned char>(bytes[54 + 12]), 1);
  EXPECT_TRUE(read_bmp(bytes).bgr == image.bgr);
}

// Right and bottom are exclusive: 110 - 10 gives 100 columns, and the last has blue 10 + 99 = 109.
// The fifth number of the rectangle has no effect.
TEST_F(CaptureFileTest, CopiesTheRectangleFromItsTopLeftPixel) {
  const auto shot = jietu_data2::winShot(form, 50001, {10, 20, 110, 45, 7}, "abc");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->picture_path(), form.basepath / "picture" / "abc.png");
  const auto image = read_bmp(*base::read_file(shot->path()));
  EXPECT_EQ(image.width, 100);
  EXPECT_EQ(image.height, 25);
  EXPECT_EQ(image.pixel(0, 0)[0], 10);
  EXPECT_EQ(image.pixel(0, 0)[1], 20);
  EXPECT_EQ(image.pixel(99, 24)[0], 109);
  EXPECT_EQ(image.pixel(99, 24)[1], 44);
  EXPECT_TRUE(form.log_lines().empty());
}

TEST_F(CaptureFileTest, TheCaptureTakesItsPictureNameWhenTheReadingIsDone) {
  {
    const auto shot = jietu_data2::winShot(form, 60000, {0, 0, 4, 4}, "abc");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(std::filesystem::exists(shot->path()));
    EXPECT_FALSE(std::filesystem::exists(shot->picture_path()));
  }
  // The inner scope has ended and with it the capture, so only the final name may be left in the
  // folder.
  EXPECT_EQ(form.pictures(), std::vector<std::string>{"abc.png"});
}

TEST_F(CaptureFileTest, ASecondCaptureOfTheSameNameReplacesTheFirst) {
  base::write_file_atomic(form.basepath / "picture" / "abc.png", "not a capture");
  // The result is dropped, so each capture takes its final name at the end of its own statement,
  // before the next one starts.
  jietu_data2::winShot(form, 60000, {0, 0, 4, 4}, "abc");
  jietu_data2::winShot(form, 60000, {30, 40, 34, 44}, "abc");
  EXPECT_EQ(form.pictures(), std::vector<std::string>{"abc.png"});
  EXPECT_EQ(read_bmp(file("abc.png")).pixel(0, 0)[0], 30);
}

// One character gives one underscore however many bytes it has. The slash in "../x" is replaced
// too, which keeps the file inside picture/.
TEST_F(CaptureFileTest, CharactersOutsideTheSafeSetBecomeUnderscores) {
  EXPECT_EQ(capture::safe_picture_name("c1_00700-x.y"), "c1_00700-x.y");
  EXPECT_EQ(capture::safe_picture_name("a/b\\c:股*"), "a_b_c___");
  jietu_data2::winShot(form, 60000, {0, 0, 4, 4}, "../x");
  EXPECT_EQ(form.pictures(), std::vector<std::string>{".._x.png"});
}

TEST_F(CaptureFileTest, MakesThePictureFolderWhenItIsMissing) {
  std::filesystem::remove_all(form.basepath / "picture");
  EXPECT_TRUE(jietu_data2::winShot(form, 60000, {0, 0, 4, 4}, "abc"));
  EXPECT_EQ(form.pictures(), std::vector<std::string>{"abc.png"});
}

// The handles 50000 and 50001 mark the limit: the first is refused, the second gets as far as the
// rectangle checks. A rectangle that only touches the window's edge, such as one starting at x
// 2000 in a window 2000 wide, shares no pixel with it and counts as outside. The row with extreme
// coordinates has a width of 4294967294, more than a 32-bit int can hold.
TEST_F(CaptureFileTest, RefusesWithOneLineAndWritesNothing) {
  struct Case {
    platform::Handle handle;
    capture::Rectangle point;
    std::string line;
  };
  const Case cases[] = {
      {50000, {10, 20, 110, 45}, "jietu_dta2.winShot,句柄为0"},
      {0, {}, "jietu_dta2.winShot,句柄为0"},  // the handle is tested first
      {50001, {10, 20, 30}, "jietu_dta2.winShot,坐标为空"},
      {50001, {10, 20, 10, 45}, "jietu_dta2.winShot,坐标无面积[10, 20, 10, 45]"},
      {50001, {10, 20, 30, 5}, "jietu_dta2.winShot,坐标无面积[10, 20, 30, 5]"},
      {50001,
       {-2147483647, 1000, 2147483647, 2147483647},
       "jietu_dta2.winShot,坐标在窗口外[-2147483647, 1000, 2147483647, 2147483647]"},
      {50001, {2000, 10, 2100, 40}, "jietu_dta2.winShot,坐标在窗口外[2000, 10, 2100, 40]"},
      {50001, {-50, -50, 0, 10}, "jietu_dta2.winShot,坐标在窗口外[-50, -50, 0, 10]"},
  };
  for (const Case& c : cases) {
    form.ui.messbox.clear();
    EXPECT_FALSE(jietu_data2::winShot(form, c.handle, c.point, "abc"));
    EXPECT_EQ(form.log_lines(), std::vector<std::string>{c.line});
  }
  // Refusal must come before the grab, not just before the file is written.
  EXPECT_TRUE(capture->grabbed().empty());
  EXPECT_TRUE(form.pictures().empty());
}

// A cell from a table is no promise of a size: only the part inside the window is asked for, so
// a huge cell never makes a huge image.
TEST_F(CaptureFileTest, ARectangleIsCutToTheWindowBeforeAnythingIsGrabbed) {
  // With this window the rectangle from (1, 1) ends at (200, 100), which leaves 199 by 99 pixels.
  capture->area = {0, 0, 200, 100};
  const auto shot = jietu_data2::winShot(form, 50001, {1, 1, 100000, 100000}, "abc");
  ASSERT_TRUE(shot);
  EXPECT_EQ(capture->grabbed(), (std::vector<platform::Rect>{{1, 1, 200, 100}}));
  const auto image = read_bmp(*base::read_file(shot->path()));
  EXPECT_EQ(image.width, 199);
  EXPECT_EQ(image.height, 99);
  EXPECT_TRUE(form.log_lines().empty());
}

TEST_F(CaptureFileTest, AWindowThatCannotBeDrawnGivesNothingAndKeepsTheOlderCapture) {
  jietu_data2::winShot(form, 60000, {5, 5, 9, 9}, "abc");
  capture->fail = true;
  EXPECT_FALSE(jietu_data2::winShot(form, 60000, {0, 0, 4, 4}, "abc"));
  EXPECT_EQ(form.log_lines(), std::vector<std::string>{"jietu_dta2.winShot,截图失败,句柄60000"});
  EXPECT_EQ(form.pictures(), std::vector<std::string>{"abc.png"});
  // Blue 5 is the left edge of the first capture; the failed one would have started at 0.
  EXPECT_EQ(read_bmp(file("abc.png")).pixel(0, 0)[0], 5);
}

}  // namespace
}  // namespace capture_test
