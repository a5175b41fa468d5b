// The web quote pass of the price loop and the one-shot quote, on a scripted feed.
#include <gtest/gtest.h>

#include "base/errors.h"
#include "form/tick.h"
#include "quotes/pankou_data1.h"
#include "quotes/pankou_data2.h"
#include "quotes/pankou_zhongjie.h"
#include "quotes_fixture.h"

namespace {

using form::Tick;
using quotes::pankou_data1;
using quotes_test::record;

// Ticking paqu selects web quotes, so these passes are answered by the scripted feed and need no
// client window.
class WebPass : public ::testing::Test {
 protected:
  WebPass() {
    Tick::chuangkou = "3";
    form.code = "600000";
    form.ui.paqu.setChecked(true);
  }

  // A pass of a loop that started `since` seconds ago.
  bool pass(double since = 5.0) {
    // The start is counted back from the manual clock, so a loop's age is set without waiting. The
    // default of 5 seconds is past the first second, in which no tick row is kept.
    return pankou_data1().quotation_tick2(form, form.clock().now() - since);
  }

  quotes_test::QuotesForm form;
  form::Ui& ui = form.ui;
};

// The average price is money over shares, 10234 / 1000 = 10.234, shown with the two decimals of
// this code.
TEST_F(WebPass, ShowsTheQuote) {
  form.feed().answer("600000", record(10.0, 10.5, 10.51, 10.5, 1000, 10234.0));
  ASSERT_TRUE(pass());
  EXPECT_EQ(ui.junjia.text(), "10.23");
  EXPECT_EQ(ui.close.text(), "10.0");
  EXPECT_EQ(ui.ask1.text(), "10.51");
  EXPECT_EQ(ui.bid1.text(), "10.5");
  EXPECT_EQ(ui.nowprice_txt.text(), "10.5");
  EXPECT_EQ(form.tick_df.get().rows(), 1u);
  EXPECT_TRUE(form.log().empty());
  EXPECT_EQ(form.feed().asked(), std::vector<std::string>{"600000"});
}

// An empty code or "0" is stopped by the pass itself and a code of seven characters by gettick,
// both before the feed is asked. Just 600999 gets as far as a query, and the feed does not know
// it.
TEST_F(WebPass, CodesWithoutAQuote) {
  struct Case {
    std::string code;
    std::string line;
    bool asked;
  } cases[] = {
      {"0", "pankou_data1.quotation_tick2,窗口3 代码框不能为空", false},
      {"", "pankou_data1.quotation_tick2,窗口3 代码框不能为空", false},
      {"6000001", "pankou_data2.gettick: code不能为空", false},
      {"600999", "pankou_data2.gettick,code的键找不到", true},
  };
  // Stands for the price shown before, which a pass without a quote must not clear.
  ui.nowprice_txt.setText("9.9");
  for (const auto& c : cases) {
    ui.messbox.clear();
    // The same line again within 10 s would be held back by the loop's limit.
    form.clock().advance(10);
    form.code = c.code;
    // The feed's list grows over the cases, so the difference is what belongs to this one.
    const auto asked_before = form.feed().asked().size();
    EXPECT_FALSE(pass()) << c.code;
    EXPECT_EQ(form.log(), std::vector<std::string>{c.line}) << c.code;
    EXPECT_EQ(form.feed().asked().size() - asked_before, c.asked ? 1u : 0u) << c.code;
    EXPECT_EQ(ui.nowprice_txt.text(), "9.9");
  }
}

// Neither code has an answer scripted. What counts is that both lengths pass the check and reach
// the feed without a prefix or padding.
TEST_F(WebPass, CodesOfTwoAndSixCharactersAreAskedUnchanged) {
  for (const std::string code : {"60", "600000"}) {
    form.code = code;
    pass();
  }
  EXPECT_EQ(form.feed().asked(), (std::vector<std::string>{"60", "600000"}));
}

TEST_F(WebPass, AFailedQueryWritesItsLineAndNothingElse) {
  // A failed query carries a failure text, whereas an unknown code has neither failure nor record.
  // The two therefore lead to different log lines.
  form.feed().answer("600000", platform::QuoteAnswer{"no answer (Read)", std::nullopt});
  ui.ask1.setText("10.51");
  EXPECT_FALSE(pass());
  EXPECT_EQ(form.log(),
            std::vector<std::string>{"pankou_data2.gettick,行情查询失败:no answer (Read)"});
  EXPECT_EQ(ui.ask1.text(), "10.51");
  EXPECT_EQ(form.tick_df.get().rows(), 0u);
}

// Codes like 510300 and 159915 get three decimals: 987.65 / 80 = 12.345625 gives "12.346", and
// "12.35" for 600000. 2675 / 1000 shows "2.67" because the double nearest 2.675 lies just below
// it, and the exact tie 0.125 goes to the even digit, "0.12". With no shares traded the average is
// 0.0 and nothing is divided.
TEST_F(WebPass, AveragePriceDecimalsFollowTheCode) {
  struct Case {
    std::string code;
    double turnover;
    double volume;
    std::string junjia;
  } cases[] = {
      {"600000", 80, 987.65, "12.35"},  {"159915", 80, 987.65, "12.346"},
      {"510300", 80, 987.65, "12.346"}, {"600000", 1000, 2675, "2.67"},
      {"600000", 1000, 125, "0.12"},    {"600000", 0, 5000, "0.0"},
  };
  for (const auto& c : cases) {
    form.code = c.code;
    form.feed().answer(c.code, record(10, 10, 10.01, 10, c.turnover, c.volume));
    pass();
    EXPECT_EQ(ui.junjia.text(), c.junjia) << c.code << " " << c.volume;
  }
}

// A young loop still shows prices, but it adds no row and leaves the speed text as it was. The
// limit is inclusive: 0.999 seconds is too early and 1.0 is enough.
TEST_F(WebPass, NoTickRowInTheFirstSecond) {
  form.feed().answer("600000", record(10, 10.1, 10.11, 10.1));
  ui.minute1_speed.setText("0.5");
  pass(0.999);
  EXPECT_EQ(form.tick_df.get().rows(), 0u);
  EXPECT_EQ(ui.minute1_speed.text(), "0.5");
  EXPECT_EQ(ui.nowprice_txt.text(), "10.1");
  pass(1.0);
  EXPECT_EQ(form.tick_df.get().rows(), 1u);
}

TEST_F(WebPass, TickRowsAndTheOneMinuteSpeed) {
  // The first row is its own reference: money 10000 over 1000 shares, last price 10.1.
  form.feed().answer("600000", record(10, 10.1, 10.11, 10.1, 1000, 10000));
  pass();
  // The speed is the last price against the reference average in percent: (10.1 - 10.0) / 10.0
  // gives 1 %.
  EXPECT_EQ(ui.minute1_speed.text(), "1.0");  // 0.99999999999999645 rounded
  const base::Table table = form.tick_df.get();
  EXPECT_EQ(table.columns(), (std::vector<std::string>{"agv", "name", "open", "close", "now",
                                                       "high", "low", "buy", "sell", "turnover",
                                                       "volume", "bid1", "ask1", "date", "time"}));
  EXPECT_EQ(table.at(0, "agv"), "10.0");
  EXPECT_EQ(table.at(0, "name"), "浦发银行");
  EXPECT_EQ(table.at(0, "ask1"), "10.11");
  EXPECT_EQ(table.at(0, "time"), "10:15:30");

  // Rows with averages 1, 2, ..., 45: with 45 rows the reference is the 30th newest, average
  // 16, and only the newest 30 are kept.
  form.tick_df = base::Table{};
  for (int i = 1; i <= 45; ++i) {
    form.feed().answer("600000", record(10, 20, 20.01, 20, 1000, 1000.0 * i));
    pass();
  }
  EXPECT_EQ(form.tick_df.get().rows(), 30u);
  // The oldest row kept of 45 is number 45 - 30 + 1 = 16, so its average is 16.
  EXPECT_EQ(form.tick_df.get().at(0, "agv"), "16.0");
  EXPECT_EQ(ui.minute1_speed.text(), "25.0");  // 20 against 16

  // A reference average of 0 (nothing traded yet) shows "0".
  form.tick_df = base::Table{};
  form.feed().answer("600000", record(10, 10.1, 10.11, 10.1, 0, 0));
  pass();
  EXPECT_EQ(ui.minute1_speed.text(), "0");
}

// The speed is about -0.00001 %, which rounds to zero but keeps its sign, and the text shows that
// sign.
TEST_F(WebPass, ASpeedThatRoundsToZeroFromBelowShowsMinusZero) {
  form.feed().answer("600000", record(10, 9.999999, 10.01, 9.99, 1000, 10000));
  pass();
  EXPECT_EQ(ui.minute1_speed.text(), "-0.0");
}

TEST_F(WebPass, OffsetPrices) {
  struct Case {
    std::string code;
    double ask;
    double bid;
    std::string offset;
    double s1;
    double b1;
  } cases[] = {
      {"600000", 10.5, 10.48, "0.01", 10.49, 10.49},
      {"600000", 10.5, 10.48, "0.10", 10.4, 10.58},  // four characters: used
      {"510300", 10.123, 10.121, "0.001", 10.122, 10.122},
      {"600000", 0.0, 10.48, "0.01", 0.0, 10.49},  // nothing offered: no sell price
      {"600000", 0.0, 0.0, "0.01", 0.0, 0.0},      // a suspended stock
  };
  for (const auto& c : cases) {
    form.code = c.code;
    ui.duoyifen_txt.setText(c.offset);
    form.feed().answer(c.code, record(10, c.bid, c.ask, c.bid));
    pass();
    EXPECT_EQ(Tick::duoyifen_s1, c.s1) << c.code << " " << c.offset;
    EXPECT_EQ(Tick::duoyifen_b1, c.b1) << c.code << " " << c.offset;
  }
}

// The length of the text decides, not its value: "0.1" is a number but has three characters, while
// "0.10" above is used. The pass still succeeds.
TEST_F(WebPass, ShortOffsetTextsLeaveTheOffsetPrices) {
  // Two values that no offset here could produce, so a recalculation would be noticed.
  Tick::duoyifen_s1 = 1.23;
  Tick::duoyifen_b1 = 4.56;
  form.feed().answer("600000", record(10, 10.5, 10.5, 10.48));
  for (const std::string offset : {"", "0.1", " 1"}) {
    ui.duoyifen_txt.setText(offset);
    EXPECT_TRUE(pass());
    EXPECT_EQ(Tick::duoyifen_s1, 1.23) << offset;
    EXPECT_EQ(Tick::duoyifen_b1, 4.56) << offset;
  }
}

// Four characters pass the length check, so the conversion is tried and throws. The price fields
// were written before that and stay written, so a caller that catches the error has a
// half-finished pass.
TEST_F(WebPass, AnOffsetThatIsNoNumberFailsAfterThePriceFields) {
  ui.duoyifen_txt.setText("abcd");
  form.feed().answer("600000", record(10, 10.5, 10.51, 10.5));
  EXPECT_THROW(pass(), base::ValueError);
  EXPECT_EQ(ui.nowprice_txt.text(), "10.5");
}

TEST_F(WebPass, OneShotQuoteShowsTheRecordWithoutATickRow) {
  quotes::pankou_zhongjie zhongjie;
  ui.duoyifen_txt.setText("0.01");
  form.feed().answer("600000", record(9.8, 10.49, 10.5, 10.49, 0, 0));
  // No trade panel is needed for a web quote, so the handle can be 0.
  const auto quote = zhongjie.getpankou_yici(form, 0);
  EXPECT_EQ(quote.close, 9.8);
  EXPECT_EQ(ui.junjia.text(), "0.0");
  EXPECT_EQ(ui.close.text(), "9.8");
  EXPECT_EQ(ui.ask1.text(), "10.5");
  EXPECT_EQ(ui.bid1.text(), "10.49");
  EXPECT_EQ(ui.nowprice_txt.text(), "10.49");
  // Here 10.5 - 0.01 = 10.49 and 10.49 + 0.01 = 10.5, so the two offset prices have changed places
  // with the bid and the ask.
  EXPECT_EQ(Tick::duoyifen_s1, 10.49);
  EXPECT_EQ(Tick::duoyifen_b1, 10.5);
  EXPECT_EQ(form.tick_df.get().rows(), 0u);

  // No record: its line, nothing written, no close to take a base price from.
  form.code = "6000001";
  ui.close.setText("9.8");
  const auto none = zhongjie.getpankou_yici(form, 0);
  EXPECT_FALSE(none.close);
  EXPECT_EQ(form.log(), std::vector<std::string>{"pankou_data2.gettick: code不能为空"});
  EXPECT_EQ(ui.close.text(), "9.8");
}

// No answer is kept between calls, so a caller that needs one quote twice should hold on to the
// record.
TEST_F(WebPass, TwoCallsMakeTwoQueries) {
  form.feed().answer("600000", record(10, 10.5, 10.51, 10.5));
  quotes::pankou_data2().gettick(form, "600000");
  quotes::pankou_data2().gettick(form, "600000");
  EXPECT_EQ(form.feed().asked().size(), 2u);
}

}  // namespace
