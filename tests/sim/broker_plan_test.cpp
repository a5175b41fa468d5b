// The simulated broker: orders the clients send are accepted, filled and cancelled as its
// plan says, at times of the simulated clock; trades outside the clients; the next day.
#include <gtest/gtest.h>

#include "sim/desktop_fixture.h"

namespace sim_testing {
namespace {

using platform::sim::BrokerPlan;
using platform::sim::FillStage;
using platform::sim::Side;
using platform::sim::Submitted;

class BrokerPlanTest : public DesktopTest {
 protected:
  BrokerPlanTest() : account(sim.vizezaz_account()) {
    account.set_cash(100000);
    account.set_holding("600000", 1000, 1000);
  }
  // Simulated seconds pass.
  void pass(double seconds) { sim.clock().sleep(seconds); }
  void plan(std::optional<double> accept, std::vector<FillStage> fills,
            std::optional<double> cancel = 0.0) {
    account.set_plan(BrokerPlan{accept, std::move(fills), cancel});
  }

  platform::sim::SimAccount& account;
};

TEST_F(BrokerPlanTest, AcceptsAtOnceLateOrNever) {
  EXPECT_EQ(account.submit("600000", Side::buy, 10.0, 500), Submitted::accepted);
  EXPECT_EQ(account.frozen(), 5005.0);  // with the least fee
  EXPECT_EQ(account.submit("600000", Side::buy, 1000.0, 500), Submitted::refused);

  plan(3.0, {});
  EXPECT_EQ(account.submit("600000", Side::buy, 10.0, 300), Submitted::pending);
  EXPECT_EQ(account.max_buy(10.0), 9400);
  pass(3.5);
  EXPECT_EQ(account.max_buy(10.0), 9100);
  EXPECT_EQ(account.open_orders().size(), 2u);

  plan(std::nullopt, {});
  EXPECT_EQ(account.submit("600000", Side::sell, 10.0, 300), Submitted::ignored);
  pass(100);
  EXPECT_EQ(account.sellable("600000"), 1000);
  EXPECT_EQ(account.open_orders().size(), 2u);
}

// A plan changed between an order's send and its late acceptance does not reach the order: it
// is accepted and filled as the plan of its send said, and the account says which send placed
// each order and under which plan.
TEST_F(BrokerPlanTest, AnOrderAcceptedLateKeepsThePlanOfItsSend) {
  account.set_plan(BrokerPlan{10.0, {}, 0.0, 7});
  EXPECT_EQ(account.submit("600000", Side::buy, 10.0, 100), Submitted::pending);
  plan(0.0, {{0.0, 100}});
  EXPECT_EQ(account.submit("600000", Side::buy, 10.0, 200), Submitted::accepted);
  pass(11);
  EXPECT_EQ(account.total("600000"), 1200);
  const auto open = account.open_orders();
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].quantity, 100);
  EXPECT_EQ(open[0].sent, 1u);
  const auto sent = account.sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].plan.tag, 7u);
  EXPECT_EQ(sent[1].order.sent, 2u);
  EXPECT_EQ(sent[0].order.id, open[0].id) << "the id the broker gave it";
  EXPECT_NE(sent[1].order.id, 0u);
  EXPECT_EQ(account.place("600000", Side::buy, 10.0, 100).has_value(), true);
  EXPECT_EQ(account.open_orders().back().sent, 0u) << "placed directly";
}

