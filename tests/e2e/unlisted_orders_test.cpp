// Automatic trading whose client lists an order wrongly or late, in both clients. Rows of the
// order list that read blank or as another code: the first order's timeout cancel finds no row,
// the order stays pending, the trader is told once and automatic trading stops; no second order
// goes in beside it. An order the broker lists 30 s after its failed check, once the grid's next
// order has filled: the sweep two minutes after the failure cancels it, and only the grid's own
// fill is booked. Another order of the code whose fill passes for the grid's: the sweep after
// that booking cancels the grid's own order, left standing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/script_runner.h"
#include "support/program_folder.h"

namespace {

struct Fault {
  const char* name;
  std::string script;
  std::string shown;               // what the account, the pending slot and the prints show
  std::vector<std::string> lines;  // lines the log holds
  long stop_lines;                 // how often it holds the line that stops trading
};

void PrintTo(const Fault& f, std::ostream* out) { *out << f.name; }

const std::string kAShares =
    "sim vizezaz 3 2560_1440\nsim cash vizezaz 100000\nsim holding vizezaz 600000 1000\n"
    "market path 600000 10\nclick fristquery\nset timeout1 5\nset timeout2 5\nset timeout3 5\n";
const std::string kHongKong =
    "select quanshang_combox 1\nsim huasheng 1 港股\nsim cash huasheng 1000000\n"
    "sim holding huasheng 00700 1000\nmarket path 00700 300\nclick fristquery\n"
    "set duonum 100000\nset timeout1 5\nset timeout2 5\nset timeout3 5\n";

// The order rows read as `shown` from the start; a buy goes in and stands unfilled.
std::string misread(const std::string& client, const std::string& shown) {
  const bool a_shares = client == "vizezaz";
  return (a_shares ? kAShares : kHongKong) + "sim fill " + client + " none\nsim ordercodes " +
         client + " " + shown + "\nmarket path " + (a_shares ? "600000 10 9.94" : "00700 298.2") +
         "\nclick autotrade_btn\nwaitlog 递交成功\nwait 100\nsim account " + client +
         "\ncall zongorder\nprint autotrade_btn\nlog\n";
}

// The first buy is listed 30 s late; the next one fills whole.
std::string listed_late(const std::string& client) {
  const bool a_shares = client == "vizezaz";
  return (a_shares ? kAShares : kHongKong) + "sim fill " + client + " none\nsim accept " + client +
         " 30\nmarket path " + (a_shares ? "600000 10 9.94" : "00700 298.2") +
         "\nclick autotrade_btn\nwaitlog 递交失败\nsim accept " + client + " now\nsim fill " +
         client + " 2:100%\nwaitlog 全部成交\nsim fill " + client +
         " none\nwait 150\nsim account " + client + "\ncall zongorder\nprint duokongnum_txt\nlog\n";
}

// The grid's buy stands unfilled when another order of the code fills whole (one of the
// trader's, or one the broker listed too late for any watch): the total moved by the grid
// order's quantity, so it is booked as the grid's. The sweep after the booking cancels the
// grid's own order. The timeouts are the defaults, so it still stands when the other fills.
std::string filled_beside(const std::string& client) {
  const bool a_shares = client == "vizezaz";
  const std::string& base = a_shares ? kAShares : kHongKong;
  return base.substr(0, base.find("set timeout1")) + "sim fill " + client + " none\nmarket path " +
         (a_shares ? "600000 10 9.94" : "00700 298.2") +
         "\nclick autotrade_btn\nwaitlog 递交成功\nsim order " + client + " " +
         (a_shares ? "600000 B 9.94" : "00700 B 298.0") + " 100\nsim fill " + client +
         " now\nwaitlog 全部成交\nwaitlog 撤销未跟踪的委托\nsim account " + client +
         "\ncall zongorder\nprint duokongnum_txt\nlog\n";
}

const std::string kAShareStands =
    "cash 100000.00 frozen 999.00\nholding 600000 1000 1000\norder 600000 B 9.94 100\n"
    "600000 9.94 100 994.0 B 1000\n自动交易\n";
const std::string kHongKongStands =
    "cash 1000000.00 frozen 29800.00\nholding 00700 1000 1000\norder 00700 B 298.00 100\n"
    "00700 298.0 100 29800.0 B 1000\n自动交易\n";
const std::string kAShareStop =
    "窗口1 600000未成交的委托在委托列表中找不到,停止自动交易,请核对委托框坐标";
const std::string kHongKongStop =
    "窗口1 00700未成交的委托在委托列表中找不到,停止自动交易,请核对委托框坐标";
// The timeout cancel found no row to cancel, and says so before the stop.
const std::string kAShareNoRow =
    "查询订单中...   窗口1 递交 100股 价格 9.94 方向 B  超时5.0秒 "
    "未成交,委托列表中找不到委托,未撤单";
const std::string kHongKongNoRow =
    "查询订单中...   窗口1 递交 100股 价格 298.0 方向 B  超时5.0秒 未成交,委托列表中找不到委托,"
    "未撤单";

class UnlistedOrders : public ::testing::TestWithParam<Fault> {};

TEST_P(UnlistedOrders, LeaveAtMostOneOrderStandingAndNoneUntracked) {
  const Fault& f = GetParam();
  const testing_support::ProgramFolder folder;
  const std::string out = e2e::run_clean(folder.path(), f.script);
  EXPECT_NE(out.find("\n" + f.shown), std::string::npos) << out;
  // In the order given.
  std::size_t at = 0;
  for (const std::string& line : f.lines) {
    at = out.find("\n" + line + "\n", at);
    EXPECT_NE(at, std::string::npos) << line << "\n" << out;
    if (at == std::string::npos) break;
  }
  long stops = 0;
  for (const std::string& stop : {kAShareStop, kHongKongStop}) {
    for (auto at = out.find(stop); at != std::string::npos; at = out.find(stop, at + 1)) ++stops;
  }
  EXPECT_EQ(stops, f.stop_lines) << out;
}

// The trader checks the client's list after the stop and starts automatic trading again once it
// shows the orders right: the order that stood unseen is cancelled (by the start's sweep, or by
// its own timeout cancel, which finds its row first), and only then does the grid enter its next
// order, one at a time.
class StartedAgain : public ::testing::TestWithParam<std::string> {};

TEST_P(StartedAgain, TheOrderTheListDidNotShowIsCancelledBeforeTheNextGoesIn) {
  const std::string client = GetParam();
  const std::string code = client == "vizezaz" ? "600000" : "00700";
  // The restart follows the stop's line, so the click starts automatic trading, not stops it;
  // the start empties the log, so the success waited for is the next order's.
  std::string script = misread(client, "blank");
  script = script.substr(0, script.find("waitlog 递交成功"));
  script += "waitlog 未成交的委托在委托列表中找不到\nsim ordercodes " + client +
            " own\nclick autotrade_btn\nwaitlog 递交成功\nsim account " + client + "\nlog\n";
  const testing_support::ProgramFolder folder;
  const std::string out = e2e::run_clean(folder.path(), script);
  EXPECT_EQ(out.find("waitlog: not seen"), std::string::npos) << out;
  const std::string open = "\norder " + code + " B";
  const auto first = out.find(open);
  EXPECT_NE(first, std::string::npos) << out;
  EXPECT_EQ(out.find(open, first == std::string::npos ? 0 : first + 1), std::string::npos) << out;
}

// The trader starts automatic trading again after each stop while the list still misreads: each
// start is refused with the stop's line again, and the order that stood unseen stays the only one.
TEST_P(StartedAgain, WhileTheListStillMisreadsAddsNoOrderBesideTheOneHeld) {
  const std::string client = GetParam();
  const bool a_shares = client == "vizezaz";
  const std::string code = a_shares ? "600000" : "00700";
  std::string script = misread(client, a_shares ? "600001" : "00701");
  script = script.substr(0, script.find("waitlog 递交成功"));
  for (int start = 0; start < 3; ++start) {
    script += "waitlog 未成交的委托在委托列表中找不到\nclick autotrade_btn\n";
  }
  script += "waitlog 未成交的委托在委托列表中找不到\nsim account " + client +
            "\ncall zongorder\nprint autotrade_btn\nprint querychengjiao_btn\n";
  const testing_support::ProgramFolder folder;
  const std::string out = e2e::run_clean(folder.path(), script);
  EXPECT_EQ(out.find("waitlog: not seen"), std::string::npos) << out;
  // The fill watcher still looks after the order kept pending.
  EXPECT_NE(out.find(std::string(a_shares ? kAShareStands : kHongKongStands) + "成交中...\n"),
            std::string::npos)
      << out;
}

INSTANTIATE_TEST_SUITE_P(Clients, StartedAgain, ::testing::Values("vizezaz", "huasheng"));

INSTANTIATE_TEST_SUITE_P(
    Clients, UnlistedOrders,
    ::testing::Values(Fault{"a_shares_blank_rows",
                            misread("vizezaz", "blank"),
                            kAShareStands,
                            {kAShareNoRow, kAShareStop},
                            1},
                      Fault{"a_shares_rows_of_another_code",
                            misread("vizezaz", "600001"),
                            kAShareStands,
                            {kAShareNoRow, kAShareStop},
                            1},
                      Fault{"hong_kong_blank_rows",
                            misread("huasheng", "blank"),
                            kHongKongStands,
                            {kHongKongNoRow, kHongKongStop},
                            1},
                      Fault{"hong_kong_rows_of_another_code",
                            misread("huasheng", "00701"),
                            kHongKongStands,
                            {kHongKongNoRow, kHongKongStop},
                            1},
                      Fault{"a_shares_another_order_filled",
                            filled_beside("vizezaz"),
                            "cash 99001.00 frozen 0.00\nholding 600000 1100 1000\nempty\n100\n",
                            {"orders.sweep_doubt,窗口1 600000撤销未跟踪的委托1笔"},
                            0},
                      Fault{"hong_kong_another_order_filled",
                            filled_beside("huasheng"),
                            "cash 970200.00 frozen 0.00\nholding 00700 1100 1100\nempty\n100\n",
                            {"orders.sweep_doubt,窗口1 00700撤销未跟踪的委托1笔"},
                            0},
                      Fault{"a_shares_listed_late",
                            listed_late("vizezaz"),
                            "cash 99001.00 frozen 0.00\nholding 600000 1100 1000\nempty\n100\n",
                            {"orders.sweep_doubt,窗口1 600000撤销未跟踪的委托1笔"},
                            0},
                      Fault{"hong_kong_listed_late",
                            listed_late("huasheng"),
                            "cash 970200.00 frozen 0.00\nholding 00700 1100 1100\nempty\n100\n",
                            {"orders.sweep_doubt,窗口1 00700撤销未跟踪的委托1笔"},
                            0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
