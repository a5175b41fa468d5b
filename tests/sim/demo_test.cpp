// The desktop the program starts with on Linux: both clients, accounts that let the default grid
// trade both ways up to its limits, and a broker that fills like a market.
#include "platform/sim/demo.h"

#include <gtest/gtest.h>

#include "base/number_parse.h"
#include "form/ui.h"
#include "form/ui_file.h"
#include "support/program_folder.h"

namespace {

using platform::sim::SimOptions;
using platform::sim::SimPlatform;

// The position limits the window starts with.
struct Limits {
  long long shortest = 0;  // shares the grid may sell
  long long longest = 0;   // shares it may buy
};

Limits default_limits() {
  form::Ui ui;
  form::load_ui_file(testing_support::source_dir() / "my.ui", ui);
  return {-base::read_int(ui.kongnum.text()).value_or(0),
          base::read_int(ui.duonum.text()).value_or(0)};
}

TEST(DemoDesktop, BothClientsRunAndTheAccountsFitTheDefaultGridsLimits) {
  const Limits limits = default_limits();
  ASSERT_GT(limits.shortest, 0);
  ASSERT_GT(limits.longest, 0);
  SimPlatform sim(SimOptions{1000.0, testing_support::source_dir()});
  platform::sim::set_up_demo(sim);
  ASSERT_TRUE(sim.vizezaz());
  ASSERT_TRUE(sim.huasheng());

  for (const auto& [account, code] :
       {std::pair{&sim.vizezaz_account(), "600000"}, {&sim.huasheng_account(), "00700"}}) {
    EXPECT_TRUE(account->plan().market) << code << ": fills like a market";
    EXPECT_GE(account->sellable(code), limits.shortest) << code;
    // Buys up to the long limit even at the top of the walk's swings, 2 % and a little more.
    const double top = sim.market().price(code) * 1.03;
    EXPECT_GE(account->max_buy(top), limits.longest) << code << " at " << top;
  }
  EXPECT_EQ(sim.market().peek("600000")->close, 10.0) << "the first code opens at 10.00";
}

}  // namespace
