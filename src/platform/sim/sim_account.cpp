#include "platform/sim/sim_account.h"

#include <algorithm>
#include <cmath>

#include "base/whole_numbers.h"

namespace platform::sim {

long long to_milli(double amount) { return std::llround(amount * 1000.0); }

namespace {
double from_milli(long long milli) { return static_cast<double>(milli) / 1000.0; }
}  // namespace

SimAccount::SimAccount(bool same_day_sellable) : same_day_sellable_(same_day_sellable) {}

void SimAccount::set_cash(double amount) {
  std::lock_guard lock(mutex_);
  cash_milli_ = to_milli(amount);
}

double SimAccount::cash() const {
  std::lock_guard lock(mutex_);
  return from_milli(cash_milli_);
}

double SimAccount::frozen() const {
  std::lock_guard lock(mutex_);
  return from_milli(frozen_milli_);
}

double SimAccount::available_cash() const {
  std::lock_guard lock(mutex_);
  return from_milli(cash_milli_ - frozen_milli_);
}

Holding& SimAccount::holding_locked(const std::string& code) {
  const auto it = std::find_if(holdings_.begin(), holdings_.end(),
                               [&](const Holding& h) { return h.code == code; });
  if (it != holdings_.end()) return *it;
  holdings_.push_back(Holding{code, 0, 0});
  return holdings_.back();
}

void SimAccount::set_holding(const std::string& code, long long total, long long sellable) {
  std::lock_guard lock(mutex_);
  Holding& h = holding_locked(code);
  h.total = total;
  h.sellable = sellable;
}

std::vector<Holding> SimAccount::holdings() const {
  std::lock_guard lock(mutex_);
  return holdings_;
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

long long SimAccount::max_buy(double price) const {
  const long long price_milli = to_milli(price);
  if (price_milli <= 0) return 0;
  std::lock_guard lock(mutex_);
  const long long available = cash_milli_ - frozen_milli_;
  if (available <= 0) return 0;
  return available / (price_milli * 100) * 100;
}

std::optional<std::uint64_t> SimAccount::place(const std::string& code, Side side, double price,
                                               long long quantity) {
  const long long price_milli = to_milli(price);
  // An order worth more than any account holds is refused, so its fill never wraps the cash.
  const auto amount = base::checked_product(price_milli, quantity);
  if (code.empty() || price_milli <= 0 || quantity <= 0 || !amount) return std::nullopt;
  std::lock_guard lock(mutex_);
  if (side == Side::buy) {
    if (*amount > cash_milli_ - frozen_milli_) return std::nullopt;
    frozen_milli_ += *amount;
  } else {
    Holding& h = holding_locked(code);
    if (quantity > h.sellable) return std::nullopt;
    h.sellable -= quantity;
  }
  const std::uint64_t id = next_id_++;
  orders_.push_back(
      Order{OpenOrder{id, code, side, from_milli(price_milli), quantity}, price_milli});
  return id;
}

std::vector<OpenOrder> SimAccount::open_orders() const {
  std::lock_guard lock(mutex_);
  std::vector<OpenOrder> out;
  for (const Order& o : orders_) out.push_back(o.open);
  return out;
}

bool SimAccount::cancel_locked(std::uint64_t id) {
  const auto it =
      std::find_if(orders_.begin(), orders_.end(), [&](const Order& o) { return o.open.id == id; });
  if (it == orders_.end()) return false;
  if (it->open.side == Side::buy) {
    frozen_milli_ -= it->price_milli * it->open.quantity;
  } else {
    holding_locked(it->open.code).sellable += it->open.quantity;
  }
  orders_.erase(it);
  return true;
}

bool SimAccount::cancel(std::uint64_t id) {
  std::lock_guard lock(mutex_);
  return cancel_locked(id);
}

std::size_t SimAccount::cancel_all() { return cancel_side(Side::buy) + cancel_side(Side::sell); }

std::size_t SimAccount::cancel_side(Side side) {
  std::lock_guard lock(mutex_);
  std::vector<std::uint64_t> ids;
  for (const Order& o : orders_) {
    if (o.open.side == side) ids.push_back(o.open.id);
  }
  for (const std::uint64_t id : ids) cancel_locked(id);
  return ids.size();
}

std::optional<OpenOrder> SimAccount::newest_order() const {
  std::lock_guard lock(mutex_);
  if (orders_.empty()) return std::nullopt;
  return orders_.back().open;
}

bool SimAccount::fill(std::uint64_t id, long long quantity) {
  std::lock_guard lock(mutex_);
  const auto it =
      std::find_if(orders_.begin(), orders_.end(), [&](const Order& o) { return o.open.id == id; });
  if (it == orders_.end() || quantity <= 0 || quantity > it->open.quantity) return false;
  const long long amount = it->price_milli * quantity;
  Holding& h = holding_locked(it->open.code);
  if (it->open.side == Side::buy) {
    frozen_milli_ -= amount;
    cash_milli_ -= amount;
    h.total += quantity;
    if (same_day_sellable_) h.sellable += quantity;
  } else {
    cash_milli_ += amount;
    h.total -= quantity;
  }
  fills_.insert(fills_.begin(), Fill{it->open.code, it->open.side, it->open.price, quantity});
  it->open.quantity -= quantity;
  if (it->open.quantity == 0) orders_.erase(it);
  return true;
}

std::vector<Fill> SimAccount::fills() const {
  std::lock_guard lock(mutex_);
  return fills_;
}

}  // namespace platform::sim
