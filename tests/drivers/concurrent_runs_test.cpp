// A manual order on the GUI thread and an automatic one on the trading loop's thread, started
// together, must never mix their pastes: each run holds the client input to itself.
#include <gtest/gtest.h>

#include "drivers/getf8data.h"
#include "drivers/huashengexe.h"
#include "sim/desktop_fixture.h"
#include "support/together.h"

namespace sim_testing {
namespace {

using drivers::GetF8data;
using platform::sim::OpenOrder;
using platform::sim::Side;

// Repeating the start gives the two threads many chances to overlap; the expected order counts
// scale with this number.
constexpr int kRounds = 20;

// Runs the two bodies on two threads that start together, kRounds times.
template <typename A, typename B>
void race(A a, B b) {
  // The same two bodies serve every round, so their orders add up in the account.
  for (int round = 0; round < kRounds; ++round) testing_support::together(a, b);
}

// Funds cover every round: the buys need 20 x 100 x 4.5 = 9000 in cash and the sells 20 x 200 =
// 4000 of the 10000 shares.
TEST_F(DesktopTest, AShareOrdersStartedTogetherArriveWhole) {
  sim.vizezaz_account().set_cash(1000000);
  sim.vizezaz_account().set_holding("600000", 10000, 10000);
  const auto client = sim.start_vizezaz(1, "2560_1440");
  const auto& p = client->handles().panels[0];
  // The code is entered once before the race, because the order entry fills only the price and
  // quantity boxes.
  GetF8data().tiancode_vizezaz3(form, p.code, "600000");
  race(
      [&] {
        GetF8data().buysell_vizezaz3(form, "1", p.buy_price, p.buy_quantity, "600000", 4.5, 100LL,
                                     "B");
      },
      [&] {
        GetF8data().buysell_vizezaz3(form, "1", p.sell_price, p.sell_quantity, "600000",
                                     std::string("4.71"), std::string("200"), "S");
      });
  // A mixed paste would leave an order with a foreign price or quantity, which neither counter
  // accepts; the total of 40 also rules out extra orders.
  int buys = 0, sells = 0;
  for (const OpenOrder& o : sim.vizezaz_account().open_orders()) {
    if (o.side == Side::buy && o.price == 4.5 && o.quantity == 100) ++buys;
    if (o.side == Side::sell && o.price == 4.71 && o.quantity == 200) ++sells;
  }
  EXPECT_EQ(buys, kRounds);
  EXPECT_EQ(sells, kRounds);
  EXPECT_EQ(sim.vizezaz_account().open_orders().size(), 2u * kRounds);
  EXPECT_TRUE(log().empty());
}

// Orders go to the first panel while codes are typed into the second. A code landing in the wrong
// panel would show up as an order for 09988, or as a missing order.
TEST_F(DesktopTest, ACodeEntryAndAnOrderStartedTogetherDoNotMix) {
  sim.huasheng_account().set_cash(10000000);
  const auto client = sim.start_huasheng(2, "港股");
  const Handle first = client->handles().trades[0], second = client->handles().trades[1];
  drivers::huashengexe().tiancode_huasheng3(form, first, "00700", 112, 82);
  race([&] { drivers::huashengexe().buysell_huasheng3(form, first, "00700", 350.0, 100LL, "B"); },
       [&] { drivers::huashengexe().tiancode_huasheng3(form, second, "09988", 112, 82); });
  const auto orders = sim.huasheng_account().open_orders();
  ASSERT_EQ(orders.size(), static_cast<std::size_t>(kRounds));
  for (const OpenOrder& o : orders) {
    EXPECT_EQ(o.code, "00700");
    EXPECT_EQ(o.price, 350.0);
    EXPECT_EQ(o.quantity, 100);
  }
  EXPECT_EQ(client->loaded_code(second), "09988");
  EXPECT_TRUE(log().empty());
}

}  // namespace
}  // namespace sim_testing
