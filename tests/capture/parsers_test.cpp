/*
 * Checks how coordinate lists and row heights are turned from settings text into integers. Lists
 * are split at commas and converted number by number; a row height may arrive as an integer, a
 * floating-point number or text. pianyi_point and jiewei_point combine these two conversions, and
 * an error in either part leaves them as base::ValueError.
 */
#include <gtest/gtest.h>

#include "base/errors.h"
#include "capture/point_zhongjie.h"
#include "capture_fixture.h"

namespace capture_test {
namespace {

using capture::point_zhongjie;

struct ParsersTest : ::testing::Test {
  CaptureForm form{std::make_unique<CoordinateCapture>(), std::make_unique<ScriptedOcr>()};
};

TEST_F(ParsersTest, BaseOffsetAndRowHeight) {
  const auto [base, offset, height] =
      point_zhongjie::pianyi_point(form, "8, 34, 58, 58", "176, 0, 170, 0", std::string("26"));
  EXPECT_EQ(base, (std::vector<int>{8, 34, 58, 58}));
  EXPECT_EQ(offset, (std::vector<int>{176, 0, 170, 0}));
  EXPECT_EQ(height, 26);
}

// Spaces around a number are ignored and the parser does not insist on four values; callers that
// need a full rectangle have to check the length themselves.
TEST_F(ParsersTest, NumberListsOfAnyLengthAndSpacing) {
  EXPECT_EQ(capture::point_numbers("8,34,58,58"), (std::vector<int>{8, 34, 58, 58}));
  EXPECT_EQ(capture::point_numbers("  8 , 34,58 ,58  "), (std::vector<int>{8, 34, 58, 58}));
  EXPECT_EQ(capture::point_numbers("7"), (std::vector<int>{7}));
  EXPECT_EQ(capture::point_numbers("1,2,3,4,5").size(), 5u);
  EXPECT_EQ(capture::point_numbers("-3, 4"), (std::vector<int>{-3, 4}));
  const auto [numbers, height] = point_zhongjie::jiewei_point(form, "20, 10", 26LL);
  EXPECT_EQ(numbers, (std::vector<int>{20, 10}));
  EXPECT_EQ(height, 26);
}

TEST_F(ParsersTest, RowHeights) {
  EXPECT_EQ(capture::row_height(26LL), 26);
  // Floating-point heights are cut towards zero, not rounded: 26.9 gives 26 and -2.5 gives -2.
  // Text is stricter, and "26.9" as text is refused.
  EXPECT_EQ(capture::row_height(26.9), 26);
  EXPECT_EQ(capture::row_height(-2.5), -2);
  EXPECT_EQ(capture::row_height(std::string(" 26 ")), 26);
  EXPECT_THROW(capture::row_height(std::string("26.9")), base::ValueError);
}

// No screen is larger than base::kMaxPixels: a row height or position beyond it would overflow
// the rectangles made from it, so it is refused when it is read.
TEST_F(ParsersTest, NumbersBeyondAnyScreenAreRefused) {
  // The limit itself is still accepted, with either sign; 100001 is the first value refused.
  EXPECT_EQ(capture::row_height(100000LL), 100000);
  EXPECT_EQ(capture::point_numbers("-100000,100000"), (std::vector<int>{-100000, 100000}));
  for (const capture::RowHeight& bad :
       std::vector<capture::RowHeight>{2147483647LL, -100001LL, 1e6, std::string("2147483647")}) {
    EXPECT_THROW(capture::row_height(bad), base::ValueError);
  }
  EXPECT_THROW(capture::point_numbers("1,1,100001,5"), base::ValueError);
}

TEST_F(ParsersTest, BadTextsFailAsAWhole) {
  // Empty items between or after commas are errors, not zeros, so "8,34," does not yield a shorter
  // list. The last text exceeds a 32-bit int.
  for (const std::string bad : {"", "8,34,", "8,,34", "8.5,3", "a,b", "99999999999"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(capture::point_numbers(bad), base::ValueError);
  }
  EXPECT_THROW(point_zhongjie::pianyi_point(form, "8,34,58,58", "1,2,", 26LL), base::ValueError);
  // Both lists are good here, so the error comes from the height alone.
  EXPECT_THROW(point_zhongjie::pianyi_point(form, "8,34,58,58", "1,2", std::string("x")),
               base::ValueError);
}

}  // namespace
}  // namespace capture_test
