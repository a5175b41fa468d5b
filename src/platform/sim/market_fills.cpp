#include "platform/sim/market_fills.h"

#include "platform/sim/sim_account.h"

namespace platform::sim {

namespace {

// About one reached order in five fills in part.
constexpr unsigned kPartFillOneIn = 5;
// The rest of an order filled in part waits this many seconds, drawn, before it may fill.
constexpr int kRestWaitLeast = 2;
constexpr int kRestWaitMost = 12;
constexpr long long kLot = 100;

}  // namespace

MarketFills::MarketFills(SimMarket& market, unsigned seed) : market_(market), rng_(seed) {}

bool MarketFills::reached(const OpenOrder& order) {
  const auto quote = market_.peek(order.code);
  if (!quote) return false;
  // Prices compared in thousandths, so 9.99 reads the same from either side.
  const long long price = to_milli(order.price);
  return order.side == Side::buy ? to_milli(quote->ask1) <= price : to_milli(quote->bid1) >= price;
}

long long MarketFills::due(const OpenOrder& order, double now) {
  if (order.quantity <= 0 || !reached(order)) return 0;
  std::lock_guard lock(mutex_);
  const auto waiting = next_chance_.find(order.id);
  if (waiting != next_chance_.end() && now < waiting->second) return 0;
  const long long lots = order.quantity / kLot;
  if (lots < 2 || rng_() % kPartFillOneIn != 0) {
    next_chance_.erase(order.id);
    return order.quantity;
  }
  std::uniform_int_distribution<long long> part(1, lots - 1);
  std::uniform_int_distribution<int> wait(kRestWaitLeast, kRestWaitMost);
  next_chance_[order.id] = now + wait(rng_);
  return part(rng_) * kLot;
}

void MarketFills::forget(std::uint64_t id) {
  std::lock_guard lock(mutex_);
  next_chance_.erase(id);
}

}  // namespace platform::sim
