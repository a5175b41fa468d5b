// 模拟总股 (test mode) through the headless driver: while it is ticked no order key is pressed,
// whoever asks (自动交易 at its start or while it runs, 买入, 卖出), and a real order already
// pending is judged by the client's own total, never booked from a simulated one. 读取 of
// settings saved in test mode ticks it again, and says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/script_runner.h"
#include "support/program_folder.h"

namespace {

const std::string kAShares =
    "sim vizezaz 3 2560_1440\nsim cash vizezaz 100000\nsim holding vizezaz 600000 1000\n"
    "market path 600000 10\nclick fristquery\n";
// The bid reaches the buy level of 9.94.
const std::string kBuyLevel = "market path 600000 10 9.94\n";
const std::string kLongTimeouts = "set timeout1 900\nset timeout2 900\nset timeout3 900\n";
const std::string kRefusal = "模拟总股已勾选,不下单";
// What the script ends with: the log, then what the window and the account show.
const std::string kShown = "log\nprint autotrade_btn\nprint duokongnum_txt\nsim account vizezaz\n";
// An account that no order reached.
const std::string kUntouched =
    "自动交易\n0\ncash 100000.00 frozen 0.00\nholding 600000 1000 1000\n";

struct Case {
  const char* name;
  std::string script;
  std::string more;                    // prints after the account
  std::string shown;                   // the output's end
  std::vector<std::string> lines;      // whole lines of the log
  std::vector<std::string> forbidden;  // parts no line of the log holds
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class TestMode : public ::testing::TestWithParam<Case> {};

TEST_P(TestMode, PressesNoOrderKey) {
  const Case& c = GetParam();
  const testing_support::ProgramFolder folder;
  const std::string out = e2e::run_clean(folder.path(), kAShares + c.script + kShown + c.more);
  EXPECT_TRUE(out.ends_with(c.shown)) << out;
  for (const std::string& line : c.lines)
    EXPECT_NE(out.find("\n" + line + "\n"), std::string::npos) << line;
  for (const std::string& piece : c.forbidden) EXPECT_EQ(out.find(piece), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(
    Orders, TestMode,
    ::testing::Values(
        Case{"ticked_before_automatic_trading",
             "check zonggutest_cb 1\nsim fill vizezaz 100%\n" + kBuyLevel +
                 "click autotrade_btn\nwait 30\n",
             "",
             kUntouched,
             {kRefusal},
             {"递交", "成交"}},
        // The trader ticks it while the run waits for a level: the run stops, and the level
        // reached afterwards enters nothing.
        Case{"ticked_while_automatic_trading_runs",
             "sim fill vizezaz 100%\nclick autotrade_btn\nwait 5\ncheck zonggutest_cb 1\n" +
                 kBuyLevel + "wait 30\n",
             "",
             kUntouched,
             {kRefusal},
             {"递交", "成交"}},
        Case{"manual_buy_and_sell",
             "check zonggutest_cb 1\nset shuliang 100\nclick shoubuy\nclick shousell\nwait 5\n",
             "",
             kUntouched,
             {kRefusal},
             {"递交", "成交"}},
        // A real buy stands unfilled when the box is ticked: it is still judged by the real
        // total, so nothing books it, and it stays the pending order.
        Case{"real_order_pending_when_ticked",
             kLongTimeouts + "sim fill vizezaz none\n" + kBuyLevel +
                 "click autotrade_btn\nwaitlog 递交成功\ncheck zonggutest_cb 1\nwait 30\n",
             "print jijia_txt\ncall zongorder\n",
             "自动交易\n0\ncash 100000.00 frozen 999.00\nholding 600000 1000 1000\n"
             "order 600000 B 9.94 100\n10.0\n600000 9.94 100 994.0 B 1000\n",
             {kRefusal},
             {"全部成交", "部分成交"}},
        // Settings saved in test mode: 读取 ticks the box again, the trader is told, and
        // 自动交易 then refuses.
        Case{"read_settings_tick_it",
             "check zonggutest_cb 1\nclick savegezi\ncheck zonggutest_cb 0\nclick readgezi\n"
             "print zonggutest_cb\n" +
                 kBuyLevel + "click autotrade_btn\nwait 30\n",
             "",
             kUntouched,
             {"save_data1.read_shezhi2," + kRefusal, kRefusal},
             {"递交", "成交"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
