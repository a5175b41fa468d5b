/*
 * Keeps a price path for each stock code and turns it into quotes. Every read goes through find(),
 * which may create an unknown code and then lets catch_up() apply the moves the clock has made
 * due, so prices change when somebody asks and no thread runs in the background. New prices,
 * scripted or random, pass through move_to(), which keeps the high, the low and the traded totals
 * in step with the last price. The public methods take mutex_ and the private ones expect it to be
 * held where they touch a stored stock.
 */
#include "platform/sim/sim_market.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>

#include "base/rounding.h"
#include "platform/local_calendar.h"

namespace platform::sim {

namespace {

constexpr long long kSharesPerMove = 1000;
// A long pause of the program must not make one call walk for ever.
constexpr long long kMostStepsAtOnce = 100000;

// Decimals that hold one price step exactly: 3 for a step of 0.001, else 2.
int step_decimals(const std::string& code) { return sim_price_step(code) < 0.01 ? 3 : 2; }

std::string date_text(double epoch_seconds) {
  const std::tm tm = local_calendar(static_cast<std::time_t>(epoch_seconds));
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
  return text;
}

std::string time_text(const LocalTime& t) {
  char text[48];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
  return text;
}

}  // namespace

double sim_price_step(const std::string& code) {
  return !code.empty() && (code.front() == '1' || code.front() == '5') ? 0.001 : 0.01;
}

SimMarket::SimMarket(Clock& clock) : clock_(clock) {}

// The first price counts as a trade: at 10.0 the stock starts with a turnover of 1000 and a volume
// of 10000. The start time is the origin from which catch_up() counts moves.
SimMarket::Stock SimMarket::start_stock(const std::string& code, double first) const {
  Stock stock;
  stock.name = "模拟" + code;
  stock.close = first;
  stock.open = first;
  stock.now = first;
  stock.high = first;
  stock.low = first;
  stock.turnover = kSharesPerMove;
  stock.volume = kSharesPerMove * first;
  stock.started = clock_.now();
  return stock;
}

void SimMarket::set_path(const std::string& code, std::vector<double> prices, PathStep step,
                         double seconds) {
  // Must come before the lock: remove() takes mutex_ itself, and a std::mutex cannot be locked
  // twice by one thread.
  if (prices.empty()) return remove(code);
  std::lock_guard lock(mutex_);
  Stock stock = start_stock(code, prices.front());
  stock.path = std::move(prices);
  // The first price is already the last price, so the next one to take is at index 1.
  stock.path_next = 1;
  stock.step = step;
  // catch_up() divides by this, so it must stay above 0.
  stock.seconds = seconds > 0 ? seconds : 1.0;
  stocks_[code] = std::move(stock);
}

void SimMarket::set_random_walk(const std::string& code, double start, unsigned seed,
                                double seconds, WalkShape shape) {
  std::lock_guard lock(mutex_);
  Stock stock = start_stock(code, start);
  stock.walk = true;
  stock.rng.seed(seed);
  stock.step = PathStep::per_second;
  stock.seconds = seconds > 0 ? seconds : 1.0;
  shape_walk(code, stock, shape);
  stocks_[code] = std::move(stock);
}

// Needs a stock fresh from start_stock(), since the last price becomes the centre. With a start of
// 10.0, a step of 0.01 and a move of 0.005, one move is 10.0 * 0.005 / 0.01 = 5 steps.
void SimMarket::shape_walk(const std::string& code, Stock& stock, const WalkShape& shape) {
  stock.centre = stock.now;
  stock.shape = shape;
  stock.move_steps = std::max(1LL, std::llround(stock.now * shape.move / sim_price_step(code)));
}

double SimMarket::walk_on(const std::string& code, Stock& stock, double price) {
  const double tick = sim_price_step(code);
  // Gives -1, 0 or 1. The order of the draws in this method is part of the walk: an added or moved
  // draw changes the prices a seed gives.
  int move = static_cast<int>(stock.rng() % 3) - 1;
  const WalkShape& shape = stock.shape;
  if (shape.swing > 0 && shape.swing_seconds > 0) {
    if (stock.swing_moves_left <= 0) {
      // The next swing heads the other way, to a level and for a time drawn from the seed.
      const double level = std::uniform_real_distribution(0.5, 1.0)(stock.rng) * shape.swing;
      const double seconds =
          std::uniform_real_distribution(0.5, 1.0)(stock.rng) * shape.swing_seconds;
      // For a centre of 10.0, a swing of 0.02 and a draw of 0.75, the level is 0.015, which is 15
      // steps of 0.01. The first swing goes up, as the target starts at 0.
      const long long steps = std::max(1LL, std::llround(stock.centre * level / tick));
      stock.swing_target = stock.swing_target > 0 ? -steps : steps;
      stock.swing_moves_left = std::max(1LL, std::llround(seconds / stock.seconds));
    }
    --stock.swing_moves_left;
    const long long away = std::llround((price - stock.centre) / tick);
    // Every other move, drawn, heads for the swing's level until it is there.
    if (away != stock.swing_target && stock.rng() % 2 == 0) {
      move = stock.swing_target > away ? 1 : -1;
    }
  }
  // The price never falls below one step, so a long way down cannot reach 0 or less.
  return std::max(tick, price + static_cast<double>(move * stock.move_steps) * tick);
}

void SimMarket::set_close(const std::string& code, double close) {
  std::lock_guard lock(mutex_);
  // find() also creates an unknown code while walking of unknown codes is on, so the close is then
  // set on a new walk.
  if (Stock* stock = find(code)) stock->close = close;
}

void SimMarket::set_name(const std::string& code, const std::string& name) {
  std::lock_guard lock(mutex_);
  if (Stock* stock = find(code)) stock->name = name;
}

void SimMarket::remove(const std::string& code) {
  std::lock_guard lock(mutex_);
  stocks_.erase(code);
}

void SimMarket::set_walk_unknown_codes(bool on, WalkShape shape) {
  std::lock_guard lock(mutex_);
  walk_unknown_ = on;
  unknown_shape_ = shape;
}

// Call with mutex_ held. The pointer leads into stocks_ and holds until the code is erased, so it
// must not be kept beyond the lock.
SimMarket::Stock* SimMarket::find(const std::string& code) {
  auto it = stocks_.find(code);
  if (it == stocks_.end()) {
    if (!walk_unknown_ || code.empty()) return nullptr;
    // A start price and a walk of the code's own, the same in every run.
    const auto hash = static_cast<unsigned>(std::hash<std::string>{}(code));
    // Start prices run from 5.00 to 54.99: a hash ending in 1234 within the 5000 gives 5 + 12.34 =
    // 17.34.
    Stock stock =
        start_stock(code, base::round_exact(5.0 + (hash % 5000) / 100.0, step_decimals(code)));
    stock.walk = true;
    stock.rng.seed(hash);
    stock.step = PathStep::per_second;
    shape_walk(code, stock, unknown_shape_);
    it = stocks_.emplace(code, std::move(stock)).first;
  }
  catch_up(code, it->second);
  return &it->second;
}

void SimMarket::move_to(const std::string& code, Stock& stock, double price) const {
  // Rounding at each move keeps binary fractions from piling up over a long walk.
  price = base::round_exact(price, step_decimals(code));
  stock.now = price;
  stock.high = std::max(stock.high, price);
  stock.low = std::min(stock.low, price);
  stock.turnover += kSharesPerMove;
  stock.volume += kSharesPerMove * price;
}

void SimMarket::catch_up(const std::string& code, Stock& stock) {
  if (stock.step != PathStep::per_second) return;
  // Counts whole intervals since the start rather than since the last call, so no fraction is
  // lost: started at 100 with 2 seconds a move, at 107 three moves are due, and two are made if
  // one was made before.
  const auto due =
      static_cast<long long>(std::floor((clock_.now() - stock.started) / stock.seconds));
  const long long steps = std::min(due - stock.timed_steps, kMostStepsAtOnce);
  if (steps <= 0) return;
  // Set to all that is due even when the steps were capped; the moves beyond the cap are dropped,
  // not made up by later calls.
  stock.timed_steps = due;
  if (stock.walk) {
    double price = stock.now;
    for (long long i = 0; i < steps; ++i) price = walk_on(code, stock, price);
    move_to(code, stock, price);
  } else if (stock.path_next < stock.path.size()) {
    // Several due steps skip straight to the latest price: with path_next 1 and 2 steps it becomes
    // 3, and the price is path[2]. At the end of the path the price stays.
    stock.path_next =
        std::min(stock.path.size(), stock.path_next + static_cast<std::size_t>(steps));
    move_to(code, stock, stock.path[stock.path_next - 1]);
  }
}

MarketQuote SimMarket::snapshot(const std::string& code, const Stock& stock) const {
  const int decimals = step_decimals(code);
  MarketQuote q;
  q.name = stock.name;
  q.close = stock.close;
  q.open = stock.open;
  q.now = stock.now;
  q.high = stock.high;
  q.low = stock.low;
  q.bid1 = stock.now;
  // Rounded because the sum of two binary fractions may miss the decimal: a price of 10.00 asks
  // 10.01.
  q.ask1 = base::round_exact(stock.now + sim_price_step(code), decimals);
  q.turnover = stock.turnover;
  q.volume = stock.volume;
  q.date = date_text(clock_.now());
  q.time = time_text(clock_.local_time());
  return q;
}

double SimMarket::price(const std::string& code) {
  std::lock_guard lock(mutex_);
  const Stock* stock = find(code);
  return stock ? stock->now : 0.0;
}

std::optional<MarketQuote> SimMarket::quote(const std::string& code) {
  std::lock_guard lock(mutex_);
  Stock* stock = find(code);
  if (!stock) return std::nullopt;
  // Taken before the move, so a request sees the price that stood when it came: the path 10.0,
  // 10.1 gives 10.0 first and 10.1 from the second request on.
  MarketQuote q = snapshot(code, *stock);
  if (stock->step == PathStep::per_quote && stock->path_next < stock->path.size()) {
    move_to(code, *stock, stock->path[stock->path_next++]);
  }
  return q;
}

// Leaves a per-quote path where it is, but a per-second one still catches up with the clock in
// find().
std::optional<MarketQuote> SimMarket::peek(const std::string& code) {
  std::lock_guard lock(mutex_);
  const Stock* stock = find(code);
  if (!stock) return std::nullopt;
  return snapshot(code, *stock);
}

}  // namespace platform::sim
