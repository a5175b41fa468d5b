// The price loop: quote, grid pass, pause, until its flag is cleared or a pass fails.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "form/tick.h"
#include "platform/http_quote_feed.h"
#include "platform/sim/sim_market.h"
#include "platform/sim/sim_quote_server.h"
#include "quotes/pankou_zhongjie.h"
#include "quotes_fixture.h"

namespace {

using form::Tick;
using quotes_test::record;

// Waits for a condition that the loop's thread brings about; false after a generous while, so a
// fault shows as a failed test and not as a hung one.
bool eventually(const std::function<bool()>& condition) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// A form set for automatic trading of 600000 with typed trigger distances of 1 % either way
// around the base price 10.0, three lots of 100, 200 and 300 with the grid position at their
// middle; every loop shown running.
class PriceLoop : public ::testing::Test {
 protected:
  PriceLoop() {
    quotes_test::trade_600000(form);
    form.fantan_chouma = std::vector<long long>{5};
  }

  void start_running(platform::Handle trade_huasheng = 0) {
    ui.shuaxinxianjia.setText("现价中...");
    ui.autotrade_btn.setText("自动中...");
    ui.querychengjiao_btn.setText("成交中...");
    Tick::zidongjiaoyi = true;
    Tick::querychengjiao_kaiguan = true;
    Tick::xianjia_kaiguan = true;
    form.loops.start(form::LoopKind::price, [this, trade_huasheng](std::uint64_t run) {
      quotes::pankou_zhongjie().getpankou(form, trade_huasheng, run);
    });
  }

  void stop() {
    Tick::xianjia_kaiguan = false;
    form.loops.join(form::LoopKind::price);
  }

  bool ended() {
    return eventually([this] { return !form.loops.running(form::LoopKind::price); });
  }

  // Quotes and trading back to idle after a failed pass, and no direction left for trading; the
  // fill watcher keeps watching the pending order.
  void expect_everything_stopped() {
    EXPECT_FALSE(Tick::xianjia_kaiguan);
    EXPECT_FALSE(Tick::zidongjiaoyi);
    EXPECT_TRUE(Tick::querychengjiao_kaiguan);
    EXPECT_EQ(ui.shuaxinxianjia.text(), "刷新现价");
    EXPECT_EQ(ui.autotrade_btn.text(), "自动交易");
    EXPECT_EQ(ui.querychengjiao_btn.text(), "成交中...");
    EXPECT_EQ(ui.fangxiang_txt.text(), "无");
  }

  std::vector<std::string> directions() { return directions_.get(); }

  quotes_test::QuotesForm form;
  form::Ui& ui = form.ui;

