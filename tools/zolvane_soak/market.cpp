#include "market.h"

#include <cstdlib>
#include <string>

#include "base/number_parse.h"
#include "base/number_text.h"

namespace soak {

namespace {

constexpr double kHour = 3600.0;

}  // namespace

// US shares through the HK/US client, with Hong Kong's account, priced above 1,000: their
// prices run to seven characters ("1233.21"), longer than any the trade panel's price box was
// cleared of before.
void Market::us_shares(Market& m) {
  const std::string name = m.name_;
  m = *named("港股");
  m.name_ = name;
  m.centre_ = 1250.0;
  // A step of about the same share of the price as Hong Kong's 0.2 at 300.
  m.tick_ = 0.83;
  m.sessions_ = {3 * kHour, 3.5 * kHour};
  // The buying power for a lot at the walk's highest price: 600 shares at 1,375.
  m.long_limit_ = 1'000'000;
}

std::optional<Market> Market::named(const std::string& name) {
  Market m;
  m.name_ = name;
  if (name == "A股") {
    // About what the long limit needs; --cash gives a real account's millions.
    m.cash_ = 100'000.0;
    m.held_ = 20'000;
    m.centre_ = 10.0;
    m.tick_ = 0.01;
    m.sessions_ = {2 * kHour, 2 * kHour};
  } else if (name == "港股") {
    // The HK/US check reads the frozen funds, which any cash shows; this much buys up to the
    // long limit typed below.
    m.hong_kong_ = true;
    m.cash_ = 30'000'000.0;
    // Below 10,000: the program reads some five-digit totals of the holdings panel one figure
    // wrong ("19,640" as 19646), and a fill it cannot see whole is never booked. The soak
    // stays where the readings are right, to see what else goes wrong.
    m.held_ = 9'000;
    m.centre_ = 300.0;
    m.tick_ = 0.2;
    m.sessions_ = {2.5 * kHour, 3 * kHour};
  } else if (name == "美股") {
    us_shares(m);
  } else {
    return std::nullopt;
  }
  // A tenth either way, as far as an A-share may move in a day.
  m.reach_ticks_ = static_cast<long long>(m.centre_ * 0.1 / m.tick_ + 0.5);
  return m;
}

Market Market::with_cash(double cash) const {
  Market m = *this;
  m.cash_ = cash;
  return m;
}

platform::sim::SimAccount& Market::account(platform::sim::SimPlatform& sim) const {
  return hong_kong_ ? sim.huasheng_account() : sim.vizezaz_account();
}

void Market::start(platform::sim::SimPlatform& sim, control::myForm& form) const {
  if (hong_kong_) {
    sim.start_huasheng(1, name_);
    auto& markets = form.ui.quanshang_combox;
    for (int i = 0; i < markets.count(); ++i) {
      if (markets.itemText(i) == name_) markets.setCurrentIndex(i);
    }
    form.handlers.drain();
  } else {
    sim.start_vizezaz(3, "2560_1440");
  }
  auto& held = account(sim);
  held.set_cash(cash_);
  held.set_holding(form.code.get(), held_, held_);
}

// The short limit goes as deep as the holdings allow: the grid's default sell distances are
// shorter than its buy distances, so over hundreds of orders its net position runs short. On
// the HK/US client the long limit is also the buying power (over the price), so it is typed
// high enough for a lot at the walk's highest price.
void Market::type_limits(control::myForm& form) const {
  form.ui.kongnum.setText(base::int_text(-(held_ - 1000)));
  form.ui.duonum.setText(base::int_text(hong_kong_ ? long_limit_ : form.shedin_buy));
}

double Market::buying_power(platform::sim::SimPlatform& sim, const control::myForm& form) const {
  if (!hong_kong_) return sim.vizezaz_account().available_cash();
  return static_cast<double>(base::read_int(form.ui.duonum.text()).value_or(0));
}

long long Market::sellable(platform::sim::SimPlatform& sim, const control::myForm& form) const {
  if (!hong_kong_) return sim.vizezaz_account().sellable(form.code.get());
  return std::llabs(base::read_int(form.ui.kongnum.text()).value_or(0));
}

std::optional<double> Market::frozen_shown(platform::sim::SimPlatform& sim) const {
  if (!hong_kong_) return std::nullopt;
  const auto client = sim.huasheng();
  if (!client) return std::nullopt;
  return client->frozen_shown();
}

void Market::cover_holdings(platform::sim::SimPlatform& sim, bool covered) const {
  on_client(sim, [&](auto& client) { client.set_figures_covered(covered); });
}

void Market::fault_order_list(platform::sim::SimPlatform& sim, ListCover::Reads reads) const {
  // A code the account never trades, of the market's form.
  const std::string other = name_ == "美股" ? "AAPL" : hong_kong_ ? "00701" : "600001";
  on_client(sim, [&](auto& client) {
    switch (reads) {
      case ListCover::Reads::nothing:
        client.set_order_list_covered(true);
        break;
      case ListCover::Reads::blank:
        client.set_order_codes_shown("");
        break;
      case ListCover::Reads::other_code:
        client.set_order_codes_shown(other);
        break;
    }
  });
}

void Market::mend_order_list(platform::sim::SimPlatform& sim) const {
  on_client(sim, [](auto& client) {
    client.set_order_list_covered(false);
    client.set_order_codes_shown(std::nullopt);
  });
}

}  // namespace soak
