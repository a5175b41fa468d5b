// The net position is what the grid's orders traded, whatever the trader does beside them: a
// part filled before the rest was cancelled is counted; a manual order cancels the grid's
// pending order and settles it before it goes in (on the HK/US client, which cancels nothing
// first, it is refused beside it), and its own fill is never the grid's, also when it is left
// standing until the grid's next order; a change
// of the selection or a position query while the order is pending is refused, so the order is
// never left standing untracked.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "e2e/script_runner.h"
#include "support/program_folder.h"

namespace {

struct Case {
  const char* name;
  std::string script;
  const char* code;
  long long manual;                 // shares the trader bought by hand
  std::string shown;                // what the prints show, in order
  std::vector<std::string> lines;   // lines the log holds
  std::vector<std::string> absent;  // texts the output never holds
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const std::string kAShares =
    "sim vizezaz 3 2560_1440\nsim cash vizezaz 100000\nsim holding vizezaz 600000 1000\n"
    "sim holding vizezaz 000001 1000\nmarket path 600000 10\nmarket path 000001 12\n";
const std::string kHongKong =
    "select quanshang_combox 1\nsim huasheng 1 港股\nsim cash huasheng 1000000\n"
    "sim holding huasheng 00700 1000\nmarket path 00700 300\n";
const std::string kTimeouts = "set timeout1 15\nset timeout2 15\nset timeout3 15\n";
const std::string kLongTimeouts = "set timeout1 600\nset timeout2 600\nset timeout3 600\n";

// 70 % of the grid's first buy fills; its timeout cancel takes the rest, the next buy follows.
std::string part_then_cancelled(bool a_shares) {
  return (a_shares ? kAShares + "set chouma 300,300,300\n" + kTimeouts + "click fristquery\n"
                   : kHongKong + "click fristquery\nset duonum 100000\nset chouma 300,300,300\n" +
                         kTimeouts) +
         // The HK/US check proves a buy by its frozen funds, which a part filled at once
         // would leave short of the amount: the part fills once the check has proved it.
         "sim fill " + (a_shares ? "vizezaz 70%" : "huasheng 3:70%") + "\nmarket path " +
         (a_shares ? "600000 10 9.8" : "00700 298.2") +
         "\nclick autotrade_btn\nwaitlog 净仓计入\nsim account " +
         (a_shares ? "vizezaz" : "huasheng") +
         "\ncall zongorder\nprint duokongnum_txt\nprint jijia_txt\nlog\n";
}

// The grid's buy of 100 at 9.94 stands unfilled; the market moves back up and the trader buys
// `quantity` by hand at 9.96, which fills at once.
std::string manual_beside_pending(const std::string& quantity) {
  return kAShares + kLongTimeouts +
         "click fristquery\nsim fill vizezaz none\nmarket path 600000 10 9.94\n"
         "click autotrade_btn\nwaitlog 递交成功\nmarket path 600000 10\nset shuliang " +
         quantity +
         "\ncheck zidin_ 1\nset zidinjia 9.96\nsim fill vizezaz 100%\nclick shoubuy\n"
         "waitlog 网格挂单已撤单\nwait 60\nsim account vizezaz\ncall zongorder\n"
         "print duokongnum_txt\nprint jijia_txt\nprint autotrade_btn\nlog\n";
}

// The grid's buy of 100 at 9.94 stands unfilled while the trader picks the next code, another
// market and 查仓位, then starts the fill watcher again.
const std::string kChangesWhilePending =
    kAShares + kLongTimeouts +
    "click fristquery\nsim fill vizezaz none\nmarket path 600000 10 9.94\nclick autotrade_btn\n"
    "waitlog 递交成功\nselect chuangkou_combox 1\nselect quanshang_combox 1\nclick fristquery\n"
    "click querychengjiao_btn\nwait 70\nprint chuangkou_combox\nprint quanshang_combox\n"
    "sim account vizezaz\ncall zongorder\nprint duokongnum_txt\nlog\n";

// A manual buy of 100 at 9.90 stands (it fills 30 s after it is taken) while the grid trades on;
// the grid's buy of 100 at 9.94 follows and stands unfilled.
const std::string kManualLeftStanding =
    kAShares + kLongTimeouts +
    "click fristquery\nclick autotrade_btn\nwait 5\nset shuliang 100\ncheck zidin_ 1\n"
    "set zidinjia 9.9\nsim fill vizezaz 30:100%\nclick shoubuy\nsim fill vizezaz none\n"
    "market path 600000 10 9.94\nwaitlog 递交成功\nwait 60\nsim account vizezaz\n"
    "call zongorder\nprint duokongnum_txt\nprint jijia_txt\nlog\n";

// The grid's HK buy of 100 at 298.0 stands unfilled; the trader buys 100 by hand at 300.2,
// which would fill at once.
const std::string kHongKongManualBesidePending =
    kHongKong + kLongTimeouts +
    "click fristquery\nset duonum 100000\nsim fill huasheng none\nmarket path 00700 298.2\n"
    "click autotrade_btn\nwaitlog 递交成功\nmarket path 00700 300\nset shuliang 100\n"
    "check zidin_ 1\nset zidinjia 300.2\nsim fill huasheng 100%\nclick shoubuy\nwait 30\n"
    "sim account huasheng\ncall zongorder\nprint duokongnum_txt\nprint jijia_txt\nlog\n";

// The grid's buy of 100 at 9.94 is never taken: its check fails, and the client may still list
// it late. The trader buys 100 by hand at 9.96 meanwhile, which would fill at once.
const std::string kManualWhileFailedOrderWatched =
    kAShares + kLongTimeouts +
    "click fristquery\nsim accept vizezaz never\nsim fill vizezaz none\n"
    "market path 600000 10 9.94\nclick autotrade_btn\nwaitlog 方向 B  递交失败\n"
    "market path 600000 10\nsim accept vizezaz now\nset shuliang 100\ncheck zidin_ 1\n"
    "set zidinjia 9.96\nsim fill vizezaz 100%\nclick shoubuy\nwait 30\nsim account vizezaz\n"
    "call zongorder\nprint duokongnum_txt\nprint jijia_txt\nlog\n";

const std::string kRefused = "窗口1 600000有挂单,先撤本代码或等待成交";
const std::string kStop = "未成交的委托在委托列表中找不到";

// The net position the prints show against the account: the total held less the 1000 held at
// the start and the shares bought by hand; while a grid order is pending, its total before
// stands for the total, since its own part is not counted until its rest is cancelled.
struct Account {
  long long total = -1;
  long long pending_before = -1;
  long long net = -1;
};

Account read_account(const std::string& out, const std::string& code) {
  Account a;
  std::istringstream in(out);
  std::string line;
  bool after_slot = false;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first == "holding" && a.total < 0) {
      std::string held;
      words >> held;
      if (held == code) words >> a.total;
    } else if (first == "empty") {
      after_slot = true;
    } else if (first == code && !after_slot) {
      std::string field;
      for (int i = 0; i < 4; ++i) words >> field;
      words >> a.pending_before;
      after_slot = true;
    } else if (a.total >= 0 && a.net < 0 && !line.empty() &&
               line.find_first_not_of("-0123456789") == std::string::npos) {
      a.net = std::stoll(line);
    }
  }
  return a;
}