 private:
  quotes_test::ShownTexts directions_{ui.fangxiang_txt};
};

TEST_F(PriceLoop, MovesAcrossGridLevelsOverTheLocalQuoteServer) {
  platform::sim::SimMarket market(form.clock());
  market.set_path("600000", {10.0, 10.05, 10.12, 10.0, 9.88});
  platform::sim::SimQuoteServer server(market);
  platform::HttpQuoteFeed feed(server.base_url(), "https://finance.sina.com.cn");
  form.use_feed(feed);

  start_running();
  ASSERT_TRUE(eventually([&] { return server.requests() >= 8; }));
  stop();

  // 10.12 lies 1.3 % above the base price: sell; 9.88 lies 1.2 % below: buy.
  EXPECT_EQ(directions(), (std::vector<std::string>{"无", "S", "无", "B"}));
  EXPECT_EQ(ui.nowprice_txt.text(), "9.88");
  EXPECT_EQ(ui.ask1.text(), "9.89");
  EXPECT_EQ(ui.now_diejuli.text(), "-1.2");
  EXPECT_EQ(ui.buyge_chouma.text(), ui.sellge_chouma.text());
  EXPECT_NE(ui.buyge_chouma.text(), "");
  EXPECT_TRUE(form.log().empty()) << form.log().front();
  EXPECT_EQ(ui.shuaxinxianjia.text(), "现价中...");  // a stop is run control's to show
}

TEST_F(PriceLoop, QuoteServerThatStopsAnsweringStopsTheLoop) {
  using platform::sim::QuoteServerFailure;
  const std::function<void(platform::sim::SimQuoteServer&)> failures[] = {
      [](auto& server) { server.stall(30); },
      [](auto& server) { server.set_failure(QuoteServerFailure::status_500); },
      [](auto& server) { server.set_failure(QuoteServerFailure::empty_body); },
  };
  const std::string lines[] = {"行情查询失败:no answer (Read)", "行情查询失败:HTTP status 500",
                               "行情查询失败:empty answer"};
  for (std::size_t i = 0; i < std::size(failures); ++i) {
    ui.messbox.clear();
    platform::sim::SimMarket market(form.clock());
    market.set_path("600000", {10.0, 10.12});
    platform::sim::SimQuoteServer server(market);
    // The feed's own time limit: the quotes before the failure must come in time on a loaded
    // machine too, and the stall outlasts it.
    platform::HttpQuoteFeed feed(server.base_url(), "https://finance.sina.com.cn");
    form.use_feed(feed);

    start_running();
    ASSERT_TRUE(eventually([&] { return ui.fangxiang_txt.text() == "S"; }));
    failures[i](server);
    ASSERT_TRUE(ended()) << i;
    EXPECT_EQ(form.log(), std::vector<std::string>{"pankou_data2.gettick," + lines[i]});
    expect_everything_stopped();
    server.stall(0);
  }
}

TEST_F(PriceLoop, PassesWithoutAFreshQuoteStopTheLoop) {
  struct Case {
    std::function<void()> set;
    std::string line;
  } cases[] = {
      {[&] { form.code = "600999"; }, "pankou_data2.gettick,code的键找不到"},
      {[&] { form.code = "0"; }, "pankou_data1.quotation_tick2,窗口3 代码框不能为空"},
      {[&] { ui.paqu.setChecked(false); }, "pankou_zhongjie.loop_paqu,窗口3 A股此时没有现价坐标"},
  };
  form.feed().answer("600000", record(10, 10.12, 10.13, 10.12));
  for (const auto& c : cases) {
    ui.messbox.clear();
    form.code = "600000";
    ui.paqu.setChecked(true);
    ui.fangxiang_txt.setText("S");
    c.set();
    start_running();
    ASSERT_TRUE(ended()) << c.line;
    EXPECT_EQ(form.log(), std::vector<std::string>{c.line});
    expect_everything_stopped();
  }
}

TEST_F(PriceLoop, FailedGridPassStopsTheLoop) {
  form.feed().answer("600000", record(10, 10.12, 10.13, 10.12));
  ui.jijia_txt.setText("abc");
  start_running();
  ASSERT_TRUE(ended());
  EXPECT_EQ(form.log(), std::vector<std::string>{
                            "pankou_zhongjie.getpankou,could not convert string to float: 'abc'"});
  expect_everything_stopped();
  EXPECT_EQ(ui.nowprice_txt.text(), "10.12");  // what the pass wrote before stays
}

TEST_F(PriceLoop, FailedScreenReadingStopsTheLoop) {
  quotes_test::ScriptedOcr ocr;
  form.use_ocr(ocr);
  const auto panel = quotes_test::screen_quotes(form, "港股", "00700");
  ui.jijia_txt.setText("380");
  ocr.set("385.2");
  start_running(panel);
  ASSERT_TRUE(eventually([&] { return ui.fangxiang_txt.text() == "S"; }));
  ocr.set("");
  ASSERT_TRUE(ended());
  EXPECT_EQ(form.log(), std::vector<std::string>{"pankou_zhongjie.loop_paqu,窗口3 没有读到现价"});
  expect_everything_stopped();
  EXPECT_EQ(ui.nowprice_txt.text(), "385.2");
}

// An answer that holds no record of the code is no quote: its pass fails like any other, with
// one line (the same line at most once per 10 s, however often the loop is started again), and
// the price loop stops with automatic trading rather than trading on the last price.
TEST_F(PriceLoop, AnAnswerWithoutTheCodesRecordIsAFailedPass) {
  form.feed().answer("600000", record(10, 10.12, 10.13, 10.12));
  start_running();
  ASSERT_TRUE(eventually([&] { return ui.fangxiang_txt.text() == "S"; }));
  form.feed().answer("600000", platform::QuoteAnswer{});
  ASSERT_TRUE(ended());
  const std::string line = "pankou_data2.gettick,code的键找不到";
  EXPECT_EQ(form.log(), std::vector<std::string>{line});
  expect_everything_stopped();
  EXPECT_EQ(ui.nowprice_txt.text(), "10.12");

  start_running();
  ASSERT_TRUE(ended());
  EXPECT_EQ(form.log(), std::vector<std::string>{line});
  expect_everything_stopped();

  form.clock().advance(10);
  start_running();
  ASSERT_TRUE(ended());
  EXPECT_EQ(form.log(), (std::vector<std::string>{line, line}));
  expect_everything_stopped();
}

struct ZeroCase {
  const char* market;
  const char* code;
  const char* zero;  // what the OCR reads off the price field
};

void PrintTo(const ZeroCase& c, std::ostream* out) { *out << c.code << " " << c.zero; }

class ScreenPriceZero : public PriceLoop, public ::testing::WithParamInterface<ZeroCase> {};

// The same for a price the second client shows that reads 0.
TEST_P(ScreenPriceZero, IsAFailedPass) {
  quotes_test::ScriptedOcr ocr;
  form.use_ocr(ocr);
  const auto panel = quotes_test::screen_quotes(form, GetParam().market, GetParam().code);
  ui.jijia_txt.setText("380");
  ocr.set("385.2");
  start_running(panel);
  ASSERT_TRUE(eventually([&] { return ui.fangxiang_txt.text() == "S"; }));
  ocr.set(GetParam().zero);
  ASSERT_TRUE(ended());
  EXPECT_EQ(form.log(), std::vector<std::string>{"pankou_zhongjie.loop_paqu,窗口3 没有读到现价"});
  expect_everything_stopped();
  EXPECT_EQ(ui.nowprice_txt.text(), "385.2");
}

INSTANTIATE_TEST_SUITE_P(Table, ScreenPriceZero,
                         ::testing::Values(ZeroCase{"港股", "00700", "0"},
                                           ZeroCase{"港股", "00700", "0.00"},
                                           ZeroCase{"美股", "BILI", "0"},
                                           ZeroCase{"美股", "BILI", "0.0"}));

// A feed whose one query outlasts a stop of the loop: while it is under way the user stops
// every loop, starts the fill watcher and starts the price loop again, which waits for this
// loop to return. Then the query fails.
class StoppedDuringTheQuery : public platform::QuoteFeed {
 public:
  explicit StoppedDuringTheQuery(form::Form& form) : form_(form) {}
  platform::QuoteAnswer query(const std::string&) override {
    form_.allstop();
    form_.ui.querychengjiao_btn.setText("成交中...");
    Tick::querychengjiao_kaiguan = true;
    form_.ui.shuaxinxianjia.setText("现价中...");
    return {"no answer (Read)", std::nullopt};
  }

