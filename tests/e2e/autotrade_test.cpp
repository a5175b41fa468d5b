// Automatic trading through the headless driver: 自动交易 buys when the bid reaches the buy
// level, the fill watcher books the fill (the grid moves with it), the sell level is reached,
// the sell fills and is booked, and a second click stops every loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/script_runner.h"
#include "support/program_folder.h"

namespace {

struct Cycle {
  const char* name;
  std::string script;
  std::string shown;                  // what the prints show
  std::vector<std::string> in_order;  // lines of the log, in this order
};

void PrintTo(const Cycle& c, std::ostream* out) { *out << c.name; }

class AutomaticCycle : public ::testing::TestWithParam<Cycle> {};

TEST_P(AutomaticCycle, BuysFillsBooksAndSells) {
  const testing_support::ProgramFolder folder;
  const std::string out = e2e::run_clean(folder.path(), GetParam().script);
  const std::string shown = out.substr(out.find('\n') + 1);
  EXPECT_TRUE(shown.starts_with(GetParam().shown)) << out;
  std::size_t at = 0;
  for (const std::string& line : GetParam().in_order) {
    at = out.find(line + "\n", at);
    ASSERT_NE(at, std::string::npos) << line << "\n" << out;
  }
}

// The account is asked between the two halves: one buy of 100 filled, then one sell of 100.
// Each half waits for its fill's line, however slowly the machine runs, then for the booking.
const std::string kSteps =
    "click autotrade_btn\nwaitlog 方向 B 全部成交\nwait 5\nprint duokongnum_txt\nprint jijia_txt\n"
    "sim account {c}\nmarket path {code} {up}\nwaitlog 方向 S 全部成交\nwait 5\n"
    "print duokongnum_txt\nprint jijia_txt\n"
    "click autotrade_btn\nprint autotrade_btn\nprint shuaxinxianjia\nprint querychengjiao_btn\n"
    "sim account {c}\nlog\n";

std::string steps(const std::string& client, const std::string& code, const std::string& up) {
  std::string s = kSteps;
  for (const auto& [key, value] :
       {std::pair<std::string, std::string>{"{c}", client}, {"{code}", code}, {"{up}", up}}) {
    for (auto at = s.find(key); at != std::string::npos; at = s.find(key)) {
      s.replace(at, key.size(), value);
    }
  }
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Markets, AutomaticCycle,
    ::testing::Values(
        Cycle{"a_shares",
              "sim vizezaz 3 2560_1440\nsim cash vizezaz 100000\n"
              "sim holding vizezaz 600000 1000\nmarket path 600000 10\nclick fristquery\n"
              "sim fill vizezaz 5:100%\nmarket path 600000 10 9.94\n" +
                  steps("vizezaz", "600000", "10.1"),
              "100\n9.94\ncash 99001.00 frozen 0.00\nholding 600000 1100 1000\n"
              "0\n10.11\n自动交易\n刷新现价\n查询成交\n"
              "cash 100012.00 frozen 0.00\nholding 600000 1000 900\n",
              {"买递交状态...   窗口1 递交 100股 价格 9.94 方向 B  递交成功",
               "查询买单中...   窗口1 递交 100股 价格 9.94 方向 B  全部成交",
               "卖递交状态...   窗口1 递交 100股 价格 10.11 方向 S  递交成功",
               "查询买单中...   窗口1 递交 100股 价格 10.11 方向 S  全部成交"}},
        // 自动交易 alone starts the second client's watcher. Its buying power is the long limit
        // over the price, so the limit is raised for 300.
        Cycle{"hong_kong",
              "select quanshang_combox 1\nsim huasheng 1 港股\nsim cash huasheng 1000000\n"
              "sim holding huasheng 00700 1000\nmarket path 00700 300\nclick fristquery\n"
              "set duonum 100000\nsim fill huasheng 5:100%\nmarket path 00700 298.2\n" +
                  steps("huasheng", "00700", "300"),
              "100\n298.0\ncash 970200.00 frozen 0.00\nholding 00700 1100 1100\n"
              "0\n300.2\n自动交易\n刷新现价\n查询成交\n"
              "cash 1000220.00 frozen 0.00\nholding 00700 1000 1000\n",
              {"xiadan_data2.buy_huasheng3,窗口1 前冻结0.0,后冻结29856.74,递交100股,价格:298.0,"
               "第1B递交成功",
               "查询买单中...   窗口1 递交 100股 价格 298.0 方向 B  全部成交",
               "xiadan_data2.sell_huasheng3,窗口1前可用1100,后可用1000,递交100股,价格:300.2,"
               "第2次S递交成功",
               "查询买单中...   窗口1 递交 100股 价格 300.2 方向 S  全部成交"}}),
    [](const auto& info) { return std::string(info.param.name); });

// 自动交易 with 5 s timeouts; once the first buy stands, another window covers the order list.
// Each timeout cancel then cannot read the list: the buy stays pending and is tried again, and
// no second buy is entered beside it, however long the list stays covered.
TEST(AutomaticTrading, AnOrderListThatCannotBeReadPilesUpNoOrders) {
  const testing_support::ProgramFolder folder;
  const std::string out = e2e::run_clean(
      folder.path(),
      "sim vizezaz 3 2560_1440\nsim cash vizezaz 100000\nsim holding vizezaz 600000 1000\n"
      "market path 600000 10\nclick fristquery\n"
      "set timeout1 5\nset timeout2 5\nset timeout3 5\nmarket path 600000 10 9.94\n"
      "click autotrade_btn\nwaitlog 递交成功\nsim coverorders vizezaz on\n"
      "waitlog 600000撤单后委托列表读不出,继续跟踪\nwait 60\n"
      "sim account vizezaz\ncall zongorder\nclick autotrade_btn\n");
  EXPECT_TRUE(
      out.ends_with("cash 100000.00 frozen 999.00\nholding 600000 1000 1000\n"
                    "order 600000 B 9.94 100\n600000 9.94 100 994.0 B 1000\n"))
      << out;
}

}  // namespace
