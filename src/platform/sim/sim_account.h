#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace platform::sim {

class MarketFills;

enum class Side { buy, sell };

struct OpenOrder {
  std::uint64_t id = 0;
  std::string code;
  Side side = Side::buy;
  double price = 0.0;
  long long quantity = 0;  // still open
  // The send that placed it: its place in `sent()`, from 1; 0 for an order placed directly.
  std::size_t sent = 0;
};

struct Fill {
  std::string code;
  Side side = Side::buy;
  double price = 0.0;
  long long quantity = 0;
  std::uint64_t order = 0;  // the id of the order filled
};

struct Holding {
  std::string code;
  long long total = 0;
  long long sellable = 0;
};

// One step of the fills of an accepted order: `after` seconds after the acceptance, `percent`
// of the order's quantity is filled (rounded to whole shares, at most what is still open).
struct FillStage {
  double after = 0.0;
  double percent = 100.0;
};

// How the broker treats what a client sends from now on. A delay of nothing means never.
struct BrokerPlan {
  // From the client's send to the order standing in the account (frozen funds or shares,
  // the max-buy and sellable figures, the order list).
  std::optional<double> accept_after = 0.0;
  // The fills of every order accepted; none: it stays open until cancelled.
  std::vector<FillStage> fills;
  // From a cancel request to the order's release; the order may still fill meanwhile.
  std::optional<double> cancel_after = 0.0;
  // The caller's own mark, kept with every order sent under the plan.
  std::uint64_t tag = 0;
  // When set, the orders accepted fill as the market reaches their price, in place of `fills`.
  std::shared_ptr<MarketFills> market = nullptr;
};

// What a broker charges on a buy: frozen with its amount while the order stands, paid with its
// fills, released at its cancel.
struct BuyFee {
  double rate = 0.0;   // of the amount
  double least = 0.0;  // the least fee of an order
};

// An order a client sent, as it was sent, and when.
struct SentOrder {
  OpenOrder order;  // id 0 until the broker takes it: it gives ids only to orders it takes
  double at = 0.0;
  // The plan in force at the send: it rules the order's acceptance and its fills, however
  // late the acceptance comes.
  BrokerPlan plan;
};

// What became of an order a client sent.
enum class Submitted { accepted, refused, pending, ignored };

// A broker account as a trading client shows it: cash, the funds frozen by open buy orders,
// holdings per code (total and sellable), the open orders and the fills. Orders that clients
// send are accepted, filled and cancelled as the broker plan says, at times of the simulated
// clock; whatever falls due has happened by the time anything is asked of the account. Money
// is kept in thousandths so that every figure the clients show is exact. Safe to use from any
// thread.
class SimAccount {
 public:
  // `same_day_sellable`: bought shares may be sold the same day (Hong Kong, US); A-shares may
  // not before the next day.
  SimAccount(bool same_day_sellable, Clock& clock);

  void set_cash(double amount);
  double cash() const;
  double frozen() const;
  double available_cash() const;
  // From the next order on; none until set.
  void set_buy_fee(BuyFee fee);

  // Holdings in the order the codes were first held. A code whose last share went by a fill
  // or an outside trade has no row any more.
  void set_holding(const std::string& code, long long total, long long sellable);
  std::vector<Holding> holdings() const;
  long long total(const std::string& code) const;
  long long sellable(const std::string& code) const;

  // The shares of 100 that the available cash buys at the price with their fee; 0 for a price
  // not above 0.
  long long max_buy(double price) const;

  // Takes an order at once, as the broker does when it accepts one: a buy freezes its amount,
  // a sell its shares. Nothing when it refuses it (no code, price or quantity not above 0,
  // not enough cash or sellable shares). The plan's fills are not applied.
  std::optional<std::uint64_t> place(const std::string& code, Side side, double price,
                                     long long quantity);
  // An order a client sends: accepted at once or later, or never, and then filled, as the
  // plan says.
  Submitted submit(const std::string& code, Side side, double price, long long quantity);
  // Every order clients sent, oldest first, whatever became of it: for watchers of a run that
  // must tell which broker plan an order met.
  std::vector<SentOrder> sent() const;
  void set_plan(BrokerPlan plan);
  BrokerPlan plan() const;

