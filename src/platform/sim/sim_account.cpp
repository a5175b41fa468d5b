/*
 * Keeps the books of a simulated broker account in whole thousandths, under one mutex. Public
 * methods reach the state through `settled`, which locks and first carries out what has fallen
 * due; the `_locked` helpers expect that lock and must not call a public method, since the mutex
 * is not recursive. A sent order goes from `submit` through `accept_locked` to `place_locked`,
 * which freezes cash or takes shares off the sellable figure, and then to `fill_locked` or
 * `cancel_locked`, which use up or give back what was taken. Delayed steps wait in `state_.events`
 * until a later call finds them due.
 */
#include "platform/sim/sim_account.h"

#include <algorithm>
#include <cmath>

#include "base/whole_numbers.h"
#include "platform/sim/market_fills.h"

namespace platform::sim {

long long to_milli(double amount) { return std::llround(amount * 1000.0); }

namespace {
double from_milli(long long milli) { return static_cast<double>(milli) / 1000.0; }
}  // namespace

SimAccount::SimAccount(bool same_day_sellable, Clock& clock)
    : same_day_sellable_(same_day_sellable), clock_(clock) {}

// The caller must keep the returned lock in a named variable: it covers both the settling and the
// work after it, and a discarded one would unlock at once.
std::unique_lock<std::mutex> SimAccount::settled() const {
  std::unique_lock lock(mutex_);
  settle_locked();
  return lock;
}

void SimAccount::settle_locked() const {
  const double now = clock_.now();
  // An event may make others due (an acceptance its fills), so take the earliest each time.
  for (;;) {
    auto& events = state_.events;
    // Of events due at the same time the one pushed first runs first, since `min_element` returns
    // the earliest of equals.
    const auto next = std::min_element(
        events.begin(), events.end(), [](const Event& a, const Event& b) { return a.due < b.due; });
    if (next == events.end() || next->due > now) break;
    // Copied before the erase, because `apply` may push new events and so move the vector's
    // elements.
    const Event event = *next;
    events.erase(next);
    apply(event);
  }
  // Runs after the events, so an order accepted just now can fill in the same pass and one just
  // cancelled cannot.
  fill_reached_locked(now);
}

void SimAccount::fill_reached_locked(double now) const {
  // Collected first and filled afterwards: `fill_locked` erases completed orders, which would
  // break the loop over them.
  std::vector<std::pair<std::uint64_t, long long>> reached;
  for (const Order& o : state_.orders) {
    if (!o.market) continue;
    if (const long long shares = o.market->due(o.open, now); shares > 0) {
      reached.emplace_back(o.open.id, shares);
    }
  }
  for (const auto& [id, shares] : reached) fill_locked(id, shares);
}

void SimAccount::apply(const Event& event) const {
  switch (event.kind) {
    case Event::Kind::accept: {
      // Passes the time the acceptance fell due, not the present one. An acceptance due at 5 but
      // settled at 20 puts a stage of 2 seconds at 7, and the same settling loop still carries it
      // out.
      accept_locked(event.sent, event.due, event.plan);
      break;
    }
    case Event::Kind::fill: {
      const auto it = std::find_if(state_.orders.begin(), state_.orders.end(),
                                   [&](const Order& o) { return o.open.id == event.id; });
      if (it != state_.orders.end()) {
        // Rounded stages can add up to more than the order, and `fill_locked` refuses more than is
        // open. Two stages of 50 percent on 5 shares are 3 each, so the second is cut to 2.
        fill_locked(event.id, std::min(event.quantity, it->open.quantity));
      }
      break;
    }
    case Event::Kind::cancel:
      cancel_locked(event.id);
      break;
  }
}

void SimAccount::schedule_fills(std::uint64_t id, long long quantity, double accepted,
                                const std::vector<FillStage>& fills) const {
  for (const FillStage& stage : fills) {
    // The percentage is of the quantity accepted, not of what earlier stages leave open; a stage
    // that rounds to no shares makes no event.
    const auto shares = std::llround(static_cast<double>(quantity) * stage.percent / 100.0);
    if (shares <= 0) continue;
    state_.events.push_back(Event{accepted + stage.after, Event::Kind::fill, id, {}, shares, {}});
  }
}

void SimAccount::set_cash(double amount) {
  const auto lock = settled();
  state_.cash_milli = to_milli(amount);
}

double SimAccount::cash() const {
  const auto lock = settled();
  return from_milli(state_.cash_milli);
}

double SimAccount::frozen() const {
  const auto lock = settled();
  return from_milli(state_.frozen_milli);
}

double SimAccount::available_cash() const {
  const auto lock = settled();
  return from_milli(state_.cash_milli - state_.frozen_milli);
}

// Finds the row of a code or appends an empty one, so even a lookup can add a row. The reference
// holds only until `holdings` next grows or loses a row.
Holding& SimAccount::holding_locked(const std::string& code) const {
  auto& holdings = state_.holdings;
  const auto it = std::find_if(holdings.begin(), holdings.end(),
                               [&](const Holding& h) { return h.code == code; });
  if (it != holdings.end()) return *it;
  holdings.push_back(Holding{code, 0, 0});
  return holdings.back();
}

void SimAccount::drop_if_empty_locked(const std::string& code) const {
  std::erase_if(state_.holdings, [&](const Holding& h) { return h.code == code && h.total <= 0; });
}

void SimAccount::set_holding(const std::string& code, long long total, long long sellable) {
  const auto lock = settled();
  Holding& h = holding_locked(code);
  h.total = total;
  h.sellable = sellable;
}

std::vector<Holding> SimAccount::holdings() const {
  const auto lock = settled();
  return state_.holdings;
}

long long SimAccount::total(const std::string& code) const {
  for (const Holding& h : holdings()) {
    if (h.code == code) return h.total;
  }
  return 0;
}

long long SimAccount::sellable(const std::string& code) const {
  for (const Holding& h : holdings()) {
    if (h.code == code) return h.sellable;
  }
  return 0;
}

void SimAccount::set_buy_fee(BuyFee fee) {
  const auto lock = settled();
  state_.buy_fee = fee;
}

long long SimAccount::fee_milli_locked(long long amount_milli) const {
  const BuyFee& fee = state_.buy_fee;
  // Rounds the fee to whole cents: 1,234,500 thousandths at a rate of 0.0003 give 37.035, so 37
  // cents, returned as 370 unless the least fee is higher.
  const auto cents = std::llround(static_cast<double>(amount_milli) * fee.rate / 10.0);
  return std::max(cents * 10, to_milli(fee.least));
}

long long SimAccount::max_buy(double price) const {
  const long long price_milli = to_milli(price);
  if (price_milli <= 0) return 0;
  const auto lock = settled();
  const long long available = state_.cash_milli - state_.frozen_milli;
  if (available <= 0) return 0;
  // Starts from the lots the cash buys without a fee, then steps down until the fee fits too. With
  // 2,000.00 at 10.00 and a least fee of 5.00, 2 lots would cost 2,005.00, so the answer is 100
  // shares.
  long long lots = available / (price_milli * 100);
  const auto cost = [&](long long n) {
    const long long amount = n * price_milli * 100;
    return amount + fee_milli_locked(amount);
  };
  while (lots > 0 && cost(lots) > available) --lots;
  return lots * 100;
}

std::optional<std::uint64_t> SimAccount::place_locked(const OpenOrder& order) const {
  const long long price_milli = to_milli(order.price);
  // An order worth more than any account holds is refused, so its fill never wraps the cash.
  const auto amount = base::checked_product(price_milli, order.quantity);
  if (order.code.empty() || price_milli <= 0 || order.quantity <= 0 || !amount) {
    return std::nullopt;
  }
  long long fee = 0;
  if (order.side == Side::buy) {
    fee = fee_milli_locked(*amount);
    if (*amount + fee > state_.cash_milli - state_.frozen_milli) return std::nullopt;
    state_.frozen_milli += *amount + fee;
  } else {
    Holding& h = holding_locked(order.code);
    if (order.quantity > h.sellable) {
      // The lookup may have added an empty row for a code not held; a refused sell must not leave
      // it behind.
      drop_if_empty_locked(order.code);
      return std::nullopt;
    }
    // Only the sellable figure falls here; the total moves when the order fills.
    h.sellable -= order.quantity;
  }
  OpenOrder placed = order;
  placed.id = state_.next_id++;
  // The order shows the rounded price, so that it agrees with the `price_milli` its amounts are
  // reckoned from.
  placed.price = from_milli(price_milli);
  state_.orders.push_back(Order{placed, price_milli, fee});
  return placed.id;
}

std::optional<std::uint64_t> SimAccount::accept_locked(const OpenOrder& order, double accepted,
                                                       const BrokerPlan& plan) const {
  const auto id = place_locked(order);
  if (!id) return std::nullopt;
  // `sent` counts from 1, and 0 marks an order placed directly, which has no entry. The position
  // stays right because entries are only ever appended.
  if (order.sent > 0) state_.sent[order.sent - 1].order.id = *id;
  if (plan.market) {
    // `place_locked` has just appended this order, so it is the last one.
    state_.orders.back().market = plan.market;
  } else {
    schedule_fills(*id, order.quantity, accepted, plan.fills);
  }
  return id;
}

std::optional<std::uint64_t> SimAccount::place(const std::string& code, Side side, double price,
                                               long long quantity) {
  const auto lock = settled();
  return place_locked(OpenOrder{0, code, side, price, quantity});
}

Submitted SimAccount::submit(const std::string& code, Side side, double price, long long quantity) {
  const auto lock = settled();
  const double now = clock_.now();
  const BrokerPlan& plan = state_.plan;
  // The size plus 1 is the place the next line's entry takes, counted from 1.
  const OpenOrder order{0, code, side, price, quantity, state_.sent.size() + 1};
  state_.sent.push_back({order, now, plan});
  if (!plan.accept_after) return Submitted::ignored;
  if (*plan.accept_after > 0) {
    // Funds and shares are not checked yet. The order may still be refused when the event runs,
    // and its entry in `sent` then keeps id 0.
    state_.events.push_back(
        Event{now + *plan.accept_after, Event::Kind::accept, 0, order, 0, plan});
    return Submitted::pending;
  }
  if (!accept_locked(order, now, plan)) return Submitted::refused;
  // A fill due at once stands before anyone looks.
  settle_locked();
  return Submitted::accepted;
}

std::vector<SentOrder> SimAccount::sent() const {
  const auto lock = settled();
  return state_.sent;
}

void SimAccount::set_plan(BrokerPlan plan) {
  const auto lock = settled();
  state_.plan = std::move(plan);
}

BrokerPlan SimAccount::plan() const {
  const auto lock = settled();
  return state_.plan;
}

std::vector<OpenOrder> SimAccount::open_orders() const {
  const auto lock = settled();
  std::vector<OpenOrder> out;
  for (const Order& o : state_.orders) out.push_back(o.open);
  return out;
}

bool SimAccount::cancel_locked(std::uint64_t id) const {
  auto& orders = state_.orders;
  const auto it =
      std::find_if(orders.begin(), orders.end(), [&](const Order& o) { return o.open.id == id; });
  if (it == orders.end()) return false;
  if (it->open.side == Side::buy) {
    // Gives back the amount of the shares still open and the fee not yet paid; earlier fills have
    // already taken their part out of the frozen sum.
    state_.frozen_milli -= it->price_milli * it->open.quantity + it->fee_milli;
  } else {
    holding_locked(it->open.code).sellable += it->open.quantity;
  }
  if (it->market) it->market->forget(id);
  orders.erase(it);
  return true;
}

bool SimAccount::request_cancel_locked(std::uint64_t id) const {
  const auto& orders = state_.orders;
  const bool open =
      std::any_of(orders.begin(), orders.end(), [&](const Order& o) { return o.open.id == id; });
  if (!open) return false;
  // The delay comes from the plan in force at the request, not from the one the order was sent
  // under.
  const auto cancel_after = state_.plan.cancel_after;
  // The request counts as taken although the order will stay open.
  if (!cancel_after) return true;
  if (*cancel_after > 0) {
    state_.events.push_back(
        Event{clock_.now() + *cancel_after, Event::Kind::cancel, id, {}, 0, {}});
    return true;
  }
  return cancel_locked(id);
}

bool SimAccount::cancel(std::uint64_t id) {
  const auto lock = settled();
  return request_cancel_locked(id);
}

// Each side locks on its own, so another thread may act between the two.
std::size_t SimAccount::cancel_all() { return cancel_side(Side::buy) + cancel_side(Side::sell); }

std::size_t SimAccount::cancel_side(Side side) {
  const auto lock = settled();
  // The ids are gathered first because a cancel without delay erases from `orders`.
  std::vector<std::uint64_t> ids;
  for (const Order& o : state_.orders) {
    if (o.open.side == side) ids.push_back(o.open.id);
  }
  for (const std::uint64_t id : ids) request_cancel_locked(id);
  return ids.size();
}

std::optional<OpenOrder> SimAccount::newest_order() const {
  const auto lock = settled();
  if (state_.orders.empty()) return std::nullopt;
  return state_.orders.back().open;
}

bool SimAccount::fill_locked(std::uint64_t id, long long quantity) const {
  auto& orders = state_.orders;
  const auto it =
      std::find_if(orders.begin(), orders.end(), [&](const Order& o) { return o.open.id == id; });
  if (it == orders.end() || quantity <= 0 || quantity > it->open.quantity) return false;
  const long long amount = it->price_milli * quantity;
  // A copy, since the order may be erased before the code is last used.
  const std::string code = it->open.code;
  Holding& h = holding_locked(code);
  if (it->open.side == Side::buy) {
    // Each fill pays its share of the fee; the last pays what is left of it.
    const long long fee = it->fee_milli * quantity / it->open.quantity;
    // The division drops fractions, and the remainder stays with the order. A fee of 500 on 300
    // shares filled by hundreds is paid as 166, 167 and 167.
    it->fee_milli -= fee;
    state_.frozen_milli -= amount + fee;
    state_.cash_milli -= amount + fee;
    h.total += quantity;
    if (same_day_sellable_) h.sellable += quantity;
  } else {
    state_.cash_milli += amount;
    // The sellable figure already fell when the order was placed, so it is left alone here.
    h.total -= quantity;
  }
  state_.fills.insert(state_.fills.begin(),
                      Fill{code, it->open.side, it->open.price, quantity, id});
  it->open.quantity -= quantity;
  if (it->open.quantity == 0) orders.erase(it);
  drop_if_empty_locked(code);
  return true;
}

bool SimAccount::fill(std::uint64_t id, long long quantity) {
  const auto lock = settled();
  return fill_locked(id, quantity);
}

std::vector<Fill> SimAccount::fills() const {
  const auto lock = settled();
  return state_.fills;
}

bool SimAccount::outside_trade(const std::string& code, Side side, long long quantity) {
  if (quantity <= 0) return false;
  const auto lock = settled();
  Holding& h = holding_locked(code);
  if (side == Side::buy) {
    h.total += quantity;
    if (same_day_sellable_) h.sellable += quantity;
  } else {
    h.total -= quantity;
    // Sellable shares cannot exceed what is left: selling 300 outside from a total of 500 with 300
    // sellable leaves 200 of both.
    h.sellable = std::min(h.sellable, std::max(h.total, 0LL));
  }
  drop_if_empty_locked(code);
  return true;
}

void SimAccount::next_day() {
  const auto lock = settled();
  for (Holding& h : state_.holdings) {
    long long held_by_orders = 0;
    for (const Order& o : state_.orders) {
      if (o.open.code == h.code && o.open.side == Side::sell) held_by_orders += o.open.quantity;
    }
    // With 500 held and 200 in open sell orders, 300 become sellable; the floor of 0 covers an
    // outside sale of shares those orders hold.
    h.sellable = std::max(h.total - held_by_orders, 0LL);
  }
}

}  // namespace platform::sim
