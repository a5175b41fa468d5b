#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform::sim {

enum class Side { buy, sell };

struct OpenOrder {
  std::uint64_t id = 0;
  std::string code;
  Side side = Side::buy;
  double price = 0.0;
  long long quantity = 0;  // still open
};

struct Fill {
  std::string code;
  Side side = Side::buy;
  double price = 0.0;
  long long quantity = 0;
};

struct Holding {
  std::string code;
  long long total = 0;
  long long sellable = 0;
};

// A broker account as a trading client shows it: cash, the funds frozen by open buy orders,
// holdings per code (total and sellable), the open orders and the fills. Money is kept in
// thousandths so that every figure the clients show is exact. Safe to use from any thread.
class SimAccount {
 public:
  // `same_day_sellable`: bought shares may be sold the same day (Hong Kong, US); A-shares may
  // not.
  explicit SimAccount(bool same_day_sellable);

  void set_cash(double amount);
  double cash() const;
  double frozen() const;
  double available_cash() const;

  // Holdings in the order the codes were first held.
  void set_holding(const std::string& code, long long total, long long sellable);
  std::vector<Holding> holdings() const;
  long long total(const std::string& code) const;
  long long sellable(const std::string& code) const;

  // The shares of 100 that the available cash buys at the price; 0 for a price not above 0.
  long long max_buy(double price) const;

  // Takes an order as the client does: a buy freezes its amount, a sell its shares. Nothing
  // when the client refuses it (no code, price or quantity not above 0, not enough cash or
  // sellable shares).
  std::optional<std::uint64_t> place(const std::string& code, Side side, double price,
                                     long long quantity);
  // Oldest first.
  std::vector<OpenOrder> open_orders() const;
  // Releases what the order froze; false when no such order is open.
  bool cancel(std::uint64_t id);
  // Cancels every open order, or those of one side; the number cancelled.
  std::size_t cancel_all();
  std::size_t cancel_side(Side side);
  // The most recent open order.
  std::optional<OpenOrder> newest_order() const;
  // Fills part or all of an open order at its price; false when it is not open or the
  // quantity is not above 0 or more than is open.
  bool fill(std::uint64_t id, long long quantity);
  // Newest first, as a client lists them.
  std::vector<Fill> fills() const;

 private:
  struct Order {
    OpenOrder open;
    long long price_milli = 0;
  };
  bool cancel_locked(std::uint64_t id);
  Holding& holding_locked(const std::string& code);

  const bool same_day_sellable_;
  mutable std::mutex mutex_;
  long long cash_milli_ = 0;
  long long frozen_milli_ = 0;
  std::vector<Holding> holdings_;
  std::vector<Order> orders_;
  std::vector<Fill> fills_;
  std::uint64_t next_id_ = 1;
};

// A price in thousandths, rounded to the nearest.
long long to_milli(double amount);

}  // namespace platform::sim