 private:
  form::Form& form_;
};

TEST_F(PriceLoop, PassFailingAfterAStopLeavesTheRunStateToTheUser) {
  StoppedDuringTheQuery feed(form);
  form.use_feed(feed);
  start_running();
  ASSERT_TRUE(ended());
  EXPECT_EQ(form.log(),
            std::vector<std::string>{"pankou_data2.gettick,行情查询失败:no answer (Read)"});
  // What the user started after the stop stays as the user left it.
  EXPECT_EQ(ui.shuaxinxianjia.text(), "现价中...");
  EXPECT_EQ(ui.querychengjiao_btn.text(), "成交中...");
  EXPECT_TRUE(Tick::querychengjiao_kaiguan);
}

TEST_F(PriceLoop, RunsOnePassPerPauseUntilTheFlagIsCleared) {
  form.feed().answer("600000", record(10, 10.0, 10.01, 10.0));
  start_running();
  ASSERT_TRUE(eventually([&] { return form.feed().asked().size() >= 5; }));
  stop();
  const auto passes = form.feed().asked().size();
  // The clock moves only by the loop's pauses: 0.03 s after every pass.
  EXPECT_NEAR(form.clock().now() - form.start_time1, 0.03 * passes, 1e-3);
  EXPECT_TRUE(form.log().empty());
  EXPECT_EQ(ui.now_upjuli.text(), "0.1");
  EXPECT_TRUE(form.fantan_chouma.get().empty());  // emptied when the loop started
}

TEST_F(PriceLoop, ClearedFlagRunsNoPass) {
  quotes::pankou_zhongjie().getpankou(form, 0, 0);
  EXPECT_TRUE(form.feed().asked().empty());
  EXPECT_TRUE(form.fantan_chouma.get().empty());
  EXPECT_EQ(form.start_time1, form.clock().now());
  EXPECT_TRUE(form.log().empty());
}

}  // namespace
