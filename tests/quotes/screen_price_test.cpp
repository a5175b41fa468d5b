// The prices read off the second client's trade panel, on a scripted OCR engine.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/number_text.h"
#include "capture/jietu_zhongjie.h"
#include "form/tick.h"
#include "quotes/pankou_data1.h"
#include "quotes/pankou_data2.h"
#include "quotes/pankou_zhongjie.h"
#include "quotes/price_steps.h"
#include "quotes/xianjia_point.h"
#include "quotes_fixture.h"

namespace {

using form::Tick;
using quotes::pankou_data1;

// The scripted engine answers without regard to what lies in the rectangle. It still needs its
// four numbers, because a shorter one is refused before any reading.
const capture::Rectangle kTop{185, 32, 244, 58};

// Starts out as window 3 on the Hong Kong stock 00700. Tests for other markets change quanshang
// and code on the form before they read.
class ScreenPrice : public ::testing::Test {
 protected:
  ScreenPrice() {
    form.use_ocr(ocr);
    panel = form.sim().start_huasheng(1, "港股")->handles().trades.at(0);
    Tick::chuangkou = "3";
    form.quanshang = "港股";
    form.code = "00700";
  }

  // Scripts one text for all pictures and runs a single reading on it. The return type is
  // qualified because the plain name means the fixture inside this class.
  quotes::ScreenPrice read(const std::string& text) {
    ocr.set(text);
    return pankou_data1().pankou_xianjia1(form, panel, kTop, capture::kPriceConfig, "pic");
  }

  // The order is ask, bid, last price, and the expected lists in the tests follow it.
  std::vector<std::string> price_fields() const {
    return {ui.ask1.text(), ui.bid1.text(), ui.nowprice_txt.text()};
  }

