/*
 * Follows a reading from window handle to value. The jietu_data1 readers capture a rectangle, pass
 * the picture to the engine and clean up its text; the jietu_zhongjie functions add offsets to the
 * cell, convert the text to shares or prices, and store good prices in form::Tick. Each layer has
 * its own tests for handles and empty readings, with its own log line, so the expected lines show
 * where a reading stopped. Tick is shared by the whole process and is reset around each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "capture/jietu_data1.h"
#include "capture/jietu_zhongjie.h"
#include "capture_fixture.h"
#include "form/tick.h"

namespace capture_test {
namespace {

using capture::jietu_data1;
using capture::jietu_zhongjie;

const std::string kDigits = "--psm 6 --oem 3 -c tessedit_char_whitelist=0123456789";

// Reset before as well as after: prices left in Tick by other code must not reach these tests, nor
// theirs reach later ones.
struct ReadersTest : CaptureFormTest {
  ReadersTest() { form::Tick::reset(); }
  ~ReadersTest() override { form::Tick::reset(); }

  std::vector<std::string> lines() const { return form.log_lines(); }
};

TEST_F(ReadersTest, CleanUpsOfEachReader) {
  struct Case {
    std::string reading, num2, xianjia, fukui;
    // Given as the value after rounding to two decimals, so 8.1234 is expected as 8.12.
    double chengben;  // NaN: no number
  };
  const double none = std::nan("");
  // num2 drops newlines and keeps everything else, even "\r". fukui also takes a dot off either
  // end. xianjia then turns ".." into "." as well, in that order: "..5" loses its outer dot and
  // stays ".5", where the reverse order would give "5". One pass over "3...45" leaves "3..45".
  const Case cases[] = {
      {"12\n3\n", "123", "123", "123", 123.0},
      {".12.5.", ".12.5.", "12.5", "12.5", 12.5},
      {"3..45", "3..45", "3.45", "3..45", none},
      {"3...45", "3...45", "3..45", "3...45", none},
      {"..5", "..5", ".5", ".5", 0.5},
      {"7.50\n", "7.50", "7.50", "7.50", 7.5},
      {".8.1234\n", ".8.1234", "8.1234", "8.1234", 8.12},
      {".", ".", "", "", none},
      {"\n", "", "", "", none},
      {"1 2\r", "1 2\r", "1 2\r", "1 2\r", none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reading);
    ocr->otherwise = c.reading;
    EXPECT_EQ(jietu_data1::shibie_num2(form, 60000, {0, 0, 8, 8}, "p", kDigits), c.num2);
    EXPECT_EQ(jietu_data1::shibie_xianjia(form, 60000, {0, 0, 8, 8}, "p", kDigits), c.xianjia);
    EXPECT_EQ(jietu_data1::shibie_fukui(form, 60000, {0, 0, 8, 8}, "p", kDigits), c.fukui);
    // The readers above may have logged; clearing here makes the line count below that of
    // shibie_chengben alone.
    form.ui.messbox.clear();
    const double chengben = jietu_data1::shibie_chengben(form, 60000, {0, 0, 8, 8}, "p", kDigits);
    // NaN is unequal to itself, so the "no number" mark has to be tested with isnan. The reader
    // then returns 0.0 and logs one line, which is what tells a failure from a cost of zero.
    if (std::isnan(c.chengben)) {
      EXPECT_EQ(chengben, 0.0);
      EXPECT_EQ(lines().size(), 1u);
    } else {
      EXPECT_EQ(chengben, c.chengben);
      EXPECT_TRUE(lines().empty());
    }
  }
}

TEST_F(ReadersTest, TheEngineReadsTheCaptureWithTheCallersSettings) {
  ocr->otherwise = "42";
  EXPECT_EQ(jietu_data1::shibie_num2(form, 60000, {1, 2, 30, 20}, "c1_600000_row0", kDigits), "42");
  ASSERT_EQ(ocr->calls().size(), 1u);
  EXPECT_EQ(ocr->calls()[0].picname, "c1_600000_row0");
  EXPECT_EQ(ocr->calls()[0].config, kDigits);
  // The picture has to be on disk by the time the engine is called, since the engine reads it from
  // there.
  EXPECT_TRUE(ocr->calls()[0].file_present);
  EXPECT_EQ(form.pictures(), std::vector<std::string>{"c1_600000_row0.png"});
}

TEST_F(ReadersTest, EmptyReadingsOfTheNumberReaders) {
  ocr->otherwise = "";
  EXPECT_EQ(jietu_data1::shibie_chengben(form, 60000, {0, 0, 8, 8}, "p", kDigits), 0.0);
  // No text at all gives nullopt, while a reading of "." or a bare newline gives an empty string,
  // as the table of clean-ups shows. Callers have to handle both.
  EXPECT_EQ(jietu_data1::shibie_fukui(form, 60000, {0, 0, 8, 8}, "p", kDigits), std::nullopt);
  EXPECT_EQ(lines(), (std::vector<std::string>{"jietu_data1.shibie_chengben():识别出的内容为空",
                                               "jietu_data1.shibie_fukui(): 识别出的内容为空"}));
}

TEST_F(ReadersTest, HandleTestsOfTheReaders) {
  // Zero is refused by the reader itself, before a capture is tried, hence a single line.
  EXPECT_EQ(jietu_data1::shibie_num2(form, 0, {0, 0, 8, 8}, "p", kDigits), "");
  EXPECT_EQ(lines(), std::vector<std::string>{"jietu_data1.shibie_num2, 句柄为空"});

  form.ui.messbox.clear();
  // 12345 passes the reader's test for zero but not the stricter one in winShot. No picture
  // results, so the reader adds a line of its own after that of winShot.
  EXPECT_EQ(jietu_data1::shibie_num2(form, 12345, {0, 0, 8, 8}, "p", kDigits), "");
  EXPECT_EQ(lines(), (std::vector<std::string>{"jietu_dta2.winShot,句柄为0",
                                               "jietu_data1.shibie_num2, 图片路径不存在"}));

  form.ui.messbox.clear();
  // These two refuse a zero handle without a word. shibie_chengben below has no such test, so the
  // handle gets as far as winShot, which logs it.
  EXPECT_EQ(jietu_data1::shibie_xianjia(form, 0, {0, 0, 8, 8}, "p", kDigits), "");
  EXPECT_EQ(jietu_data1::shibie_fukui(form, 0, {0, 0, 8, 8}, "p", kDigits), std::nullopt);
  EXPECT_TRUE(lines().empty());
  EXPECT_EQ(jietu_data1::shibie_chengben(form, 0, {0, 0, 8, 8}, "p", kDigits), 0.0);
  EXPECT_EQ(lines(), std::vector<std::string>{"jietu_dta2.winShot,句柄为0"});
  EXPECT_TRUE(ocr->calls().empty());
}

TEST_F(ReadersTest, AnEngineThatReadsNothingSaysWhyInOneLine) {
  ocr->failure = "tesseract could not be started";
  // A failed engine run comes back as an empty string, the same as a blank cell; the log line with
  // the engine's reason is the one difference.
  EXPECT_EQ(jietu_data1::shibie_num2(form, 60000, {0, 0, 8, 8}, "p", kDigits), "");
  EXPECT_EQ(lines(),
            std::vector<std::string>{"jietu_data1.ocr, 识别失败:tesseract could not be started"});
}

TEST_F(ReadersTest, JieNumRefusesHandlesUpTo10000) {
  ocr->otherwise = "600000";
  // 10000 is the last handle refused at this level, with nothing captured.
  EXPECT_EQ(jietu_zhongjie::jie_num(form, 10000, {0, 0, 8, 8}, "p", kDigits), "");
  EXPECT_EQ(lines(), std::vector<std::string>{"jietu_zhongjie.jie_num,  句柄为空"});
  EXPECT_TRUE(capture->grabbed().empty());

  // Above it the reader runs, and the capture applies its own, stricter test.
  form.ui.messbox.clear();
  EXPECT_EQ(jietu_zhongjie::jie_num(form, 10001, {0, 0, 8, 8}, "p", kDigits), "");
  EXPECT_EQ(lines(), (std::vector<std::string>{"jietu_dta2.winShot,句柄为0",
                                               "jietu_data1.shibie_num2, 图片路径不存在"}));
  // A handle above both limits gets through to the engine.
  EXPECT_EQ(jietu_zhongjie::jie_num(form, 50001, {0, 0, 8, 8}, "p", kDigits), "600000");
}

TEST_F(ReadersTest, OffsetCellsAreTheCodeCellPlusTheOffset) {
  ocr->otherwise = "4800\n";
  EXPECT_EQ(
      jietu_zhongjie::jie_zonggu(form, 60000, {8, 34, 58, 58}, {176, 0, 170, 0}, "z", kDigits),
      4800);
  // The offset is added number by number: 8 + 176, 34 + 0, 58 + 170 and 58 + 0 give {184, 34, 228,
  // 58}.
  EXPECT_EQ(capture->grabbed(), (std::vector<platform::Rect>{{184, 34, 228, 58}}));
}

TEST_F(ReadersTest, AnOffsetCellBeyondAnyScreenIsNotCaptured) {
  // 2147483600 + 100 passes the largest 32-bit int by 53. The sum has to be tested before it is
  // used as a coordinate, or it would turn negative.
  EXPECT_FALSE(jietu_zhongjie::jie_zonggu(form, 60000, {8, 34, 58, 2147483600}, {0, 0, 0, 100}, "z",
                                          kDigits));
  EXPECT_TRUE(capture->grabbed().empty());
  EXPECT_EQ(lines(), std::vector<std::string>{"jietu_zhongjie.jie_zonggu,坐标加偏移超出屏幕"});
}

TEST_F(ReadersTest, WholeNumbersReadOrNothing) {
  struct Case {
    std::string reading;
    std::optional<long long> value;
    std::vector<std::string> lines;
  };
  // An empty reading gives nullopt without a log line, while text that is no whole number is
  // logged. "48 00" is refused as a whole, not read as 48 or joined to 4800.
  const Case cases[] = {
      {"4800", 4800, {}},
      {"0", 0, {}},
      {"", std::nullopt, {}},  // nothing read is not "0 shares"
      {"48 00", std::nullopt, {"jietu_zhongjie.jie_zonggu,识别结果不是整数:48 00"}},
  };
  for (const Case& c : cases) {
    form.ui.messbox.clear();
    ocr->otherwise = c.reading;
    EXPECT_EQ(jietu_zhongjie::jie_zonggu(form, 60000, {0, 0, 9, 9}, {1, 1, 1, 1}, "z", kDigits),
              c.value);
    EXPECT_EQ(lines(), c.lines);
  }
  // grabbed() keeps the captures of the whole test, so the check is that the count stays the same.
  const auto before = capture->grabbed().size();
  // An empty cell or an offset of two numbers cannot form a rectangle, and is turned away before
  // the capture.
  EXPECT_EQ(jietu_zhongjie::jie_zonggu(form, 60000, {}, {1, 1, 1, 1}, "z", kDigits), std::nullopt);
  EXPECT_EQ(jietu_zhongjie::jie_zonggu(form, 60000, {0, 0, 9, 9}, {1, 1}, "z", kDigits),
            std::nullopt);
  EXPECT_EQ(capture->grabbed().size(), before);

  ocr->otherwise = "300";
  // Takes no settings argument; it reads with a configuration of its own, checked below.
  EXPECT_EQ(jietu_zhongjie::jie_sellkeyong(form, 60000, {0, 0, 9, 9}, {1, 1, 1, 1}, "k"), 300);
  EXPECT_EQ(ocr->calls().back().config, capture::kWordDigitsConfig);
}

TEST_F(ReadersTest, APriceReadIsRoundedAndKept) {
  ocr->otherwise = "3.14159\n";
  // Prices are rounded to three decimals, and the value stored in Tick is the rounded one that is
  // returned.
  EXPECT_EQ(jietu_zhongjie::jie_xianjia(form, 60000, {0, 0, 9, 9}, {0, 0, 0, 0}, "x"), 3.142);
  EXPECT_EQ(form::Tick::xianjia.load(), 3.142);
  EXPECT_EQ(ocr->calls().back().config, capture::kPriceConfig);
  ocr->otherwise = "0.0625";
  // 0.0625 is exact in binary, so this is a true tie; it goes to the even digit, 0.062, not up to
  // 0.063.
  EXPECT_EQ(jietu_zhongjie::jie_xianjia(form, 60000, {0, 0, 9, 9}, {0, 0, 0, 0}, "x"), 0.062);

  ocr->otherwise = "10.245";
  // The sell and buy prices take their settings from the caller, ahead of the rectangle, and go to
  // ask1 and bid1 rather than xianjia.
  EXPECT_EQ(jietu_zhongjie::jie_s1(form, 60000, "cfg1", {0, 0, 9, 9}, "s1"), 10.245);
  EXPECT_EQ(form::Tick::ask1.load(), 10.245);
  EXPECT_EQ(ocr->calls().back().config, "cfg1");
  ocr->otherwise = "10.24";
  EXPECT_EQ(jietu_zhongjie::jie_b1(form, 60000, "cfg2", {0, 0, 9, 9}, "b1"), 10.24);
  EXPECT_EQ(form::Tick::bid1.load(), 10.24);
}

TEST_F(ReadersTest, AFailedPriceReadingIsNothingReadNeverAnOlderPrice) {
  // Known older prices are put in first, so that a function falling back on them would be caught
  // returning 7.5 instead of 0.0.
  form::Tick::xianjia = 7.5;
  form::Tick::ask1 = 7.51;
  form::Tick::bid1 = 7.49;
  struct Case {
    std::string reading;
    std::string line_end;
  };
  // "." is empty once its dot is taken off, so it is reported like a blank cell. "0" is a number
  // but no price, and is refused with the same line as "1.2.3".
  const Case cases[] = {{"", "result为空"},
                        {".", "result为空"},
                        {"0", "识别结果不是价格:0"},
                        {"1.2.3", "识别结果不是价格:1.2.3"}};
  for (const Case& c : cases) {
    form.ui.messbox.clear();
    ocr->otherwise = c.reading;
    // 0.0 stands for "no price read"; callers must test for it before they calculate with the
    // result.
    EXPECT_EQ(jietu_zhongjie::jie_xianjia(form, 60000, {0, 0, 9, 9}, {0, 0, 0, 0}, "x"), 0.0);
    EXPECT_EQ(jietu_zhongjie::jie_s1(form, 60000, "c", {0, 0, 9, 9}, "s1"), 0.0);
    EXPECT_EQ(jietu_zhongjie::jie_b1(form, 60000, "c", {0, 0, 9, 9}, "b1"), 0.0);
    EXPECT_EQ(lines(), (std::vector<std::string>{"jietu_zhongjie.jie_xianjia," + c.line_end,
                                                 "jietu_zhongjie.jie_s1," + c.line_end,
                                                 "jietu_zhongjie.jie_b1," + c.line_end}));
  }
  EXPECT_EQ(jietu_zhongjie::jie_xianjia(form, 60000, {}, {0, 0, 0, 0}, "x"), 0.0);
  // A failure leaves Tick alone, so the stored prices may be older than the last attempt. The
  // return value is what tells whether this reading succeeded.
  EXPECT_EQ(form::Tick::xianjia.load(), 7.5);
  EXPECT_EQ(form::Tick::ask1.load(), 7.51);
  EXPECT_EQ(form::Tick::bid1.load(), 7.49);
}

}  // namespace
}  // namespace capture_test
