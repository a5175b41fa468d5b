/*
 * Drives the row locators against a scripted OCR engine and a simulated screen. Each locator turns
 * a row number into a rectangle, captures it, has the engine read it under a picture name, and
 * returns the rectangles whose reading matches the code sought. The order-list locator takes its
 * geometry and names from the caller, while the Huasheng one uses five fixed rows. Tests set the
 * script first, then call, then compare rectangles, engine calls, captures and log lines. The
 * later tests also check every_row_read, which separates "no row shows the code" from "some row
 * could not be read".
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "capture/point_data.h"
#include "capture/point_data2.h"
#include "capture/point_zhongjie.h"
#include "capture_fixture.h"

namespace capture_test {
namespace {

using capture::point_zhongjie;
using capture::Rows;

const std::string kDigits = "--psm 8 --oem 3 -c tessedit_char_whitelist=0123456789";

// The order-list locator matches rows just under "A股", so the constructor sets that market. Tests
// of other markets overwrite it before they call.
struct LocatorTest : CaptureFormTest {
  LocatorTest() { form.quanshang = "A股"; }

  // Names go with positions in the row list, not with row numbers: names(3) gives row0, row1,
  // row2, yet with the row list {2} the single picture of row 2 is called "row0".
  static std::vector<std::string> names(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back("row" + std::to_string(i));
    return out;
  }
  // Row 0 is the cell {10, 26, 55, 42} and rows are 20 apart, so row n spans y from 26 + 20n to 42
  // + 20n. The number of names is separate from the row list so that a test can make the two
  // lengths differ.
  Rows orders(const std::string& code, std::vector<int> rowlist, int named) {
    return point_zhongjie::weituo_codepoint(form, 60000, code, {10, 26, 55, 42}, rowlist, 20,
                                            kDigits, names(named));
  }
};

TEST_F(LocatorTest, FindsEveryRowShowingTheCodeInRowOrder) {
  ocr->answer("row1", "600000");
  ocr->answer("row3", "600000");
  ocr->answer("row2", "601318");
  // Row 1 answers last.
  ocr->before_answer = [](const std::string& picname) {
    // Delays the first matching row so that row 3 finishes before it. Results collected in order
    // of completion would then come out reversed.
    if (picname == "row1") std::this_thread::sleep_for(std::chrono::milliseconds(50));
  };
  // Row 1 gives 26 + 20 = 46 to 62 and row 3 gives 26 + 60 = 86 to 102. Row 2 is read too, but
  // shows another code.
  EXPECT_EQ(orders("600000", {0, 1, 2, 3}, 4), (Rows{{10, 46, 55, 62}, {10, 86, 55, 102}}));
  EXPECT_EQ(ocr->calls().size(), 4u);
  EXPECT_EQ(ocr->calls()[0].config, kDigits);
}

TEST_F(LocatorTest, RowRectanglesMoveDownByTheRowHeight) {
  ocr->otherwise = "000001";
  // Two steps of 20 move the cell from 26..42 to 66..82; the x values stay as they were.
  EXPECT_EQ(orders("000001", {2}, 1), (Rows{{10, 66, 55, 82}}));
  EXPECT_EQ(capture->grabbed(), (std::vector<platform::Rect>{{10, 66, 55, 82}}));
}

// A row far down a long list with a large row height lies beyond any screen: it is not
// wrapped round to a rectangle somewhere else.
TEST_F(LocatorTest, ARowBeyondAnyScreenIsNotReadAndSaysSo) {
  ocr->otherwise = "600000";
  // Row 30000 times a height of 100000 is 3,000,000,000, more than a 32-bit int holds
  // (2,147,483,647). The engine would answer with the code sought, so a wrapped rectangle would
  // show up as a match.
  const Rows rows = point_zhongjie::weituo_codepoint(form, 60000, "600000", {10, 26, 55, 42},
                                                     {30000}, 100000, kDigits, names(1));
  EXPECT_TRUE(rows.empty());
  EXPECT_TRUE(capture->grabbed().empty());
  // Log lines count rows from 1, so row 30000 is reported as 30001.
  EXPECT_EQ(form.log_lines(),
            std::vector<std::string>{"point_data2.weituopoint3,第30001行超出屏幕"});
}

TEST_F(LocatorTest, ReadsAsManyRowsAsBothListsNameAndAtMost11) {
  EXPECT_TRUE(orders("600000", {}, 3).empty());
  EXPECT_TRUE(orders("600000", {0, 1}, 0).empty());
  EXPECT_TRUE(ocr->calls().empty());

  // Four rows but three names: the shorter list decides, and row 3 is left unread.
  orders("600000", {0, 1, 2, 3}, 3);
  EXPECT_EQ(ocr->calls().size(), 3u);

  // Row 11 is the twelfth entry, just past the cap of 11. It alone is given the code, so an empty
  // result shows that it was not reached.
  ocr->answer("row11", "600000");
  EXPECT_TRUE(orders("600000", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 12).empty());
  // The calls add up over the whole test: 3 from the search before and 11 from this one.
  EXPECT_EQ(ocr->calls().size(), 3u + 11u);
}

TEST_F(LocatorTest, RepairsTheUsualMisreadingsOfASharesCodes) {
  struct Case {
    std::string code, reading;
    bool match;
  };
  // "00001" and "0001" are both completed to 000001 and "610300" becomes 510300, but "001" is too
  // short to be completed, and "60000" and "02594" do not become 600000 and 002594. An empty
  // reading matches nothing.
  const Case cases[] = {
      {"000001", "000001", true}, {"000001", "00001", true},  {"000001", "0001", true},
      {"510300", "610300", true}, {"600000", "60000", false}, {"000001", "001", false},
      {"002594", "02594", false}, {"601318", "601318", true}, {"000001", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code + " read as " + c.reading);
    ocr->otherwise = c.reading;
    EXPECT_EQ(orders(c.code, {0}, 1).size(), c.match ? 1u : 0u);
    // The repair function must agree with the locator on each case, which ties the locator's
    // comparison to this one repair rule.
    EXPECT_EQ(capture::repair_a_share_code(c.reading) == c.code, c.match);
  }
}

TEST_F(LocatorTest, OnlyTheASharesMarketCompares) {
  ocr->otherwise = "600000";
  // The engine shows the very code sought, so an empty result can come just from the market.
  for (const std::string market : {"港股", "美股", "0"}) {
    form.quanshang = market;
    EXPECT_TRUE(orders("600000", {0, 1}, 2).empty());
  }
}

TEST_F(LocatorTest, TheTestLineShowsTheRowNumberAndTheRawReading) {
  form.ui.codetest_cb.setChecked(true);
  ocr->otherwise = "00001";
  orders("000001", {2}, 1);
  // The line carries the reading before repair, "00001", although the row matches 000001 after it.
  // Row index 2 is printed as 3.
  EXPECT_EQ(form.log_lines(),
            std::vector<std::string>{"要查的code:000001,第3行,识别处的数字:00001"});
}

TEST_F(LocatorTest, AShortCodeOrNoHandleRefusesEveryRow) {
  EXPECT_TRUE(orders("6", {0, 1, 2}, 3).empty());
  EXPECT_TRUE(point_zhongjie::weituo_codepoint(form, 0, "600000", {10, 26, 55, 42}, {0, 1}, 20,
                                               kDigits, names(2))
                  .empty());
  // One line per refused row: three from the one-digit code and two from the zero handle. Both
  // refusals share the same text and come before a capture is made.
  EXPECT_EQ(form.log_lines(),
            std::vector<std::string>(5, "point_data2.weituopoint3：jubin为空,不能截委托框代码"));
  EXPECT_TRUE(capture->grabbed().empty());
}

TEST_F(LocatorTest, LowHandlesAndShortRectanglesMatchNoRow) {
  ocr->otherwise = "600000";
  EXPECT_TRUE(point_zhongjie::weituo_codepoint(form, 5000, "600000", {10, 26, 55, 42}, {0, 1}, 20,
                                               kDigits, names(2))
                  .empty());
  // A handle of 5000 is not zero, so it gets past the locator's own test and is refused one step
  // later by jie_num, once for each of the two rows.
  EXPECT_EQ(form.log_lines(), std::vector<std::string>(2, "jietu_zhongjie.jie_num,  句柄为空"));
  // A rectangle of three numbers has no lower edge and cannot be moved down, so its rows are
  // dropped before the capture.
  EXPECT_TRUE(point_zhongjie::weituo_codepoint(form, 60000, "600000", {10, 26, 55}, {0, 1}, 20,
                                               kDigits, names(2))
                  .empty());
  EXPECT_TRUE(capture->grabbed().empty());
}

TEST_F(LocatorTest, TheSingleRowVariant) {
  ocr->otherwise = "600000";
  // Takes one row number and one picture name instead of lists, but still returns a list: one
  // rectangle on a match, none otherwise. Row 1 lies at 46..62 as in the list variant.
  EXPECT_EQ(capture::point_data::weituo_codepoint_single2(form, 60000, "600000", {10, 26, 55, 42},
                                                          1, 20, kDigits, "one"),
            (Rows{{10, 46, 55, 62}}));
  EXPECT_TRUE(capture::point_data::weituo_codepoint_single2(form, 60000, "601318", {10, 26, 55, 42},
                                                            1, 20, kDigits, "one")
                  .empty());
}

TEST_F(LocatorTest, HuashengRowsAndTheirPictureNames) {
  // Picture names are the code sought, "_chicang" and the row index from 0. Index 3 lies at 54 + 3
  // * 24 = 126 and is 21 high, ending at 147.
  ocr->answer("00700_chicang3", "00700");
  EXPECT_EQ(point_zhongjie::dicang_codepoint_huasheng1(form, "港股", "00700", 60000),
            (Rows{{2, 126, 44, 147}}));
  EXPECT_EQ(ocr->calls().size(), 5u);
  for (const auto& call : ocr->calls()) {
    EXPECT_EQ(call.config, "--psm 6 --oem 3 -c tessedit_char_whitelist=1023456897");
  }
  const std::vector<platform::Rect> cells = {
      {2, 54, 44, 75}, {2, 78, 44, 99}, {2, 102, 44, 123}, {2, 126, 44, 147}, {2, 150, 44, 171}};
  auto grabbed = capture->grabbed();
  // The rows are captured concurrently, so their order in the record can differ from run to run.
  // Sorting by the upper edge makes the comparison independent of it.
  std::sort(grabbed.begin(), grabbed.end(),
            [](const platform::Rect& a, const platform::Rect& b) { return a.y1 < b.y1; });
  EXPECT_EQ(grabbed, cells);
}

TEST_F(LocatorTest, HuashengRowsInRowOrderWhateverEndsFirst) {
  ocr->answer("BILI_chicang0", "BILI");
  ocr->answer("BILI_chicang2", "BILI");
  ocr->before_answer = [](const std::string& picname) {
    // Holds back the upper of the two matching rows so that the lower one ends first.
    if (picname == "BILI_chicang0") std::this_thread::sleep_for(std::chrono::milliseconds(50));
  };
  EXPECT_EQ(point_zhongjie::dicang_codepoint_huasheng1(form, "美股", "BILI", 60000),
            (Rows{{2, 54, 44, 75}, {2, 102, 44, 123}}));
  // US codes are read with a letters-only whitelist and page mode 7, where the Hong Kong ones use
  // digits and page mode 6.
  EXPECT_EQ(ocr->calls()[0].config,
            "--psm 7 --oem 3 -c tessedit_char_whitelist=QWERTYUIOPASDFGHJKLZXCVBNM");
}

TEST_F(LocatorTest, BillIsReadAsBiliOnlyWhenBiliIsSought) {
  ocr->otherwise = "BILL";
  // The reading is corrected towards the code sought. BILL is also a code of its own, so the
  // correction must not apply when BILL is what is sought.
  EXPECT_EQ(point_zhongjie::dicang_codepoint_huasheng1(form, "美股", "BILI", 60000).size(), 5u);
  EXPECT_EQ(point_zhongjie::dicang_codepoint_huasheng1(form, "美股", "BILL", 60000).size(), 5u);
  ocr->otherwise = "BILI";
  // The correction runs one way: a clear BILI never counts as BILL, which would point at a holding
  // of another share.
  EXPECT_TRUE(point_zhongjie::dicang_codepoint_huasheng1(form, "美股", "BILL", 60000).empty());
}

TEST_F(LocatorTest, HuashengComparesExactly) {
  ocr->otherwise = "00700";
  // No zeros are added or dropped here, unlike the A-share repair: "700" does not find "00700".
  // The letters' case counts as well.
  EXPECT_TRUE(point_zhongjie::dicang_codepoint_huasheng1(form, "港股", "700", 60000).empty());
  ocr->otherwise = "bili";
  EXPECT_TRUE(point_zhongjie::dicang_codepoint_huasheng1(form, "美股", "BILI", 60000).empty());
}

TEST_F(LocatorTest, HuashengReadsNothingWithoutCodeHandleOrMarket) {
  ocr->otherwise = "00700";
  EXPECT_TRUE(point_zhongjie::dicang_codepoint_huasheng1(form, "港股", "", 60000).empty());
  EXPECT_TRUE(point_zhongjie::dicang_codepoint_huasheng1(form, "港股", "00700", 0).empty());
  EXPECT_TRUE(point_zhongjie::dicang_codepoint_huasheng1(form, "A股", "00700", 60000).empty());
  EXPECT_TRUE(capture->grabbed().empty());
  // These three refusals are silent, unlike those of the order list. A handle that is merely too
  // low, as below, passes this test and is logged once per row by jie_num.
  EXPECT_TRUE(form.log_lines().empty());

  EXPECT_TRUE(point_zhongjie::dicang_codepoint_huasheng1(form, "港股", "00700", 5000).empty());
  EXPECT_EQ(form.log_lines(), std::vector<std::string>(5, "jietu_zhongjie.jie_num,  句柄为空"));
}

// A code that no row shows is not held only if every row searched could be read: a row whose
// reading was refused, not captured or not run to its end by the engine may show it.
TEST_F(LocatorTest, TellsWhetherEveryRowSearchedWasRead) {
  // Returns just the flag, not the rows: the calls below differ in why a row went unread, and the
  // rows would be empty in each case.
  const auto orders_read = [&](const std::string& code, platform::Handle list) {
    return capture::point_data::weituocode_point2(form, list, code, {10, 26, 55, 42}, {0, 1, 2}, 20,
                                                  kDigits, names(3))
        .every_row_read;
  };
  const auto huasheng_read = [&](const std::string& market, platform::Handle panel) {
    return capture::point_data::chicang_codepoint_huasheng2(form, market, "00700", panel)
        .every_row_read;
  };
  ocr->otherwise = "601318";
  EXPECT_TRUE(orders_read("600000", 60000));
  ocr->otherwise = "01810";
  EXPECT_TRUE(huasheng_read("港股", 60000));
  ocr->otherwise = "601318";
  // A refused code leaves its rows unread, so the flag is false although the engine would have
  // answered with a proper code.
  EXPECT_FALSE(orders_read("6", 60000));
  EXPECT_FALSE(orders_read("600000", 5000));
  EXPECT_FALSE(huasheng_read("A股", 60000));
  EXPECT_FALSE(huasheng_read("港股", 5000));

  // One row's engine run ends badly while the others read other codes.
  ocr->before_answer = [](const std::string& picname) {
    // The exception is thrown in one row's reading; it must not end the search, but has to clear
    // the flag for the whole list.
    if (picname == "row1" || picname == "00700_chicang1") throw std::runtime_error("engine gone");
  };
  EXPECT_FALSE(orders_read("600000", 60000));
  EXPECT_FALSE(huasheng_read("港股", 60000));
  ocr->before_answer = nullptr;
  ocr->failure = "tesseract was stopped after 10000 ms";
  // The engine's scripted text is the code sought itself. With the failure set, that text must
  // neither produce a match nor let the rows pass as read.
  const auto search = capture::point_data::weituocode_point2(
      form, 60000, "601318", {10, 26, 55, 42}, {0, 1, 2}, 20, kDigits, names(3));
  EXPECT_TRUE(search.rows.empty());
  EXPECT_FALSE(search.every_row_read);
  EXPECT_FALSE(huasheng_read("港股", 60000));
}

// A reading that no code of the market looks like (another window over the list, a cell cut
// in half) is no row of another code: the list was not read. A blank row shows no code.
TEST_F(LocatorTest, AReadingThatIsNoCodeOfTheMarketIsNotRead) {
  struct Case {
    const char* market;
    const char* reading;
    bool read;
  };
  // A-share readings are judged after repair and need six digits; Hong Kong codes need five
  // digits, and US codes capital letters, of which seven are too many. White space alone counts as
  // blank, so it leaves the flag true.
  const Case cases[] = {
      {"A股", "601318", true},  {"A股", "", true},          {"A股", "  \n", true},
      {"A股", "3141", false},   {"A股", "1233", false},     {"A股", "6013180", false},
      {"A股", "60a318", false}, {"港股", "01810", true},    {"港股", "", true},
      {"港股", "1810", false},  {"港股", "601318", false},  {"美股", "MSFT", true},
      {"美股", "", true},       {"美股", "QWERTYU", false}, {"美股", "bili", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.market) + " '" + c.reading + "'");
    // Just the order-list locator takes its market from the form; the Huasheng one is handed it as
    // an argument.
    form.quanshang = c.market;
    ocr->otherwise = c.reading;
    const bool read =
        std::string(c.market) == "A股"
            ? capture::point_data::weituocode_point2(form, 60000, "600000", {10, 26, 55, 42},
                                                     {0, 1}, 20, kDigits, names(2))
                  .every_row_read
            : capture::point_data::chicang_codepoint_huasheng2(form, c.market, "00700", 60000)
                  .every_row_read;
    EXPECT_EQ(read, c.read);
  }
}

// The A-share client's lists tell nothing of a code of another market: under "港股" a row of
// them is not read, never "no row of the code" (which would pass for none held).
TEST_F(LocatorTest, AShareListsUnderAnotherMarketAreNotRead) {
  ocr->otherwise = "600000";
  for (const char* market : {"港股", "美股"}) {
    form.quanshang = market;
    const auto search = capture::point_data::weituocode_point2(
        form, 60000, "00700", {10, 26, 55, 42}, {0, 1}, 20, kDigits, names(2));
    EXPECT_TRUE(search.rows.empty()) << market;
    EXPECT_FALSE(search.every_row_read) << market;
  }
}

TEST_F(LocatorTest, ARowWhoseTestFailsCountsAsNoMatch) {
  ocr->otherwise = "00700";
  ocr->before_answer = [](const std::string& picname) {
    if (picname == "00700_chicang1") throw std::runtime_error("engine gone");
  };
  // Four of the five rows still match. The exception stays inside its own row and does not reach
  // the caller.
  EXPECT_EQ(point_zhongjie::dicang_codepoint_huasheng1(form, "港股", "00700", 60000).size(), 4u);
}

}  // namespace
}  // namespace capture_test