class GridNetPosition : public ::testing::TestWithParam<Case> {};

TEST_P(GridNetPosition, IsWhatTheGridsOrdersTraded) {
  const Case& c = GetParam();
  const testing_support::ProgramFolder folder;
  const std::string out = e2e::run_clean(folder.path(), c.script);
  EXPECT_EQ(out.find("waitlog: not seen"), std::string::npos) << out;
  const Account a = read_account(out, c.code);
  ASSERT_GE(a.total, 0) << out;
  const long long base = a.pending_before >= 0 ? a.pending_before : a.total;
  EXPECT_EQ(a.net, base - 1000 - c.manual) << out;
  EXPECT_NE(out.find("\n" + c.shown), std::string::npos) << out;
  for (const std::string& line : c.lines) {
    EXPECT_NE(out.find("\n" + line + "\n"), std::string::npos) << line << "\n" << out;
  }
  for (const std::string& text : c.absent) {
    EXPECT_EQ(out.find(text), std::string::npos) << text << "\n" << out;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Trader, GridNetPosition,
    ::testing::Values(
        // The first buy's part is counted once its rest is cancelled; the base price stays.
        Case{
            "a_shares_part_then_cancelled",
            part_then_cancelled(true),
            "600000",
            0,
            "10.0\n",
            {"查询订单中...   窗口1 递交 300股 价格 9.8 方向 B  超时40.0秒 部分成交撤单",
             "查询订单中...   窗口1 递交 300股 价格 9.8 方向 B  部分成交210股后撤单,净仓计入210股"},
            {"未成交撤单"}},
        Case{
            "hong_kong_part_then_cancelled",
            part_then_cancelled(false),
            "00700",
            0,
            "300.0\n",
            {"查询订单中...   窗口1 递交 100股 价格 298.0 方向 B  超时40.0秒 部分成交撤单",
             "查询订单中...   窗口1 递交 100股 价格 298.0 方向 B  部分成交70股后撤单,净仓计入70股"},
            {"未成交撤单"}},
        // A part filled at once leaves the frozen funds short of the whole by the part, and the
        // total risen by it: nothing stood frozen before, so that proves the buy. Its rest stays
        // pending (no order of the level goes in beside it) until its timeout cancel takes it
        // and counts the part.
        Case{
            "hong_kong_part_at_once",
            kHongKong + "click fristquery\nset duonum 100000\n" + kTimeouts +
                "sim fill huasheng 70%\nmarket path 00700 298.2\nclick autotrade_btn\n"
                "waitlog 净仓计入\nclick autotrade_btn\nsim account huasheng\ncall zongorder\n"
                "print duokongnum_txt\nprint jijia_txt\nlog\n",
            "00700",
            0,
            "300.0\n",
            {"xiadan_data2.buy_huasheng3,窗口1 00700持仓已增加70股,冻结资金增加为余下30股的金额",
             "查询订单中...   窗口1 递交 100股 价格 298.0 方向 B  超时40.0秒 部分成交撤单",
             "查询订单中...   窗口1 递交 100股 价格 298.0 方向 B  部分成交70股后撤单,净仓计入70股"},
            {"递交失败"}},
        // The manual order's 100 (200) is the account's only move: the grid's order was
        // cancelled unfilled, nothing of it is booked, and trading goes on.
        Case{"a_shares_manual_100",
             manual_beside_pending("100"),
             "600000",
             100,
             "empty\n0\n10.0\n自动中...\n",
             {"shou_zhongjie.buysell,窗口1 600000网格挂单已撤单"},
             {"全部成交", kStop}},
        Case{"a_shares_manual_200",
             manual_beside_pending("200"),
             "600000",
             200,
             "empty\n0\n10.0\n自动中...\n",
             {"shou_zhongjie.buysell,窗口1 600000网格挂单已撤单"},
             {"全部成交", kStop, "超时60.0秒"}},
        // The grid's next order cancels the manual order left standing first: its fill can
        // never pass for the grid's order, which stays pending, nothing booked.
        Case{"a_shares_manual_left_standing",
             kManualLeftStanding,
             "600000",
             0,
             "0\n10.0\n",
             {"orders.sweep_doubt,窗口1 600000撤销未跟踪的委托1笔"},
             {"全部成交"}},
        // The HK/US entry cancels nothing first: beside the grid's pending order the manual
        // order is refused, and the grid's order stays pending.
        Case{"hong_kong_manual_beside_pending",
             kHongKongManualBesidePending,
             "00700",
             0,
             "0\n300.0\n",
             {"shou_zhongjie.buysell,窗口1 00700有挂单,先撤本代码或等待成交"},
             {"全部成交"}},
        // While the failed order may still be listed, its late fill is told by the total: a
        // manual order is refused until the sweeps are done with it.
        Case{"a_shares_manual_while_failed_order_watched",
             kManualWhileFailedOrderWatched,
             "600000",
             0,
             "empty\n0\n10.0\n",
             {"shou_zhongjie.buysell,窗口1 600000递交未确认的委托还在核对,不下单"},
             {"全部成交"}},
        // Each change is refused with its line and its combo set back; the order stays the
        // pending one and stands where the watcher tracks it.
        Case{"a_shares_changes_while_pending",
             kChangesWhilePending,
             "600000",
             0,
             "0 1_600000_浦发银行 [1_600000_浦发银行|2_000001_平安银行|3_600519_贵州茅台]\n"
             "0 A股 [A股|港股|美股]\n",
             {kRefused},
             {"不再跟踪", "当前代码000001"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Refused three times (the code, the market, 查仓位): one line each, none from the combos
// being set back.
TEST(GridNetPosition, EachRefusedChangeWritesOneLine) {
  const testing_support::ProgramFolder folder;
  const std::string out = e2e::run_clean(folder.path(), kChangesWhilePending);
  long lines = 0;
  for (auto at = out.find(kRefused); at != std::string::npos; at = out.find(kRefused, at + 1)) {
    ++lines;
  }
  EXPECT_EQ(lines, 3) << out;
}

}  // namespace
