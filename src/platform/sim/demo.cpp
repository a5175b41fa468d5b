#include "platform/sim/demo.h"

#include <memory>

#include "platform/sim/market_fills.h"

namespace platform::sim {

namespace {

// A move of about 0.05 % a second (one step at 10 yuan), in swings of 1 to 2 % above and below
// the start in turn, 45 to 90 s each: a lively stock's day, quickened. The default grid's first
// levels, 0.4 % above and 0.6 % below, and the 1.2 % back after its first sell, are all reached
// within a few minutes of any start.
constexpr WalkShape kLivelyDay{0.0005, 0.02, 90.0};
// The default grid trades up to 10,000 shares either way: the shares to sell them, the cash to
// buy them at the demo's prices.
constexpr long long kDemoShares = 10000;
constexpr double kDemoCash = 120000.0;
// The HK/US client proves a buy by its frozen funds, which no tick moves.
constexpr double kDemoHuashengCash = 1000000.0;
// Seeds of the demo's walks and fills: every start of the demo meets the same market.
constexpr unsigned kWalkSeed = 20240102;
constexpr unsigned kFillSeed = 7;

void trades_like_market(SimAccount& account, SimMarket& market, unsigned seed) {
  BrokerPlan plan = account.plan();
  plan.market = std::make_shared<MarketFills>(market, seed);
  account.set_plan(plan);
}

}  // namespace

void set_up_demo(SimPlatform& sim) {
  // Every code a user picks gets a moving price, not only the first of each list.
  sim.market().set_walk_unknown_codes(true, kLivelyDay);
  sim.market().set_random_walk("600000", 10.00, kWalkSeed, 1.0, kLivelyDay);
  sim.vizezaz_account().set_cash(kDemoCash);
  sim.vizezaz_account().set_holding("600000", kDemoShares, kDemoShares);
  sim.huasheng_account().set_cash(kDemoHuashengCash);
  sim.huasheng_account().set_holding("00700", kDemoShares, kDemoShares);
  trades_like_market(sim.vizezaz_account(), sim.market(), kFillSeed);
  trades_like_market(sim.huasheng_account(), sim.market(), kFillSeed + 1);
  try {
    // The A-share client looks as the start resolution's tables say.
    sim.start_vizezaz(3, "2560_1440");
  } catch (const std::exception&) {
    // Without the shipped tables there is no A-share client to show; the program still runs.
  }
  sim.start_huasheng(2, "港股");
}

}  // namespace platform::sim

namespace platform {

std::unique_ptr<Platform> make_platform(const std::filesystem::path& basepath) {
  // A user watches the simulated world at the pace of the wall clock.
  sim::SimOptions options{1.0, basepath};
  options.clock_pace = sim::ClockPace::real_time;
  auto platform = std::make_unique<sim::SimPlatform>(options);
  sim::set_up_demo(*platform);
  return platform;
}

}  // namespace platform