  quotes_test::QuotesForm form;
  form::Ui& ui = form.ui;
  // The platform stores just the address of this engine, so it has to be a member that outlives
  // the readings and not a local of the constructor.
  quotes_test::ScriptedOcr ocr;
  platform::Handle panel = 0;
};

// The step comes from the band of the price read and serves both sides. At 0.25 the step is 0.005,
// giving 0.255 and 0.245, although 0.245 itself lies in the band that steps by 0.001. At 9.99 the
// step is still 0.01, so the ask is 10.0, while 10 already steps by 0.02.
TEST_F(ScreenPrice, HongKongBestPricesOneBandStepAway) {
  struct Case {
    const char* text;
    double ask;
    double bid;
    const char* nowprice;
  } cases[] = {
      {"0.123", 0.124, 0.122, "0.123"},   {"0.25", 0.255, 0.245, "0.25"},
      {"0.26", 0.265, 0.255, "0.26"},     {"9.99", 10.0, 9.98, "9.99"},
      {"10", 10.02, 9.98, "10.0"},        {"385.2\n", 385.4, 385.0, "385.2"},
      {"1500", 1501.0, 1499.0, "1500.0"}, {"2000", 2005.0, 1995.0, "2000.0"},
      {"12.5.", 12.52, 12.48, "12.5"},  // one trailing point dropped
  };
  for (const auto& c : cases) {
    const auto price = read(c.text);
    EXPECT_TRUE(price.published) << c.text;
    // Compared exactly and without a tolerance, so a sum that kept stray binary digits would fail
    // here.
    EXPECT_EQ(Tick::ask1, c.ask) << c.text;
    EXPECT_EQ(Tick::bid1, c.bid) << c.text;
    EXPECT_EQ(price_fields(),
              (std::vector<std::string>{base::num_text(c.ask), base::num_text(c.bid), c.nowprice}))
        << c.text;
  }
  // The picture name given to the reading becomes the file name in the form's picture folder.
  EXPECT_TRUE(std::filesystem::exists(form.basepath / "picture" / "pic.png"));
}

// The last price is still stored and shown when no step exists for it. Just the best prices are
// held back, so they keep the values of the reading before.
TEST_F(ScreenPrice, HongKongPriceOutsideTheBandsPublishesNoBestPrices) {
  // Puts 10.02 in place as the ask, which the two readings below must leave alone.
  read("10");
  for (const char* text : {"9995", "0.005"}) {
    const auto price = read(text);
    EXPECT_FALSE(price.published) << text;
    EXPECT_EQ(Tick::xianjia, price.price) << text;
    EXPECT_EQ(Tick::ask1, 10.02) << text;
    EXPECT_EQ(ui.ask1.text(), "10.02") << text;
    EXPECT_EQ(ui.nowprice_txt.text(), base::num_text(price.price)) << text;
  }
}

TEST_F(ScreenPrice, OtherMarketsStepByTheCode) {
  struct Case {
    const char* quanshang;
    const char* code;
    const char* text;
    std::vector<std::string> fields;  // ask1, bid1, nowprice_txt
  } cases[] = {
      {"美股", "AAPL", "12.346", {"12.36", "12.34", "12.35"}},
      {"A股", "510300", "3.4567", {"3.458", "3.456", "3.457"}},
      {"A股", "159915", "3.4567", {"3.458", "3.456", "3.457"}},
      {"美股", "1", "3.4567", {"3.47", "3.45", "3.46"}},  // one character "1": two decimals
      {"美股", "5", "3.4567", {"3.458", "3.456", "3.457"}},
  };
  for (const auto& c : cases) {
    form.quanshang = c.quanshang;
    form.code = c.code;
    const auto price = read(c.text);
    EXPECT_TRUE(price.published) << c.code;
    EXPECT_EQ(price_fields(), c.fields) << c.code;
    // The stored price is the rounded one, not the number as it was read.
    EXPECT_EQ(base::num_text(Tick::xianjia), c.fields[2]) << c.code;
  }
}

// A text that gives no number sets the last price to 0.0, which tells callers that nothing was
// read. The best prices, the offset prices and the fields stay as the good reading left them.
TEST_F(ScreenPrice, NothingReadChangesNothingButTheLastReading) {
  // With an offset typed in, the offset prices would move if a bad reading were still worked
  // through.
  ui.duoyifen_txt.setText("0.01");
  for (const char* quanshang : {"港股", "美股"}) {
    form.quanshang = quanshang;
    read("10");
    const auto fields = price_fields();
    // Copied before the bad readings, since these static values are what those readings could
    // overwrite.
    const double s1 = Tick::duoyifen_s1, b1 = Tick::duoyifen_b1, ask = Tick::ask1;
    for (const char* text : {"", ".", "1.2.3"}) {
      const auto price = read(text);
      EXPECT_FALSE(price.published) << quanshang << " " << text;
      EXPECT_EQ(price.price, 0.0);
      EXPECT_EQ(Tick::xianjia, 0.0);
      EXPECT_EQ(Tick::ask1, ask);
      EXPECT_EQ(Tick::duoyifen_s1, s1);
      EXPECT_EQ(Tick::duoyifen_b1, b1);
      EXPECT_EQ(price_fields(), fields) << quanshang << " " << text;
    }
  }
}

// The sell price is the ask less the offset and the buy price is the bid plus it: 10.02 - 0.01 =
// 10.01 and 9.98 + 0.01 = 9.99.
TEST_F(ScreenPrice, OffsetPrices) {
  ui.duoyifen_txt.setText("0.01");
  read("10");  // 10.02 and 9.98
  EXPECT_EQ(Tick::duoyifen_s1, 10.01);
  EXPECT_EQ(Tick::duoyifen_b1, 9.99);
  ui.duoyifen_txt.setText("0.005");
  read("10");
  EXPECT_EQ(Tick::duoyifen_s1, 10.015);  // three decimals in every Hong Kong band
  ui.duoyifen_txt.setText("");
  // The market changes as well, so the old value can remain only because the offset is empty.
  form.quanshang = "美股";
  read("12.346");
  EXPECT_EQ(Tick::duoyifen_s1, 10.015);  // an empty offset keeps them
}

TEST_F(ScreenPrice, AnyOtherMarketOnlyKeepsThePrice) {
  form.quanshang = "0";
  // A text no reading of 10 would produce, so an unwanted write to the field would show.
  ui.ask1.setText("1.0");
  const auto price = read("10");
  EXPECT_FALSE(price.published);
  EXPECT_EQ(Tick::xianjia, 10.0);
  EXPECT_EQ(Tick::ask1, 0.0);
  EXPECT_EQ(ui.ask1.text(), "1.0");
}

// Three numbers make no rectangle. The result is 0.0, the same as for an unreadable picture, and
// the log line is what tells the two apart.
TEST_F(ScreenPrice, ShortRectangleIsNotRead) {
  const double price = quotes::pankou_data2().pankou_xianjia2(form, panel, {185, 32, 244},
                                                              capture::kPriceConfig, "pic");
  EXPECT_EQ(price, 0.0);
  EXPECT_EQ(form.log(),
            std::vector<std::string>{"chicang_data.weituonum_price2,  weituonum_point坐标为空"});
}

TEST_F(ScreenPrice, OneShotQuoteReadsTheTradePanel) {
  ocr.set("385.2");
  const auto quote = quotes::pankou_zhongjie().getpankou_yici(form, panel);
  // The screen gives no closing price, so close stays empty and must be tested before use.
  EXPECT_FALSE(quote.close);
  EXPECT_EQ(quote.xianjia, 385.2);
  EXPECT_EQ(ui.nowprice_txt.text(), "385.2");
  // The picture is named after the window and the code, as xianjia_picname builds it.
  EXPECT_TRUE(std::filesystem::exists(form.basepath / "picture" / "chuangkou3_00700_xianjia.png"));

  // xianjia_point has no rectangle for this market, so the price is 0.0 and the field is not
  // written.
  form.quanshang = "A股";  // no screen price for A-shares
  ui.nowprice_txt.setText("1.0");
  EXPECT_EQ(quotes::pankou_zhongjie().getpankou_yici(form, panel).xianjia, 0.0);
  EXPECT_EQ(ui.nowprice_txt.text(), "1.0");
}

// For US stocks the lower rectangle holds from 6:00 up to and including 21:30, and the top one
// from 21:31 over midnight to 4:59. Between 5:00 and 5:59 there is none. The Hong Kong rectangle
// is the same at both hours tried, 5:30 among them.
TEST(XianjiaPoint, RectangleByMarketAndLocalTime) {
  const capture::Rectangle top{185, 32, 244, 58};
  const capture::Rectangle lower{185, 53, 242, 76};
  struct Case {
    const char* quanshang;
    int hour;
    int minute;
    std::optional<capture::Rectangle> point;
  } cases[] = {
      {"美股", 21, 30, lower},       {"美股", 21, 31, top}, {"美股", 23, 59, top},
      {"美股", 0, 0, top},           {"美股", 4, 59, top},  {"美股", 5, 0, std::nullopt},
      {"美股", 5, 59, std::nullopt}, {"美股", 6, 0, lower}, {"美股", 10, 45, lower},
      {"港股", 5, 30, top},          {"港股", 12, 0, top},  {"A股", 10, 0, std::nullopt},
      {"0", 10, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(quotes::xianjia_point(c.quanshang, {c.hour, c.minute, 0}), c.point)
        << c.quanshang << " " << c.hour << ":" << c.minute;
  }
  EXPECT_EQ(quotes::xianjia_picname("3", "00700"), "chuangkou3_00700_xianjia");
}

// A band includes its lower bound and excludes its upper one: 0.2499 steps by 0.001 and 0.25 by
// 0.005. Below 0.01 and from 9995 on the result is empty, so callers have to test it before they
// use the step.
TEST(PriceSteps, HongKongBands) {
  EXPECT_FALSE(quotes::hk_price_step(0.0));
  EXPECT_FALSE(quotes::hk_price_step(0.009));
  EXPECT_EQ(quotes::hk_price_step(0.01)->step, 0.001);
  EXPECT_EQ(quotes::hk_price_step(0.2499)->step, 0.001);
  EXPECT_EQ(quotes::hk_price_step(0.25)->step, 0.005);
  EXPECT_EQ(quotes::hk_price_step(0.25)->decimals, 3);
  EXPECT_EQ(quotes::hk_price_step(0.5)->decimals, 2);
  EXPECT_EQ(quotes::hk_price_step(1999.99)->step, 1.0);
  EXPECT_EQ(quotes::hk_price_step(2000)->step, 5.0);
  EXPECT_EQ(quotes::hk_price_step(9994.99)->step, 5.0);
  EXPECT_FALSE(quotes::hk_price_step(9995));
}

// The best-price check: the ask and the bid read from two rectangles.
class AskBid : public ScreenPrice {
 protected:
  // The two texts are told apart by picture name, so the names scripted here must match those
  // passed to pankou_askbid.
  void check(const char* ask, const char* bid) {
    ocr.answer("ask", ask);
    ocr.answer("bid", bid);
    pankou_data1().pankou_askbid(form, panel, {10, 10, 60, 30}, {10, 40, 60, 60},
                                 capture::kPriceConfig, capture::kPriceConfig, "ask", "bid");
  }
};

// The step at 10.02 is 0.02, so the last price is 10.02 - 0.02 = 10.0, which here equals the bid.
TEST_F(AskBid, HongKongPairGivesTheLastPriceOneStepBelowTheAsk) {
  check("10.02", "10.0");
  EXPECT_EQ(Tick::xianjia, 10.0);
  EXPECT_EQ(price_fields(), (std::vector<std::string>{"10.02", "10.0", "10.0"}));
  EXPECT_TRUE(form.log().empty());
}

// The last price is 10.5 - 0.01 = 10.49, one step under the ask and not the bid of 10.48. The
// offset prices are worked out too, yet the ask and bid fields stay empty.
TEST_F(AskBid, ASharePairSetsOnlyTheLastPriceField) {
  form.quanshang = "A股";
  form.code = "600000";
  ui.duoyifen_txt.setText("0.01");
  check("10.5", "10.48");
  EXPECT_EQ(Tick::xianjia, 10.49);
  EXPECT_EQ(Tick::duoyifen_s1, 10.49);
  EXPECT_EQ(Tick::duoyifen_b1, 10.49);
  EXPECT_EQ(price_fields(), (std::vector<std::string>{"", "", "10.49"}));
}

// A pair more than 0.7 apart is taken for a misreading: 12.5 - 11.7 = 0.8. A missing side is
// refused as well, with a line of its own, and neither case touches the stored price or the
// fields.
TEST_F(AskBid, PairsThatAreNoQuote) {
  Tick::xianjia = 7.0;
  check("12.5", "11.7");
  check("12.5", "");
  EXPECT_EQ(form.log(), (std::vector<std::string>{
                            "pankou_data1.pankou_askbid,窗口3 ask1与bid1查值过大ask1:12.5   "
                            "bid1:11.7,识别出的结果错误",
                            "pankou_data1.pankou_askbid,窗口3 ask1或bid1没有识别出来"}));
  EXPECT_EQ(Tick::xianjia, 7.0);
  EXPECT_EQ(price_fields(), (std::vector<std::string>{"", "", ""}));
  check("1.2", "0.5");  // exactly 0.7 apart: accepted
  EXPECT_EQ(ui.ask1.text(), "1.2");
}

// One bad rectangle drops the whole pair. The bid has its four numbers but also comes back as 0.0,
// and a single line is logged for both.
TEST_F(AskBid, RectanglesOfOtherThanFourNumbersAreNotRead) {
  const auto [ask, bid] = quotes::pankou_data2().pankou_askbid2(
      form, panel, {1, 2, 3, 4, 5}, {1, 2, 3, 4}, capture::kPriceConfig, capture::kPriceConfig,
      "ask", "bid");
  EXPECT_EQ(ask, 0.0);
  EXPECT_EQ(bid, 0.0);
  EXPECT_EQ(form.log(),
            std::vector<std::string>{"chicang_data.weituonum_price2,  weituonum_point坐标为空"});
}

}  // namespace
