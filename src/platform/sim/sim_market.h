#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace platform::sim {

// One stock of the simulated market at one moment. `turnover` counts shares and `volume`
// money, as the web quote service names them.
struct MarketQuote {
  std::string name;
  double close = 0.0;  // previous close
  double open = 0.0;
  double now = 0.0;
  double high = 0.0;
  double low = 0.0;
  double bid1 = 0.0;
  double ask1 = 0.0;
  long long turnover = 0;
  double volume = 0.0;
  std::string date;  // "2024-01-02"
  std::string time;  // "10:15:30"
};

// How far a random walk moves and where it heads. The default moves one price step at a time
// and heads nowhere.
struct WalkShape {
  // One move, as a share of the start price; never less than one price step.
  double move = 0.0;
  // The walk swings above and below its start in turn, as a day's trading does: each swing
  // heads for a level between half this share of the start price and this share, above or
  // below it, and lasts between half `swing_seconds` and all of it. 0: no swings.
  double swing = 0.0;
  double swing_seconds = 0.0;
};

// When a scripted path moves on to its next price.
enum class PathStep {
  per_quote,   // after every quote request
  per_second,  // every `seconds` of the clock
};

// The simulated market: one price path per stock code, shared by the local quote server (A
// shares) and the simulated HK/US client (which shows the last price). The best bid is the last
// price and the best ask one price step above it (0.001 for codes beginning "1" or "5", else
// 0.01). The first price and every move trade 1000 shares at that price. Safe to use from any
// thread.
class SimMarket {
 public:
  explicit SimMarket(Clock& clock);

  // A scripted path: the last price takes the prices in turn and stays at the last one. The
  // previous close and the open are the first price. Replaces what the code had.
  void set_path(const std::string& code, std::vector<double> prices,
                PathStep step = PathStep::per_quote, double seconds = 1.0);
  // A random walk from `start`: every `seconds` of the clock the price moves one move down, stays
  // or moves one up, as the shape says. The same seed gives the same walk.
  void set_random_walk(const std::string& code, double start, unsigned seed, double seconds = 1.0,
                       WalkShape shape = {});
  void set_close(const std::string& code, double close);
  void set_name(const std::string& code, const std::string& name);
  void remove(const std::string& code);
  // With this on, a code the market does not know gets a random walk of that shape at its first
  // use (for the demo); otherwise such a code has no quote.
  void set_walk_unknown_codes(bool on, WalkShape shape = {});

  // The last price; 0.0 for a code without a quote. Does not move a per-quote path.
  double price(const std::string& code);
  // One quote request: the stock as it stands, after which a per-quote path moves on. Nothing
  // for a code without a quote.
  std::optional<MarketQuote> quote(const std::string& code);
  // The stock as it stands, moving nothing.
  std::optional<MarketQuote> peek(const std::string& code);

 private:
  struct Stock {
    std::string name;
    double close = 0.0;
    double open = 0.0;
    double now = 0.0;
    double high = 0.0;
    double low = 0.0;
    long long turnover = 0;
    double volume = 0.0;
    // What moves the price: a scripted path or a random walk.
    std::vector<double> path;
    std::size_t path_next = 0;
    PathStep step = PathStep::per_quote;
    bool walk = false;
    std::mt19937 rng;
    // A walk's moves in price steps, its centre and its swings: the level the swing heads for,
    // in price steps from the centre, and the moves it has left.
    long long move_steps = 1;
    double centre = 0.0;
    WalkShape shape;
    long long swing_target = 0;
    long long swing_moves_left = 0;
    double seconds = 1.0;
    double started = 0.0;
    long long timed_steps = 0;
  };

  Stock* find(const std::string& code);
  Stock start_stock(const std::string& code, double first) const;
  static void shape_walk(const std::string& code, Stock& stock, const WalkShape& shape);
  static double walk_on(const std::string& code, Stock& stock, double price);
  void catch_up(const std::string& code, Stock& stock);
  void move_to(const std::string& code, Stock& stock, double price) const;
  MarketQuote snapshot(const std::string& code, const Stock& stock) const;

  Clock& clock_;
  std::mutex mutex_;
  std::map<std::string, Stock> stocks_;
  bool walk_unknown_ = false;
  WalkShape unknown_shape_;
};

// The price step of the simulated market for a code.
double sim_price_step(const std::string& code);

}  // namespace platform::sim
