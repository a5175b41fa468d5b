#pragma once

#include <optional>
#include <string>
#include <vector>

#include "control/myform.h"
#include "faults.h"
#include "platform/sim/sim_platform.h"

namespace soak {

// What differs between a soak of the A-share client and one of the HK/US client: the stock
// and its price, the account, the limits the user types, the length of a trading day and the
// client's faults.
class Market {
 public:
  // "A股", "港股" or "美股"; nothing for any other text.
  static std::optional<Market> named(const std::string& name);
  // The same market with an account of that much cash, as a real account holds: the checks
  // must prove the orders of any account size.
  Market with_cash(double cash) const;

  const std::string& name() const { return name_; }
  // The price the walk starts from and is drawn back to, its step and how far it may go.
  double centre() const { return centre_; }
  double tick() const { return tick_; }
  long long reach_ticks() const { return reach_ticks_; }
  // The trading sessions of a day, in simulated seconds, one after the other.
  const std::vector<double>& sessions() const { return sessions_; }
  // Quotes come from the web quote service (A-shares), not off the client's screen.
  bool web_quotes() const { return !hong_kong_; }

  // Starts the client with its account, selects the market in the form and types its code;
  // the form's handler thread must run.
  void start(platform::sim::SimPlatform& sim, control::myForm& form) const;
  platform::sim::SimAccount& account(platform::sim::SimPlatform& sim) const;
  // The limits as the user types them at the start of a session.
  void type_limits(control::myForm& form) const;
  // A limit the booking set to 0 stops the grid one way, also back toward flat: on the HK/US
  // client the limits are the buying power and the sellable shares the program sizes by.
  bool zero_limit_stops_one_way() const { return hong_kong_; }
  // What the program sizes an order by: the buying power in money and the sellable shares. The
  // HK/US client's are the position limits typed (the long limit, the short limit's size); the
  // A-share client's are what its account shows.
  double buying_power(platform::sim::SimPlatform& sim, const control::myForm& form) const;
  long long sellable(platform::sim::SimPlatform& sim, const control::myForm& form) const;
  // The frozen funds the HK/US client's account panel shows; nothing for the A-share client.
  std::optional<double> frozen_shown(platform::sim::SimPlatform& sim) const;
  // A window of another program over the client's holdings figures.
  void cover_holdings(platform::sim::SimPlatform& sim, bool covered) const;
  // The client's order list cannot be read right: covered, or its rows' codes read blank or as
  // another code; until it is mended.
  void fault_order_list(platform::sim::SimPlatform& sim, ListCover::Reads reads) const;
  void mend_order_list(platform::sim::SimPlatform& sim) const;

 private:
  // Does `act` to the running client of the market, if one runs.
  template <typename Act>
  void on_client(platform::sim::SimPlatform& sim, Act act) const {
    if (hong_kong_) {
      if (const auto client = sim.huasheng()) act(*client);
    } else if (const auto client = sim.vizezaz()) {
      act(*client);
    }
  }

  std::string name_;
  bool hong_kong_ = false;  // the HK/US client, for 港股 and 美股
  double centre_ = 0.0;
  double tick_ = 0.0;
  long long reach_ticks_ = 0;
  std::vector<double> sessions_;
  double cash_ = 0.0;
  long long held_ = 0;
  // The HK/US client's long limit as typed, also its buying power.
  long long long_limit_ = 100'000;

  static void us_shares(Market& m);
};

}  // namespace soak