TEST_F(BrokerPlanTest, FillsWholeInStagesOrNot) {
  plan(0.0, {{0.0, 100}});
  account.submit("600000", Side::buy, 10.0, 500);
  EXPECT_EQ(account.total("600000"), 1500);
  EXPECT_TRUE(account.open_orders().empty());

  // 30 % at once, the rest 50 s later.
  plan(0.0, {{0.0, 30}, {50.0, 70}});
  account.submit("600000", Side::buy, 10.0, 1000);
  EXPECT_EQ(account.total("600000"), 1800);
  pass(30);
  EXPECT_EQ(account.total("600000"), 1800);
  pass(21);
  EXPECT_EQ(account.total("600000"), 2500);
  EXPECT_EQ(account.cash(), 100000 - 5005 - 10005);

  // Accepted late: the stages count from the acceptance.
  plan(10.0, {{5.0, 100}});
  account.submit("600000", Side::buy, 10.0, 100);
  pass(12);
  EXPECT_EQ(account.total("600000"), 2500);
  pass(4);
  EXPECT_EQ(account.total("600000"), 2600);

  plan(0.0, {});
  account.submit("600000", Side::buy, 10.0, 100);
  pass(1000);
  EXPECT_EQ(account.total("600000"), 2600);
  EXPECT_EQ(account.open_orders().size(), 1u);
}

TEST_F(BrokerPlanTest, ACancelLateOrNeverLetsTheOrderFillMeanwhile) {
  plan(0.0, {{20.0, 100}}, 30.0);
  account.submit("600000", Side::buy, 10.0, 200);
  const auto id = account.newest_order()->id;
  EXPECT_TRUE(account.cancel(id));
  pass(25);
  EXPECT_EQ(account.total("600000"), 1200);  // filled before the cancel came through
  EXPECT_EQ(account.frozen(), 0.0);

  plan(0.0, {}, 30.0);
  account.submit("600000", Side::buy, 10.0, 200);
  EXPECT_TRUE(account.cancel(account.newest_order()->id));
  EXPECT_EQ(account.frozen(), 2005.0);
  pass(31);
  EXPECT_EQ(account.frozen(), 0.0);

  plan(0.0, {}, std::nullopt);
  account.submit("600000", Side::buy, 10.0, 200);
  EXPECT_EQ(account.cancel_all(), 1u);
  pass(1000);
  EXPECT_EQ(account.open_orders().size(), 1u);
}

// The A-share broker's commission (0.03 %, at least 5) is frozen with a buy's amount, so the
// available funds fall by both at the acceptance; a cancel gives both back, and the fills pay
// the fee share by share, so that what the account paid is the amount and the fee whole.
TEST_F(BrokerPlanTest, ABuyFreezesItsFeeWithItsAmountAndItsFillsPayIt) {
  plan(0.0, {});
  account.submit("600000", Side::buy, 10.0, 300);
  EXPECT_EQ(account.available_cash(), 100000 - 3005);
  EXPECT_TRUE(account.cancel(account.newest_order()->id));
  EXPECT_EQ(account.available_cash(), 100000);
  EXPECT_EQ(account.frozen(), 0.0);

  // 60,000 pays 18.00, above the least fee.
  plan(0.0, {{0.0, 25}, {10.0, 75}});
  account.submit("600000", Side::buy, 20.0, 3000);
  EXPECT_EQ(account.frozen(), 60018 - 15004.5);
  EXPECT_EQ(account.cash(), 100000 - 15004.5);
  pass(11);
  EXPECT_EQ(account.frozen(), 0.0);
  EXPECT_EQ(account.cash(), 100000 - 60018);
}

TEST_F(BrokerPlanTest, SharesBoughtTodaySellTomorrowAndALastShareTakesTheRow) {
  plan(0.0, {{0.0, 100}});
  account.submit("600000", Side::buy, 10.0, 500);
  EXPECT_EQ(account.total("600000"), 1500);
  EXPECT_EQ(account.sellable("600000"), 1000);
  plan(0.0, {});
  account.submit("600000", Side::sell, 10.0, 200);
  account.next_day();
  EXPECT_EQ(account.sellable("600000"), 1300);  // 200 are held by the open sell

  account.outside_trade("600000", Side::buy, 700);
  EXPECT_EQ(account.total("600000"), 2200);
  EXPECT_EQ(account.sellable("600000"), 1300);
  account.cancel_all();
  account.outside_trade("600000", Side::sell, 2200);
  EXPECT_TRUE(account.holdings().empty());
  EXPECT_FALSE(account.outside_trade("600000", Side::sell, 0));
}

}  // namespace
}  // namespace sim_testing
