// The fill watcher through the headless driver: an order placed in the simulated A-share client
// fills, and 查询成交 books it once into the grid.
#include <gtest/gtest.h>

#include <string>

#include "e2e/script_runner.h"
#include "support/program_folder.h"

namespace {

// The A-share client with money and 1000 shares of the code, found by the position query.
const char* const kFirstClient =
    "sim vizezaz 3 2560_1440\nsim cash vizezaz 100000\nsim holding vizezaz 600000 1000\n"
    "market path 600000 10\nclick fristquery\n";

TEST(Fills, APlacedBuyThatFillsIsBookedOnceAndTheButtonStopsTheWatcher) {
  const testing_support::ProgramFolder folder;
  const std::string out = e2e::run_clean(
      folder.path(),
      std::string(kFirstClient) +
          "click shuaxinxianjia\n"
          "print buyge1\nprint sellge1\n"
          "call buy_vizezaz 9.95 300\nsim fill vizezaz now\n"
          "click querychengjiao_btn\nprint querychengjiao_btn\nwaitlog 全部成交\nwait 10\n"
          "call zongorder\nprint jijia_txt\nprint duokongnum_txt\nprint buyge1\nprint sellge1\n"
          "click querychengjiao_btn\nprint querychengjiao_btn\nlog\n"
          // Closing while the watcher runs ends the driver with status 0.
          "click querychengjiao_btn\n");
  EXPECT_EQ(out.substr(out.find('\n') + 1),
            "6\n6\n"
            "成交中...\n"
            "empty\n9.95\n300\n7\n7\n"
            "查询成交\n"
            "买递交状态...   窗口1 递交 300股 价格 9.95 方向 B  递交成功\n"
            "查询买单中...   窗口1 递交 300股 价格 9.95 方向 B  全部成交\n");
}

// A 30 % fill stretches the wait to 60 s instead of the typed 15 s; then the rest is cancelled,
// nothing stays open in the account, and the 90 shares that filled are counted into the net
// position, the base price left as it was. The account is looked at once the part's line says
// the cancel is settled.
TEST(Fills, APartialFillWaitsSixtySecondsThenTheRestIsCancelledAndThePartCounted) {
  const testing_support::ProgramFolder folder;
  const std::string out = e2e::run_clean(
      folder.path(),
      std::string(kFirstClient) +
          "sim fill vizezaz 30%\n"
          "call buy_vizezaz 9.95 300\nclick querychengjiao_btn\nwait 40\ncall zongorder\n"
          "waitlog 净仓计入\nclick querychengjiao_btn\njoin fills\ncall zongorder\n"
          "sim account vizezaz\nprint duokongnum_txt\nprint jijia_txt\nlog\n");
  EXPECT_TRUE(out.starts_with("vizezaz ")) << out;
  EXPECT_NE(out.find("\n600000 9.95 300 2985.0 B 1000\nempty\n"
                     "cash 99103.00 frozen 0.00\nholding 600000 1090 1000\n90\n10.0\n买递交状态"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("成交数量<0.6 部分成交\n"), std::string::npos) << out;
  EXPECT_TRUE(out.ends_with(
      "查询订单中...   窗口1 递交 300股 价格 9.95 方向 B  超时60.0秒 部分成交撤单\n"
      "查询订单中...   窗口1 递交 300股 价格 9.95 方向 B  部分成交90股后撤单,净仓计入90股\n"))
      << out;
}

// The HK/US client's watcher, which no button starts: a buy that fills is booked once.
// Queried under A股, then under 港股: the whole HK position (100 of 100) is sold and 查询成交
// started. The order stands unfilled in the HK client; the A-share client's holdings, which
// hold no 00700, must not pass for a total of 0 and a full fill.
TEST(Fills, AWholeHkSellIsNotBookedFromTheAShareClientsHoldings) {
  const testing_support::ProgramFolder folder;
  const std::string out = e2e::run_clean(
      folder.path(), std::string(kFirstClient) +
                         "sim huasheng 1 港股\nsim cash huasheng 1000000\n"
                         "sim holding huasheng 00700 100\nmarket path 00700 300\n"
                         "select quanshang_combox 1\nclick fristquery\n"
                         "call sell_huasheng 300.2 100\nclick querychengjiao_btn\n"
                         "waitlog 方向 S  未成交\ncall zongorder\nprint duokongnum_txt\n"
                         "sim account huasheng\nlog\n");
  EXPECT_NE(out.find("\n00700 300.2 100 30020.0 S 100\n0\n"
                     "cash 1000000.00 frozen 0.00\nholding 00700 100 0\n"
                     "order 00700 S 300.20 100\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("全部成交"), std::string::npos) << out;
}

TEST(Fills, TheSecondClientsWatcherBooksAFilledBuy) {
  const testing_support::ProgramFolder folder;
  const std::string out = e2e::run_clean(
      folder.path(),
      "select quanshang_combox 1\nsim huasheng 1 港股\nsim cash huasheng 1000000\n"
      "sim holding huasheng 00700 1000\nmarket path 00700 300\nclick fristquery\n"
      "click shuaxinxianjia\ncall buy_huasheng 299.8 100\nsim fill huasheng now\n"
      "call query_order_huasheng\nwaitlog 全部成交\nwait 10\ncall zongorder\nprint jijia_txt\n"
      "print duokongnum_txt\nclick querychengjiao_btn\nprint querychengjiao_btn\n");
  EXPECT_EQ(out.substr(out.find('\n') + 1), "empty\n299.8\n100\n查询成交\n");
}

// The watcher by money, which no button starts: an order that does not fill is reported at
// most every 2 s and cancelled at its timeout, leaving nothing standing.
TEST(Fills, TheWatcherByMoneyCancelsAnUnfilledOrderAtItsTimeout) {
  const testing_support::ProgramFolder folder;
  const std::string out =
      e2e::run_clean(folder.path(), std::string(kFirstClient) +
                                        "call buy_vizezaz 9.95 300\n"
                                        "call query_order_vizezaz_memory\nwaitlog "
                                        "未成交撤单\nclick querychengjiao_btn\njoin fills\n"
                                        "call zongorder\n"
                                        "sim account vizezaz\nlog\n");
  const std::string unfilled = "买订单         递交 300股 价格 9.95 方向 B        未成交\n";
  std::size_t lines = 0;
  for (auto at = out.find(unfilled); at != std::string::npos; at = out.find(unfilled, at + 1)) {
    ++lines;
  }
  EXPECT_GE(lines, 1u);
  EXPECT_LE(lines, 8u) << "at most one line every 2 s of the 15 s timeout";
  EXPECT_NE(out.find("empty\ncash 100000.00 frozen 0.00\nholding 600000 1000 1000\n"),
            std::string::npos)
      << out;
  EXPECT_TRUE(
      out.ends_with("查询订单中...   窗口1 递交 300股 价格 9.95 方向 B  超时15.0秒 未成交撤单\n"))
      << out;
}

}  // namespace