  // Oldest first.
  std::vector<OpenOrder> open_orders() const;
  // A client's cancel request: the order is released (what it froze comes free) at once or
  // later, or never, as the plan says; false when no such order is open.
  bool cancel(std::uint64_t id);
  // Requests the cancel of every open order, or those of one side; the number requested.
  std::size_t cancel_all();
  std::size_t cancel_side(Side side);
  // The most recent open order.
  std::optional<OpenOrder> newest_order() const;
  // Fills part or all of an open order at its price; false when it is not open or the
  // quantity is not above 0 or more than is open.
  bool fill(std::uint64_t id, long long quantity);
  // Newest first, as a client lists them.
  std::vector<Fill> fills() const;

  // A trade made outside the clients (another terminal, a corporate action): the total moves
  // by the quantity, the cash is left as it is. False for a quantity not above 0.
  bool outside_trade(const std::string& code, Side side, long long quantity);
  // The next trading day: every share held may be sold, except those open sell orders hold.
  void next_day();

 private:
  struct Order {
    OpenOrder open;
    long long price_milli = 0;
    // The fee still frozen with a buy: the part its fills have not paid.
    long long fee_milli = 0;
    // Fills it as the market reaches it; none for an order the plan's stages fill.
    std::shared_ptr<MarketFills> market = nullptr;
  };
  // Something the plan made due at a time of the clock.
  struct Event {
    enum class Kind { accept, fill, cancel };
    double due = 0.0;
    Kind kind = Kind::accept;
    std::uint64_t id = 0;  // the order filled or cancelled
    OpenOrder sent;        // the order to accept
    long long quantity = 0;
    BrokerPlan plan;  // of the order to accept, as its send's plan said
  };
  struct State {
    long long cash_milli = 0;
    long long frozen_milli = 0;
    std::vector<Holding> holdings;
    std::vector<Order> orders;
    std::vector<Fill> fills;
    std::vector<SentOrder> sent;
    BuyFee buy_fee;
    std::uint64_t next_id = 1;
    std::vector<Event> events;
    BrokerPlan plan;
  };

  // Locks the account and carries out everything due by now, in the order it fell due.
  std::unique_lock<std::mutex> settled() const;
  void settle_locked() const;
  void apply(const Event& event) const;
  // Fills what the market has reached of the orders that fill like a market.
  void fill_reached_locked(double now) const;
  std::optional<std::uint64_t> place_locked(const OpenOrder& order) const;
  // Places an order the broker accepts at `accepted`, to be filled as the plan says.
  std::optional<std::uint64_t> accept_locked(const OpenOrder& order, double accepted,
                                             const BrokerPlan& plan) const;
  void schedule_fills(std::uint64_t id, long long quantity, double accepted,
                      const std::vector<FillStage>& fills) const;
  bool request_cancel_locked(std::uint64_t id) const;
  bool cancel_locked(std::uint64_t id) const;
  bool fill_locked(std::uint64_t id, long long quantity) const;
  // The fee on a buy of that amount, to the cent.
  long long fee_milli_locked(long long amount_milli) const;
  Holding& holding_locked(const std::string& code) const;
  // Drops a code's row once nothing of it is held.
  void drop_if_empty_locked(const std::string& code) const;

  const bool same_day_sellable_;
  Clock& clock_;
  mutable std::mutex mutex_;
  // Changed by reads too: reading the account first lets what fell due happen.
  mutable State state_;
};

// A price in thousandths, rounded to the nearest.
long long to_milli(double amount);

}  // namespace platform::sim
