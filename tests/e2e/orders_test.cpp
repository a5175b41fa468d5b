// Orders and cancels through the headless driver on the simulated desktop: placed, checked and
// published in both clients; a late acceptance leaves nothing standing; every cancel button
// leaves the account as it should; a buy the cash just covers is proved on every shipped
// resolution.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "e2e/script_runner.h"
#include "support/program_folder.h"

namespace {

// The A-share client with money and 1000 shares of the code, found by the position query.
const char* const kFirstClient =
    "sim vizezaz 3 2560_1440\nsim cash vizezaz 100000\nsim holding vizezaz 600000 1000\n"
    "sim holding vizezaz 000001 500\nmarket path 600000 10\nclick fristquery\n";

// The HK/US client for "港股" with money and 1000 shares of 00700.
const char* const kSecondClient =
    "select quanshang_combox 1\nsim huasheng 1 港股\nsim cash huasheng 1000000\n"
    "sim holding huasheng 00700 1000\nsim holding huasheng 09988 500\nmarket path 00700 300\n"
    "click fristquery\n";

// The output after the client's start line.
std::string after_start(const std::string& out) { return out.substr(out.find('\n') + 1); }

TEST(Orders, AShareBuyAndSellArePlacedCheckedAndPublished) {
  const testing_support::ProgramFolder folder;
  const std::string out = e2e::run_clean(
      folder.path(), std::string(kFirstClient) +
                         "call buy_vizezaz 9.95 300\ncall zongorder\n"
                         "call sell_vizezaz 10.05 200\ncall zongorder\nsim account vizezaz\n");
  EXPECT_EQ(after_start(out),
            "600000 9.95 300 2985.0 B 1000\n"
            "600000 10.05 200 2010.0 S 1000\n"
            "cash 100000.00 frozen 2990.00\n"
            "holding 600000 1000 800\n"
            "holding 000001 500 500\n"
            "order 600000 B 9.95 300\n"
            "order 600000 S 10.05 200\n");
}

// 自动交易's first buy is listed 5 s after its send: long after its check gave up at 0.7 s, and
// well before the code's sweep, 10 s after the failure. The clock moves only in the program's
// pauses, so neither margin is crossed however slowly the machine runs. Whether the failed
// submission's cancels already see the order (then it is tracked and cancelled at its timeout) or
// not (then the sweep cancels it), the next buy is entered only once it is gone: one order stands,
// and it is the pending one.
TEST(Orders, AShareLateAcceptanceIsHandledBeforeTheNextAutomaticOrder) {
  const testing_support::ProgramFolder folder;
  const auto result = e2e::run_script(
      folder.path(),
      std::string(kFirstClient) +
          "sim accept vizezaz 5\nmarket path 600000 10 9.94\nclick autotrade_btn\n"
          "waitlog 方向 B  递交失败\nsim accept vizezaz now\n"
          "waitlog 方向 B  递交成功\nclick autotrade_btn\nsim account vizezaz\ncall zongorder\n",
      {"10"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(after_start(result.out),
            "cash 100000.00 frozen 999.00\n"
            "holding 600000 1000 1000\n"
            "holding 000001 500 500\n"
            "order 600000 B 9.94 100\n"
            "600000 9.94 100 994.0 B 1000\n");
}

// An order of the code stands when 自动交易 starts (left by an earlier run, or typed by hand):
// its fills would look like ours, so it is cancelled before the first automatic order.
TEST(Orders, AStartCancelsAStandingOrderOfTheCodeBeforeTheFirstAutomaticOrder) {
  const testing_support::ProgramFolder folder;
  const std::string out = e2e::run_clean(
      folder.path(), std::string(kFirstClient) +
                         "sim order vizezaz 600000 B 9.5 100\nmarket path 600000 10 9.94\n"
                         "click autotrade_btn\nwaitlog 方向 B  递交成功\nclick autotrade_btn\n"
                         "sim account vizezaz\nlog\n");
  EXPECT_NE(after_start(out).find("cash 100000.00 frozen 999.00\n"
                                  "holding 600000 1000 1000\n"
                                  "holding 000001 500 500\n"
                                  "order 600000 B 9.94 100\n"
                                  "orders.sweep_doubt,窗口1 600000撤销未跟踪的委托1笔\n"
                                  "买递交状态...   窗口1 递交 100股 价格 9.94 方向 B  递交成功\n"),
            std::string::npos)
      << out;
}

TEST(Orders, HkBuyAndSellArePlacedCheckedAndPublished) {
  const testing_support::ProgramFolder folder;
  const std::string out = e2e::run_clean(
      folder.path(), std::string(kSecondClient) +
                         "call buy_huasheng 299.8 100\ncall zongorder\n"
                         "call sell_huasheng 300.2 200\ncall zongorder\nsim account huasheng\n"
                         "print dicang_txt\n");
  EXPECT_EQ(after_start(out),
            "00700 299.8 100 29980.0 B 1000\n"
            "00700 300.2 200 60040.0 S 1000\n"
            "cash 1000000.00 frozen 29980.00\n"
            "holding 00700 1000 800\n"
            "holding 09988 500 500\n"
            "order 00700 B 299.80 100\n"
            "order 00700 S 300.20 200\n"
            "1000\n");
}

TEST(Orders, HkLateAcceptanceLeavesNothingStanding) {
  const testing_support::ProgramFolder folder;
  // The acceptance falls after the confirmation gave up; the account is shown once the
  // acceptance is due, so an order left standing would show.
  const auto result = e2e::run_script(
      folder.path(), std::string(kSecondClient) +
                         "sim accept huasheng 1.8\ncall buy_huasheng 299.8 100\ncall zongorder\n"
                         "wait 2\nsim account huasheng\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(after_start(result.out),
            "empty\n"
            "cash 1000000.00 frozen 0.00\n"
            "holding 00700 1000 1000\n"
            "holding 09988 500 500\n");
}

// US shares above 1,000 on a real account's scale: the second buy's price is seven characters
// like the first's, and the client keeps the first in the price box. It stood at 11233.21.
TEST(Orders, UsBuysAboveAThousandEachStandAtTheirOwnPrice) {
  const testing_support::ProgramFolder folder;
  const std::string out = e2e::run_clean(
      folder.path(),
      "select quanshang_combox 2\nsim huasheng 1 美股\nsim cash huasheng 10000000\n"
      "sim holding huasheng BILI 1000\nmarket path BILI 1250\nclick fristquery\n"
      "set duonum 5000000\ncall buy_huasheng 1234.56 100\ncall buy_huasheng 1233.21 100\n"
      "sim account huasheng\n");
  EXPECT_EQ(after_start(out),
            "cash 10000000.00 frozen 246777.00\n"
            "holding BILI 1000 1000\n"
            "order BILI B 1234.56 100\n"
            "order BILI B 1233.21 100\n");
}

// The trader's own buy of the code fills during the grid's buy's check, which the broker never
// takes: the frozen funds fall by the other order's amount. That proved the grid's buy.
TEST(Orders, HkFrozenFundsFallingByAnotherOrdersFillProveNoBuy) {
  const testing_support::ProgramFolder folder;
  const std::string out = e2e::run_clean(
      folder.path(), std::string(kSecondClient) +
                         "sim accept huasheng now\nsim fill huasheng 0.8:100%\n"
                         "sim order huasheng 00700 B 297.0 100\nsim accept huasheng never\n"
                         "sim fill huasheng none\ncall buy_huasheng 298.2 100\nlog\n");
  EXPECT_NE(out.find("后冻结0.0,递交100股,价格:298.2,第1B递交失败"), std::string::npos) << out;
  EXPECT_EQ(out.find("递交成功"), std::string::npos) << out;
}

// A failed HK buy's cancel finds the total risen by just its quantity. Its own fill (listed after
// the check gave up, filled before the cancel) leaves the frozen funds where they stood before
// its keys, and is booked; the fill of the trader's own buy of the code frees what that buy froze,
// and was booked as the grid's: 净仓 +100 at 298.2 for shares bought at 297.0.
struct FailedBuyCase {
  const char* name;
  const char* broker;    // the orders and the broker's plan before the grid's buy
  const char* net;       // 净仓 afterwards
  const char* expected;  // a line of the log
};

TEST(Orders, AFailedHkBuyBooksOnlyAFillTheFrozenFundsTellAsItsOwn) {
  const FailedBuyCase cases[] = {
      {"another order's fill",
       "sim accept huasheng now\nsim fill huasheng 0.8:100%\nsim order huasheng 00700 B 297.0 100\n"
       "sim accept huasheng never\nsim fill huasheng none\n",
       "0",
       "xiadan_data2,窗口1 00700前冻结29756.61,撤单后冻结0.0,持仓变动100股可能是别的委托成交,"
       "不计入本单,请核对成交\n"},
      {"its own fill", "sim accept huasheng 1.8\nsim fill huasheng 0.05:100%\n", "100",
       "查询买单中...   窗口1 递交 100股 价格 298.2 方向 B  "
       "买递交失败,撤单,但是来不及撤单就已经成交\n"},
  };
  for (const auto& c : cases) {
    const testing_support::ProgramFolder folder;
    const std::string out = e2e::run_clean(
        folder.path(), std::string(kSecondClient) + c.broker +
                           "call buy_huasheng 298.2 100\nclick querychengjiao_btn\nwait 60\n"
                           "print duokongnum_txt\nsim account huasheng\nlog\n");
    EXPECT_NE(out.find(std::string("\n") + c.net + "\ncash "), std::string::npos) << c.name << "\n"
                                                                                  << out;
    EXPECT_NE(out.find(c.expected), std::string::npos) << c.name << "\n" << out;
    EXPECT_NE(out.find("holding 00700 1100 1100\n"), std::string::npos) << c.name << "\n" << out;
  }
}

// A buy the cash just covers at its own price, the best bid: its check reads the max-buy
// figure after a click on the order book's best-bid point, and on every shipped resolution
// that click must land on buy 1 (at the ask the figure counts fewer lots and the buy fails).
struct Resolution {
  const char* name;
  int index;  // in the 屏幕 choice
};

void PrintTo(const Resolution& resolution, std::ostream* out) { *out << resolution.name; }

class BestBidClick : public ::testing::TestWithParam<Resolution> {};

TEST_P(BestBidClick, ABuyTheCashJustCoversIsProvedAndTracked) {
  const testing_support::ProgramFolder folder;
  const std::string out = e2e::run_clean(
      folder.path(), "select xitong_combox " + std::to_string(GetParam().index) +
                         "\nsim vizezaz 3 " + GetParam().name +
                         "\nsim cash vizezaz 905\nsim holding vizezaz 600000 1000 1000\n"
                         "market path 600000 3\nclick fristquery\ncall buy_vizezaz 3.0 300\n"
                         "wait 2\ncall zongorder\nsim account vizezaz\nlog\n");
  EXPECT_NE(out.find("买递交状态...   窗口1 递交 300股 价格 3.0 方向 B  递交成功\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("600000 3.0 300 900.0 B 1000\ncash 905.00 frozen 905.00\n"
                     "holding 600000 1000 1000\norder 600000 B 3.00 300\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("递交失败"), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(EveryShippedResolution, BestBidClick,
                         ::testing::Values(Resolution{"3440_1440", 0}, Resolution{"2560_1440", 1},
                                           Resolution{"1920_1080", 2}));

struct ButtonCase {
  const char* button;
  const char* orders_left;  // the account's open orders after the click
};

// Standing: a buy and a sell of the code, and a sell of another code.
const char* const kAShareOrders =
    "sim order vizezaz 600000 B 9.9 100\nsim order vizezaz 600000 S 10.1 100\n"
    "sim order vizezaz 000001 S 12.5 100\n";

TEST(Orders, EveryAShareCancelButtonLeavesTheAccountAsItShould) {
  const ButtonCase cases[] = {
      {"quanche_btn", ""},
      {"quanche_btn2", ""},
      {"chebuyweituo_btn", "order 600000 S 10.10 100\norder 000001 S 12.50 100\n"},
      {"cheselllweituo_btn", "order 600000 B 9.90 100\n"},
      {"liuyidan_btn", "order 000001 S 12.50 100\n"},
      {"liuyidan_btn2", "order 000001 S 12.50 100\n"},
      // The order book's top button cancels there: the newest order of the panel.
      {"chebuy5dang_btn", "order 600000 B 9.90 100\norder 600000 S 10.10 100\n"},
      {"chesell5dang_btn", "order 600000 B 9.90 100\norder 600000 S 10.10 100\n"},
  };
  for (const ButtonCase& c : cases) {
    const testing_support::ProgramFolder folder;
    const std::string out =
        e2e::run_clean(folder.path(), std::string(kFirstClient) + kAShareOrders + "click " +
                                          c.button + "\nsim account vizezaz\n");
    const std::string account = after_start(out);
    const std::string orders = account.substr(
        account.find("order") == std::string::npos ? account.size() : account.find("order"));
    EXPECT_EQ(orders, c.orders_left) << c.button;
  }
}

// A manual buy at the own price cancels the code's listed orders and stands beside the other
// code's; a manual sell at the best ask then cancels that buy. Neither becomes the pending
// order. A quantity that is no whole number is said and sends nothing.
TEST(Orders, AShareManualBuyAndSellCancelTheCodesListedOrdersFirst) {
  const testing_support::ProgramFolder folder;
  const std::string out = e2e::run_clean(
      folder.path(), std::string(kFirstClient) + kAShareOrders +
                         "set shuliang 300\ncheck zidin_ 1\nset zidinjia 9.95\nclick shoubuy\n"
                         "sim account vizezaz\ncheck zidin_ 0\nprint ask1\nclick shousell\n"
                         "sim account vizezaz\ncall zongorder\nset shuliang 1.5\nclick shoubuy\n"
                         "sim account vizezaz\nlog\n");
  EXPECT_EQ(after_start(out),
            "cash 100000.00 frozen 2990.00\n"
            "holding 600000 1000 1000\n"
            "holding 000001 500 400\n"
            "order 000001 S 12.50 100\n"
            "order 600000 B 9.95 300\n"
            "10.01\n"
            "cash 100000.00 frozen 0.00\n"
            "holding 600000 1000 700\n"
            "holding 000001 500 400\n"
            "order 000001 S 12.50 100\n"
            "order 600000 S 10.01 300\n"
            "empty\n"
            "cash 100000.00 frozen 0.00\n"
            "holding 600000 1000 700\n"
            "holding 000001 500 400\n"
            "order 000001 S 12.50 100\n"
            "order 600000 S 10.01 300\n"
            "shou_zhongjie.shoubuy,数量:'1.5' 不是整数\n");
}

TEST(Orders, HkManualBuyAndSellGoStraightToTheTradePanel) {
  const testing_support::ProgramFolder folder;
  const std::string out =
      e2e::run_clean(folder.path(), std::string(kSecondClient) +
                                        "sim order huasheng 00700 B 299.0 100\nset shuliang 100\n"
                                        "check zidin_ 1\nset zidinjia 299.8\nclick shoubuy\n"
                                        "set zidinjia 300.2\nclick shousell\nsim account huasheng\n"
                                        "call zongorder\n");
  EXPECT_EQ(after_start(out),
            "cash 1000000.00 frozen 59880.00\n"
            "holding 00700 1000 900\n"
            "holding 09988 500 500\n"
            "order 00700 B 299.00 100\n"
            "order 00700 B 299.80 100\n"
            "order 00700 S 300.20 100\n"
            "empty\n");
}

TEST(Orders, EveryHkCancelButtonCancelsTheCodesRows) {
  const char* const buttons[] = {"quanche_btn",        "quanche_btn2", "chebuyweituo_btn",
                                 "cheselllweituo_btn", "liuyidan_btn", "liuyidan_btn2"};
  for (const char* button : buttons) {
    const testing_support::ProgramFolder folder;
    const std::string out =
        e2e::run_clean(folder.path(), std::string(kSecondClient) +
                                          "sim order huasheng 00700 B 299.8 100\n"
                                          "sim order huasheng 09988 S 80.5 100\n"
                                          "sim order huasheng 00700 S 300.2 100\n"
                                          "click " +
                                          button + "\nsim account huasheng\nprint autotrade_btn\n");
    const std::string account = after_start(out);
    EXPECT_EQ(account.substr(account.find("order")), "order 09988 S 80.50 100\n自动交易\n")
        << button;
  }
}

}  // namespace

// The HK/US client has no order-book cancel button: on its markets the two order-book buttons
// cancel nothing, neither there nor through the A-share client's button an earlier A股 position
// query found, and say so.
TEST(Orders, TheOrderBookButtonsOnHkAndUsCancelNothingAndSaySo) {
  const struct {
    int market;  // in the 券商 choice
    const char* name;
  } markets[] = {{1, "港股"}, {2, "美股"}};
  for (const auto& market : markets) {
    const testing_support::ProgramFolder folder;
    const std::string script = std::string(kFirstClient) + kAShareOrders + "sim huasheng 1 " +
                               market.name +
                               "\nsim cash huasheng 1000000\n"
                               "sim order huasheng 00700 B 299.8 100\n"
                               "select quanshang_combox " +
                               std::to_string(market.market) +
                               "\nmarket path 00700 300\nclick fristquery\n"
                               "click chesell5dang_btn\nclick chebuy5dang_btn\n"
                               "sim account vizezaz\nsim account huasheng\nlog\n";
    const std::string out = e2e::run_clean(folder.path(), script);
    EXPECT_NE(out.find("order 600000 B 9.90 100\norder 600000 S 10.10 100\n"
                       "order 000001 S 12.50 100\n"),
              std::string::npos)
        << market.name << out;
    EXPECT_NE(out.find("order 00700 B 299.80 100\n"), std::string::npos) << market.name << out;
    const std::string said = std::string("chedan_zhongjie.pankou_topbtn_chedan,") + market.name +
                             "没有盘口撤单按钮,盘口撤";
    EXPECT_NE(out.find(said + "卖不撤单,请用撤本代码\n" + said + "买不撤单,请用撤本代码\n"),
              std::string::npos)
        << market.name << out;
  }
}
