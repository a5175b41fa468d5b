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
  bool release_cancelled(std::uint64_t id);

  std::optional<PendingOrder> snapshot() const;
  bool empty() const { return !snapshot().has_value(); }
  // Empties the slot whatever it holds: a fresh start of the form.
  void clear();

 private:
  std::uint64_t store(PendingOrder order);
  bool take_out(std::uint64_t id);

  Guarded<std::optional<PendingOrder>> slot_;
  std::atomic<std::uint64_t> next_id_{1};
};

}  // namespace form
