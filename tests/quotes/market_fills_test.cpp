// The simulated broker that trades like a market: limit orders fill as the simulated market's
// best prices reach them, now and then in part, on a clock under the test's hand.
#include "platform/sim/market_fills.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/sim/sim_account.h"
#include "quotes_fixture.h"

namespace {

using platform::sim::BrokerPlan;
using platform::sim::MarketFills;
using platform::sim::PathStep;
using platform::sim::Side;
using platform::sim::SimAccount;
using platform::sim::SimMarket;
using platform::sim::Submitted;

class MarketFillsTest : public ::testing::Test {
 protected:
  MarketFillsTest() {
    account.set_cash(1000000);
    account.set_holding("600000", 1000000, 1000000);
    trade_like_market(1);
    // Bid and ask one step apart: 10.00/10.01 at first, then a second a step: down to 9.97,
    // up to 10.03.
    market.set_path("600000", {10.00, 9.99, 9.98, 9.97, 9.98, 9.99, 10.00, 10.01, 10.02, 10.03},
                    PathStep::per_second);
  }
  void trade_like_market(unsigned seed) {
    BrokerPlan plan;
    plan.market = std::make_shared<MarketFills>(market, seed);
    account.set_plan(plan);
  }
  long long open_quantity() {
    long long open = 0;
    for (const auto& order : account.open_orders()) open += order.quantity;
    return open;
  }

  quotes_test::ManualClock clock;
  SimMarket market{clock};
  SimAccount account{false, clock};
};

struct Reach {
  const char* name;
  Side side;
  double price;
  std::optional<int> fills_at;  // the second of the path it fills at; none: never
};

void PrintTo(const Reach& r, std::ostream* out) { *out << r.name; }

class MarketReach : public MarketFillsTest, public ::testing::WithParamInterface<Reach> {};

// An order of one lot fills whole the moment the market reaches its price, not a second before.
TEST_P(MarketReach, FillsOnceTheBestPriceReachesIt) {
  const Reach& r = GetParam();
  ASSERT_EQ(account.submit("600000", r.side, r.price, 100), Submitted::accepted);
  const long long held = 1000000;
  const long long filled_total = r.side == Side::buy ? held + 100 : held - 100;
  for (int second = 0; second < 12; ++second) {
    const bool due = r.fills_at && second >= *r.fills_at;
    EXPECT_EQ(account.total("600000"), due ? filled_total : held) << "second " << second;
    EXPECT_EQ(account.open_orders().empty(), due) << "second " << second;
    clock.advance(1.0);
  }
  if (r.fills_at) {
    ASSERT_EQ(account.fills().size(), 1u);
    EXPECT_EQ(account.fills().front().price, r.price) << "filled at its own price";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Orders, MarketReach,
    ::testing::Values(Reach{"buy_at_the_ask_crosses", Side::buy, 10.01, 0},
                      Reach{"buy_above_the_ask_crosses", Side::buy, 10.05, 0},
                      Reach{"sell_at_the_bid_crosses", Side::sell, 10.00, 0},
                      Reach{"sell_below_the_bid_crosses", Side::sell, 9.90, 0},
                      Reach{"buy_at_the_bid_waits_a_step_down", Side::buy, 10.00, 1},
                      Reach{"buy_below_waits_for_the_walk", Side::buy, 9.98, 3},
                      Reach{"sell_at_the_ask_waits_a_step_up", Side::sell, 10.01, 7},
                      Reach{"sell_above_waits_for_the_walk", Side::sell, 10.03, 9},
                      Reach{"buy_never_reached", Side::buy, 9.96, std::nullopt},
                      Reach{"sell_never_reached", Side::sell, 10.04, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Orders of several lots reached at once: now and then one fills in part, and its rest only
// after a pause; every share fills in the end, and the same seed fills the same way.
TEST_F(MarketFillsTest, PartFillsComeNowAndThenFromTheSeed) {
  const auto run = [&](unsigned seed) {
    trade_like_market(seed);
    std::vector<long long> first_fills;
    int parts = 0;
    for (int i = 0; i < 40; ++i) {
      account.submit("600000", Side::sell, 9.50, 1000);
      const long long open = open_quantity();
      first_fills.push_back(1000 - open);
      if (open > 0) {
        ++parts;
        EXPECT_EQ(open % 100, 0) << "parts are whole lots";
        clock.advance(1.0);
        EXPECT_EQ(open_quantity(), open) << "the rest waits for its next chance";
        // The rest may fill in part again; each part is a chance of its own.
        for (int chance = 0; chance < 10 && open_quantity() > 0; ++chance) clock.advance(15.0);
        EXPECT_EQ(open_quantity(), 0) << "and then fills";
      }
    }
    EXPECT_GT(parts, 0);
    EXPECT_LT(parts, 20);
    return first_fills;
  };
  EXPECT_EQ(run(5), run(5));
  EXPECT_NE(run(5), run(6));
}

// A part-filled order that is cancelled keeps what filled and frees the rest.
TEST_F(MarketFillsTest, TheRestOfAPartFillIsCancelled) {
  for (int i = 0; i < 40 && open_quantity() == 0; ++i) {
    account.submit("600000", Side::buy, 10.50, 1000);
  }
  const auto open = account.open_orders();
  ASSERT_EQ(open.size(), 1u) << "no part fill drawn";
  EXPECT_TRUE(account.cancel(open.front().id));
  clock.advance(60.0);
  EXPECT_TRUE(account.open_orders().empty());
  EXPECT_EQ(account.frozen(), 0.0);
}

}  // namespace
