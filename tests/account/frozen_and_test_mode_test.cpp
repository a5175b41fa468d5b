// The HK/US client's frozen funds and holdings cells read by OCR, and the test mode's
// simulated totals and amounts.
#include <set>

#include "account/chicang_data1.h"
#include "account/chicang_zhongjie.h"
#include "base/errors.h"
#include "capture/point_zhongjie.h"
#include "shares_fixture.h"

namespace account_test {
namespace {

using account::chicang_zhongjie;

class FrozenFunds : public SharesTest {
 protected:
  std::shared_ptr<platform::sim::HuashengClient> start(const std::string& code) {
    sim.huasheng_account().set_cash(1000000);
    const auto client = start_huasheng("港股", code);
    form.panel_account = client->handles().account;
    // The figures as placed, without the fees the broker freezes beside them.
    client->set_buy_fees({0.0, 0.0});
    return client;
  }
};

TEST_F(FrozenFunds, ReadsTheAmountWithoutItsThousandsCommas) {
  start("00700");
  auto& account = sim.huasheng_account();
  EXPECT_EQ(chicang_zhongjie().account_dongjie(form), 0.0);  // "0.00"
  account.place("00700", platform::sim::Side::buy, 23.456, 100);
  EXPECT_EQ(chicang_zhongjie().account_dongjie(form), 2345.6);  // "2,345.60"
  account.place("09988", platform::sim::Side::buy, 80.5, 1200);
  EXPECT_EQ(chicang_zhongjie().account_dongjie(form), 98945.6);  // "98,945.60"
  EXPECT_TRUE(has_picture("chuangkou1_00700_account_dongjie"));
  EXPECT_TRUE(log().empty());
}

// Every digit in every place of one to seven whole figures, with and without cents, as the
// frozen funds of one order show them: a figure squeezed into the cell read "89,460.00" as
// "29,460.00", "80,000.00" as "20,000.00", "4,444,444.44" as 444444444 and "7.77" as 7.47.
TEST_F(FrozenFunds, EveryFigureReadsBack) {
  start("00700");
  auto& account = sim.huasheng_account();
  account.set_cash(100000000);
  const double figures[] = {1000,       2345.6,     6789.01,    9999.99,    10000,      80000,
                            89000,      89460,      89820,      29460,      12345.67,   67890.12,
                            98765.43,   55555,      100000,     234567.89,  890123.45,  456789,
                            999999.99,  1000000,    1234567.89, 8901234.56, 5678901.23, 9876543.21,
                            3000000,    7777777.77, 4040404.04, 6060606,    1111111.11, 2222222.22,
                            3333333.33, 5555555.55, 6666666.66, 8888888.88, 9999999.99, 1000000.01,
                            7070707.07, 1717171.17, 2468013.57, 8642097.53, 111111.11,  777777.77,
                            11111.11,   77777.77,   1111.11,    7777.77,    4444.44,    1010.1,
                            4444444.44, 444444.44,  44444.44,   7.77,       77.77,      777.77,
                            55555.55,   555555.55,  888.88,     888888.88,  8888888.88, 29700,
                            29756.61,   89460.5,    23.77,      33.77,      0.01,       5};
  for (const double figure : figures) {
    const auto id = account.place("00700", platform::sim::Side::buy, figure, 1);
    ASSERT_TRUE(id);
    EXPECT_EQ(chicang_zhongjie().account_dongjie(form), figure) << figure;
    account.cancel(*id);
  }
  EXPECT_TRUE(log().empty()) << ::testing::PrintToString(log());
}

TEST_F(FrozenFunds, AFailedReadingIsNotZero) {
  const auto client = start("00700");
  form.panel_account = 10000;
  EXPECT_EQ(chicang_zhongjie().account_dongjie(form), std::nullopt);
  EXPECT_EQ(log(), std::vector<std::string>{"account_dongjie.account_dongjie,  句柄为空"});
  EXPECT_FALSE(has_picture("chuangkou1_00700_account_dongjie"));
  // The figure's rectangle is cut off: it reads blank.
  form.panel_account = client->handles().account;
  narrow(client->handles().account, 300);
  EXPECT_EQ(chicang_zhongjie().account_dongjie(form), std::nullopt);
  // The client is gone: nothing to capture.
  sim.stop_huasheng();
  EXPECT_EQ(chicang_zhongjie().account_dongjie(form), std::nullopt);
}

TEST_F(FrozenFunds, TheGeneralReadingOfARectangle) {
  const auto client = start("00700");
  sim.huasheng_account().set_holding("00700", 12000, 8000);
  const account::chicang_data1 data;
  // The sellable cell of the first row.
  EXPECT_EQ(data.kebuysell_huasheng2(form, client->handles().position, {616, 54, 656, 75}, "kesell",
                                     account::kTotalCellConfig),
            "8000");
  EXPECT_EQ(data.kebuysell_huasheng2(form, 10000, {616, 54, 656, 75}, "kesell",
                                     account::kTotalCellConfig),
            std::nullopt);
  EXPECT_EQ(log(), std::vector<std::string>{"chicang_data.kebuysell_huasheng2,窗口1   句柄为空"});
}

// The total and the sellable shares of a row found by the caller, read at once.
TEST_F(FrozenFunds, TotalAndSellableOfOneRow) {
  hold(sim.huasheng_account(), {{"09988", 1200}});
  sim.huasheng_account().set_holding("00700", 12000, 8000);
  const auto client = start("00700");
  const auto panel = client->handles().position;
  const auto rows =
      capture::point_zhongjie::dicang_codepoint_huasheng1(form, "港股", "00700", panel);
  ASSERT_EQ(rows.size(), 1u);
  const auto read = [&](const capture::Rectangle& code_point) {
    return chicang_zhongjie().zonggu_kesell2(form, panel, code_point, {208, 0, 200, 0},
                                             {614, 0, 612, 0}, account::kTotalCellConfig,
                                             account::kTotalCellConfig, "zonggu", "kesell");
  };
  auto both = read(rows[0]);
  ASSERT_TRUE(both.has_value());
  EXPECT_EQ(both->total, 12000);
  EXPECT_EQ(both->sellable, 8000);
  // The sellable column is cut off: it is not read, the total still is.
  narrow(panel, 400);
  both = read(rows[0]);
  ASSERT_TRUE(both.has_value());
  EXPECT_EQ(both->total, 12000);
  EXPECT_EQ(both->sellable, std::nullopt);
  // A code cell of three numbers.
  EXPECT_EQ(read({2, 54, 44}), std::nullopt);
  EXPECT_EQ(log().back(), "chicang_data.weituonum_price2,  代码坐标为空");
}

class TestMode : public SharesTest {
 protected:
  TestMode() {
    form.ui.buyge_chouma.setText("100");
    form.ui.sellge_chouma.setText("200");
  }
  static form::PendingOrder order(long long quantity) {
    form::PendingOrder o;
    o.quantity = quantity;
    return o;
  }
  // Every total drawn in 400 draws.
  std::set<long long> draws(long long real, long long quantity, const std::string& fangxiang) {
    std::set<long long> seen;
    for (int i = 0; i < 400; ++i) {
      const auto total =
          account::chicang_data1().chicang_suijizonggu(form, real, order(quantity), fangxiang);
      if (!total) return {};
      seen.insert(*total);
    }
    return seen;
  }
};

TEST_F(TestMode, SimulatedTotalsLieWithinTheOrderEitherWay) {
  const std::set<long long> around_1000 = {700, 800, 900, 1000, 1100, 1200, 1300};
  EXPECT_EQ(draws(1000, 300, "B"), around_1000);
  EXPECT_EQ(draws(1000, 300, "S"), around_1000);
  EXPECT_EQ(draws(0, 200, "S"), (std::set<long long>{-200, -100, 0, 100, 200}));
  // Bounds of whole lots: 250 shares move by at most 200.
  EXPECT_EQ(draws(1000, 250, "B"), (std::set<long long>{800, 900, 1000, 1100, 1200}));
}

TEST_F(TestMode, NoDrawIsNoTotal) {
  const account::chicang_data1 data;
  EXPECT_EQ(data.chicang_suijizonggu(form, 1000, order(300), "X"), std::nullopt);
  for (const char* lot : {"", "0", "abc"}) {
    form.ui.buyge_chouma.setText(lot);
    EXPECT_EQ(data.chicang_suijizonggu(form, 1000, order(300), "B"), std::nullopt) << lot;
  }
}

TEST_F(TestMode, TheRealTotalIsReadFromTheFirstClient) {
  sim.vizezaz_account().set_holding("600000", 43800, 43800);
  start_a_shares("600000");
  // The repair of a 43800 reading applies before the move.
  const auto total = chicang_zhongjie().suiji_zonggu(form, order(100), "B");
  ASSERT_TRUE(total.has_value());
  EXPECT_TRUE(*total == 4700 || *total == 4800 || *total == 4900) << *total;
  // Nothing read, nothing simulated.
  sim.stop_vizezaz();
  EXPECT_EQ(chicang_zhongjie().suiji_zonggu(form, order(100), "B"), std::nullopt);
  form.point_df = base::Table();
  EXPECT_EQ(chicang_zhongjie().suiji_zonggu(form, order(100), "B"), std::nullopt);
}

TEST_F(TestMode, SimulatedAmountsMoveByWholeLotsAtTheBestPrice) {
  form.ui.bid1.setText("10.0");
  form.ui.ask1.setText("10.5");
  std::set<double> buys, sells;
  for (int i = 0; i < 400; ++i) {
    buys.insert(chicang_zhongjie().suiji_jiner(form, 5000.0, 300, "B"));
    sells.insert(chicang_zhongjie().suiji_jiner(form, 5000.0, 300, "S"));
  }
  EXPECT_EQ(buys, (std::set<double>{2000, 3000, 4000, 5000, 6000, 7000, 8000}));
  EXPECT_EQ(sells, (std::set<double>{1850, 2900, 3950, 5000, 6050, 7100, 8150}));
  EXPECT_EQ(chicang_zhongjie().suiji_jiner(form, 5000.0, 300, "X"), 0.0);
  form.ui.bid1.setText("");
  EXPECT_THROW(chicang_zhongjie().suiji_jiner(form, 5000.0, 300, "B"), base::ValueError);
}

}  // namespace
}  // namespace account_test
