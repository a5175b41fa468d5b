// The automatic-trading button: a start needs the client's controls and a running price loop;
// a click while it shows "自动中..." always stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <thread>

#include "control_fixture.h"

namespace control_test {
namespace {

// The window as a price loop that runs leaves it, without its thread.
void price_loop_shown_running(control::myForm& f) {
  f.ui.shuaxinxianjia.setText("现价中...");
  form::Tick::xianjia_kaiguan = true;
}

void first_client_found(control::myForm& f) {
  f.panel_trade = 10001;
  f.edit1 = 10002;
  f.codejubin = 10003;
}

void expect_idle(control::myForm& f) {
  EXPECT_EQ(f.ui.autotrade_btn.text(), "自动交易");
  EXPECT_FALSE(form::Tick::zidongjiaoyi);
  // A loop told to stop ends by itself after its pass.
  f.loops.join(form::LoopKind::trading);
  EXPECT_FALSE(f.loops.running(form::LoopKind::trading));
}

TEST(AutotradeButton, WithoutTheClientsControlsItOnlyAsksForThePositionQuery) {
  Started s;
  auto& f = *s.form;
  price_loop_shown_running(f);
  f.log("earlier");
  f.ui.autotrade_btn.click();
  EXPECT_EQ(f.ui.messbox.lines(), (std::vector<std::string>{"earlier", "先点击 查仓位"}));
  expect_idle(f);
  // For the second client's markets its trade panel is what must have been found.
  first_client_found(f);
  f.quanshang = std::string("港股");
  f.ui.autotrade_btn.click();
  EXPECT_EQ(f.ui.messbox.lines().back(), "先点击 查仓位");
  expect_idle(f);
  f.close();
}

TEST(AutotradeButton, APriceLoopThatDoesNotStartStartsNoTrading) {
  Started s;
  auto& f = *s.form;
  first_client_found(f);
  f.code = std::string("6000");
  f.ui.autotrade_btn.click();
  EXPECT_EQ(f.ui.messbox.lines(),
            (std::vector<std::string>{"ui.shuaxinprice_click,窗口" + form::Tick::chuangkou.get() +
                                      " 代码不足5位"}));
  EXPECT_EQ(f.ui.shuaxinxianjia.text(), "刷新现价");
  expect_idle(f);
  EXPECT_EQ(f.ui.querychengjiao_btn.text(), "查询成交");
  f.close();
}

TEST(AutotradeButton, StartsWithTheFillWatcherAndAnyClickOnItsRunningTextStops) {
  Started s;
  auto& f = *s.form;
  first_client_found(f);
  price_loop_shown_running(f);
  f.log("earlier");
  f.ui.autotrade_btn.click();
  EXPECT_EQ(f.ui.autotrade_btn.text(), "自动中...");
  EXPECT_TRUE(form::Tick::zidongjiaoyi);
  EXPECT_TRUE(f.loops.running(form::LoopKind::trading));
  // The click empties the log; the running loop's first sweep of the code may already have
  // written its own line.
  const auto lines = f.ui.messbox.lines();
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "earlier"), lines.end());
  EXPECT_EQ(f.ui.querychengjiao_btn.text(), "成交中...");

  // The stop needs no controls: with every handle gone the click still stops every loop.
  f.panel_trade = 0;
  f.ui.autotrade_btn.click();
  expect_idle(f);
  EXPECT_EQ(f.ui.shuaxinxianjia.text(), "刷新现价");
  EXPECT_FALSE(form::Tick::xianjia_kaiguan);
  EXPECT_EQ(f.ui.querychengjiao_btn.text(), "查询成交");
  f.close();
}

