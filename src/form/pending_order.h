#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "form/guarded.h"

namespace form {

// The pending order: the one hand-off between order placement, the trading loop and the fill
// watcher. Each published record has an id of its own, so a clearing after a check can tell
// whether the slot still holds the record it checked.
struct PendingOrder {
  std::uint64_t id = 0;
  std::string code;
  double price = 0.0;
  long long quantity = 0;
  double amount = 0.0;
  std::string direction;  // "B" or "S"
  double submit_time = 0.0;
  long long total_before = 0;
  // The client took it: its submission was proved, not merely left unexplained.
  bool proved = false;
  // The client's list was read without a row of it while its total did not show it filled:
  // said once.
  bool unlisted = false;
  // Its timeout cancel has run once: a cancel tried again is no news to the trader.
  bool timeout_cancelled = false;
  // A cancel clicked a row of it: its rest no longer stands, so a part its total shows on a
  // later pass is what it traded, even once its row has left the list.
  bool rest_cancelled = false;
  // For an order whose submission failed: the figure the client showed for the account's
  // standing orders of its side just before its keys (the HK/US frozen funds, the A-share
  // available funds, or for a sell the shares held but not sellable). A late listing the order
  // list misreads still shows in it. Nothing when it was not read.
  std::optional<double> standing_before = std::nullopt;
};

// The slot of the pending order, with every way a record enters or leaves it named after why.
// A record enters under a new id, which the transition returns. A record leaves only through
// whoever holds its id, and only while the slot still holds that record: a newer one published
// meanwhile stays (each leaving transition says whether it took the record out).
class PendingOrderSlot {
 public:
  // The client took the order: its submission was proved.
  std::uint64_t publish(PendingOrder order);
  // An order whose submission was not proved and whose cancels could not show it gone (it is
  // still listed, or its list or total could not be read): it may stand or fill, so it is
  // watched like a proved one.
  std::uint64_t keep_tracked(PendingOrder order);
  // The whole order filled, but a grid field refused its booking: it waits to be booked once
  // the field is mended.
  std::uint64_t hand_back_unbooked(PendingOrder order);

  // Its full fill was booked into the grid state.
  bool settle_booked(std::uint64_t id);
  // Its cancels took: its total shows no full fill and its list was read without a row of its
  // code.
  bool release_gone(std::uint64_t id);
  // Its code is no longer the form's: its fill would be judged against another stock.
  bool release_other_code(std::uint64_t id);
  // The user cancelled the code's orders by hand.
  bool release_cancelled(std::uint64_t id);  // Its list did not show it (marked unlisted), and
                                             // either its total moved since, or the trader
  // cancelled the code's orders by hand: the sweep of its code takes it over.
  bool release_to_sweep(std::uint64_t id);

  // A cancel read the client's list whole and found no row of the proved order, while its total
  // did not show it filled: the order stays, marked. True only the first time, so the caller says
  // it once; false as well when the slot no longer holds the record.
  bool mark_unlisted(std::uint64_t id);
  // Its timeout cancel runs: true only the first time, so the cancel is recorded once and its
  // tries on later passes go under the limit of repeated lines.
  bool mark_timeout_cancelled(std::uint64_t id);
  // A cancel clicked a row of the order.
  void mark_rest_cancelled(std::uint64_t id);

  std::optional<PendingOrder> snapshot() const;
  bool empty() const { return !snapshot().has_value(); }
  // Empties the slot whatever it holds: a fresh start of the form.
  void clear();

 private:
  std::uint64_t store(PendingOrder order);
  bool take_out(std::uint64_t id);
  // Sets the flag of the record with that id; true only when it was not set yet.
  bool mark(std::uint64_t id, bool PendingOrder::*flag);

  Guarded<std::optional<PendingOrder>> slot_;
  std::atomic<std::uint64_t> next_id_{1};
};

}  // namespace form
