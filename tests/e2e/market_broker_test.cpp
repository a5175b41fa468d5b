// A broker that trades like a market, through the headless driver: the program's orders fill
// as the simulated market's best prices reach them, or are cancelled at their timeout; and on
// the demo's own desktop, 自动交易 on the defaults books a buy and a sell by itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/script_runner.h"
#include "support/program_folder.h"

namespace {

struct MarketOrder {
  const char* name;
  std::string script;                 // after the client is found at a price of 10.00
  std::vector<std::string> in_order;  // lines of the output (the account, then the log)
};

void PrintTo(const MarketOrder& m, std::ostream* out) { *out << m.name; }

class MarketBroker : public ::testing::TestWithParam<MarketOrder> {};

TEST_P(MarketBroker, FillsWhatTheMarketReachesAndTheRestTimesOut) {
  const testing_support::ProgramFolder folder;
  const std::string out = e2e::run_clean(
      folder.path(),
      "sim vizezaz 3 2560_1440\nsim cash vizezaz 100000\nsim holding vizezaz 600000 1000\n"
      "market path 600000 10\nclick fristquery\nsim fill vizezaz market\n" +
          GetParam().script + "click querychengjiao_btn\njoin fills\nsim account vizezaz\nlog\n");
  std::size_t at = 0;
  for (const std::string& line : GetParam().in_order) {
    at = out.find(line + "\n", at);
    ASSERT_NE(at, std::string::npos) << line << "\n" << out;
  }
}

// Bid 10.00, ask 10.01. The timeout of an order 0.10 behind the bid is the third, 15 s.
INSTANTIATE_TEST_SUITE_P(
    Orders, MarketBroker,
    ::testing::Values(
        MarketOrder{"a_sell_at_the_bid_fills_at_once",
                    "call sell_vizezaz 10 300\nsim account vizezaz\nclick querychengjiao_btn\n"
                    "waitlog 全部成交\n",
                    {"cash 103000.00 frozen 0.00\nholding 600000 700 700",
                     "卖递交状态...   窗口1 递交 300股 价格 10.0 方向 S  递交成功",
                     "查询买单中...   窗口1 递交 300股 价格 10.0 方向 S  全部成交"}},
        MarketOrder{"a_buy_below_the_ask_fills_once_the_market_comes_down",
                    "call buy_vizezaz 9.99 300\nsim account vizezaz\nclick querychengjiao_btn\n"
                    "market path 600000 9.98\nwaitlog 全部成交\n",
                    {"cash 100000.00 frozen 3002.00\nholding 600000 1000 1000\n"
                     "order 600000 B 9.99 300",
                     "cash 96998.00 frozen 0.00\nholding 600000 1300 1000",
                     "买递交状态...   窗口1 递交 300股 价格 9.99 方向 B  递交成功",
                     "查询买单中...   窗口1 递交 300股 价格 9.99 方向 B  全部成交"}},
        MarketOrder{"a_buy_never_reached_is_cancelled_at_its_timeout",
                    "call buy_vizezaz 9.9 300\nclick querychengjiao_btn\nwaitlog 未成交撤单\n",
                    {"cash 100000.00 frozen 0.00\nholding 600000 1000 1000\n"
                     "买递交状态...   窗口1 递交 300股 价格 9.9 方向 B  递交成功",
                     "查询订单中...   窗口1 递交 300股 价格 9.9 方向 B  超时15.0秒 未成交撤单"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The demo as the program starts it, on a clock twenty times faster than real time: the first
// code's price swings, and the default grid trades it both ways with no click but 查仓位 and
// 自动交易. The driver waits for the log lines, however long the walk takes to reach the levels.
TEST(Demo, AutomaticTradingOnTheDefaultsBooksABuyAndASell) {
  const testing_support::ProgramFolder folder;
  const auto result = e2e::run_script(folder.path(),
                                      "sim demo\nclick fristquery\nclick autotrade_btn\n"
                                      "waitlog 方向 B 全部成交\nwaitlog 方向 S 全部成交\n"
                                      "click autotrade_btn\nprint autotrade_btn\nlog\n",
                                      {"20"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out.find("waitlog: not seen"), std::string::npos) << result.out;
  EXPECT_TRUE(result.out.starts_with("自动交易\n")) << "every loop stopped\n" << result.out;
  for (const char* booked : {"方向 B  全部成交\n", "方向 S  全部成交\n"}) {
    EXPECT_NE(result.out.find(booked), std::string::npos) << booked << "\n" << result.out;
  }
}

}  // namespace