// In 价格 mode the run enters no order at all: its start says so once, and only a start that
// goes on says it.
TEST(AutotradeButton, AStartInPriceModeSaysOnceThatItEntersNoOrder) {
  const std::string line = "自动交易,高低开为价格模式,价格模式不自动下单";
  const auto said = [&](control::myForm& f) {
    const auto lines = f.ui.messbox.lines();
    return std::count(lines.begin(), lines.end(), line);
  };
  Started s;
  auto& f = *s.form;
  price_loop_shown_running(f);
  f.ui.gaokai_combox.setCurrentIndex(1);
  ASSERT_EQ(f.ui.gaokai_combox.currentText(), "价格");
  f.ui.autotrade_btn.click();
  EXPECT_EQ(f.ui.messbox.lines().back(), "先点击 查仓位");
  EXPECT_EQ(said(f), 0);

  first_client_found(f);
  price_loop_shown_running(f);
  f.ui.autotrade_btn.click();
  EXPECT_EQ(f.ui.autotrade_btn.text(), "自动中...");
  EXPECT_EQ(said(f), 1);
  f.ui.autotrade_btn.click();
  expect_idle(f);

  f.ui.gaokai_combox.setCurrentIndex(0);
  ASSERT_EQ(f.ui.gaokai_combox.currentText(), "幅度");
  price_loop_shown_running(f);
  f.ui.autotrade_btn.click();
  EXPECT_EQ(f.ui.autotrade_btn.text(), "自动中...");
  EXPECT_EQ(said(f), 0);
  f.close();
}

// An order pending from the last run may stand in the account: the watcher that runs books or
// cancels it; dropped, it would stand there unwatched.
TEST(AutotradeButton, AStartKeepsAnOrderStillPendingForTheFillWatcher) {
  Started s;
  auto& f = *s.form;
  first_client_found(f);
  price_loop_shown_running(f);
  f.ui.querychengjiao_btn.setText("成交中...");
  form::Tick::zongorder.publish({0, "600000", 10.0, 100, 1000.0, "B", 0.0, 0});
  f.ui.autotrade_btn.click();
  EXPECT_EQ(f.ui.autotrade_btn.text(), "自动中...");
  ASSERT_TRUE(form::Tick::zongorder.snapshot());
  EXPECT_EQ(form::Tick::zongorder.snapshot()->code, "600000");
  f.close();
}

TEST(AutotradeButton, TheSecondClientsMarketsStartWithItsTradePanel) {
  Started s;
  auto& f = *s.form;
  f.quanshang = std::string("港股");
  f.trade_huasheng = 10005;
  price_loop_shown_running(f);
  f.ui.autotrade_btn.click();
  EXPECT_EQ(f.ui.autotrade_btn.text(), "自动中...");
  EXPECT_TRUE(f.loops.running(form::LoopKind::trading));
  f.close();
  expect_idle(f);
}

// The window with the client found and the price loop shown running, its handlers on their
// thread, and a click on 自动交易 whose start waits for the last trading run: that run, already
// told to stop, still finishes a pass (an order it enters) until the test lets it end.
std::promise<void> start_waiting_for_the_last_run(control::myForm& f) {
  first_client_found(f);
  price_loop_shown_running(f);
  std::promise<void> release;
  f.loops.start(form::LoopKind::trading,
                [ends = release.get_future().share()](std::uint64_t) { ends.wait(); });
  f.handlers.start();
  f.ui.autotrade_btn.click();
  return release;
}

TEST(AutotradeButton, AClickMadeWhileAStartWaitsDoesWhatTheButtonSaidOnceTheStartHasEnded) {
  Started s;
  auto& f = *s.form;
  auto release = start_waiting_for_the_last_run(f);
  // The button still says "自动交易": the user clicks again, asking for the same start.
  f.ui.autotrade_btn.click();
  release.set_value();
  f.handlers.drain();
  EXPECT_EQ(f.ui.autotrade_btn.text(), "自动中...");
  EXPECT_TRUE(form::Tick::zidongjiaoyi);
  EXPECT_TRUE(f.loops.running(form::LoopKind::trading));

  f.ui.autotrade_btn.click();
  f.handlers.drain();
  expect_idle(f);
  f.close();
}

TEST(AutotradeButton, APriceLoopThatStopsWhileAStartWaitsLeavesNoTradingRunning) {
  Started s;
  auto& f = *s.form;
  auto release = start_waiting_for_the_last_run(f);
  // The start has taken the last run's thread and waits for it.
  while (f.loops.running(form::LoopKind::trading)) std::this_thread::yield();
  // As a quote that fails stops the price loop.
  f.ui.fangxiang_txt.setText("无");
  f.stop_quotes_and_trading();
  release.set_value();
  f.handlers.drain();
  expect_idle(f);
  EXPECT_EQ(f.ui.shuaxinxianjia.text(), "刷新现价");
  EXPECT_EQ(f.ui.querychengjiao_btn.text(), "查询成交");
  f.close();
}

}  // namespace
}  // namespace control_test
