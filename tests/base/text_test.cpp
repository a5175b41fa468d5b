#include <gtest/gtest.h>

#include "base/text.h"

namespace {

TEST(Text, TrimRemovesUnicodeWhiteSpaceOnly) {
  EXPECT_EQ(base::trim("\xE3\x80\x80 a b\xC2\xA0\t\r\n"), "a b");
  EXPECT_EQ(base::trim("名\xE3\x80\x80"), "名");
  EXPECT_EQ(base::trim("\xE5\x90\x8D"), "名");  // a trailing non-blank multi-byte character
  EXPECT_EQ(base::trim(" \x85 "), "\x85");      // a stray byte is no white space
  EXPECT_EQ(base::trim("   "), "");
}

}  // namespace
